#pragma once

#include <optional>

#include "Engine/Injection/Installer.h"
#include "Engine/Math/Ease.h"
#include "Engine/Math/Math.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}

namespace Kestrune::Modules::PopUpText {

/// A message that fades in, drifts, and fades out; then its object goes inactive, which frees it. Scaled seconds.
class PopUpText final : public Engine::Component {
public:
    void SetSize(Engine::Vector2 size);
    void Show(std::string_view text, Engine::Vector3 position);

private:
    void Describe(Engine::Fields& field) override;
    void OnDisable() override;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _messageLabel;
    Engine::Ref<Engine::RectTransform> _rect;
    float lifetime = 1;
    float fadeInTime = 0.25f;
    float fadeOutTime = 0.5f;
    Engine::Vector3 endPointOffset{0, 300, 0};
    Engine::Ease easing = Engine::Ease::OutCubic;
};

/// Positions are in world space, which on a screen canvas is pixels. While all messages are showing, a new one is
/// dropped.
class IPopUpTextService {
public:
    virtual void ShowPopUp(std::string_view text, Engine::Vector3 position,
                           std::optional<Engine::Vector2> size = {}) = 0;

protected:
    ~IPopUpTextService() = default;
};

class PopUpTextService final : public Engine::Component, public IPopUpTextService {
public:
    void ShowPopUp(std::string_view text, Engine::Vector3 position, std::optional<Engine::Vector2> size) override;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    Engine::Ref<PopUpText> GetPopUpText();
    Engine::Ref<PopUpText> CreateMessage();

    Engine::Ref<Engine::Transform> messagesParent;
    Engine::Ref<PopUpText> messagePrefab;
    int startingPoolSize = 5;
    int maxPoolSize = 20;
    std::vector<Engine::Ref<PopUpText>> _pool;
};

class PopUpTextInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override {
        container.BindInstance<IPopUpTextService>(popUpTextService);
    }

    Engine::Ref<PopUpTextService> popUpTextService;
};

}
