#pragma once

#include <string>
#include <string_view>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Platform::Desktop {

/// One test ad on screen, above everything and across scene loads. It counts down in real time, and it can be closed at
/// any moment.
class TestAdView final : public Engine::Component {
public:
    Engine::Event<> Clicked;

    static Engine::Ref<TestAdView> Open(std::string_view prefabPath);

    /// The countdown has run out.
    bool IsWatched() const { return _watchedSeconds >= _duration; }
    void SetBackgroundColor(Engine::Color color);
    void Close();

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Button> _linkButton;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Button> _closeButton;  // a banner has none, nor the next two
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Text> _status;
    std::string _waitingText;  // followed by the seconds that are left
    std::string _watchedText;
    float _duration = 0;  // seconds

    float _watchedSeconds = 0;
};

}
