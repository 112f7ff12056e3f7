#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace OrbennaSpace {

/// The SDK's consent window, made on demand from the resource "GdprPopup" and kept across scenes. It shows one of four
/// panels: asking for consent or only showing the links, each in a release form and, while the remote texts lack the
/// links, a test form.
class GdprPopup final : public Engine::Component {
public:
    /// Players under the European rules get the mediation's own consent flow instead.
    static void ShowPopup();
    static GdprPopup& getInstance();

    void ClickAccept();
    void ClickClose();
    /// `key` is a localization key, or an address itself.
    static void OpenURL(std::string_view key);

private:
    void Describe(Engine::Fields& field) override;
    void ShowPopupInternal();

    Engine::Ref<Engine::SceneObject> releaseWindowWithAccept;
    Engine::Ref<Engine::SceneObject> releaseWindowWithClose;
    Engine::Ref<Engine::SceneObject> testWindowWithAccept;
    Engine::Ref<Engine::SceneObject> testWindowWithClose;
};

}
