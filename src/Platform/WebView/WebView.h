#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Input/Input.h"

namespace Engine {
class Texture;
}

namespace Platform {

/// A browser for local pages that paints into a texture. Its events are raised only inside `Update`, and their handlers
/// must not delete it. `WebViewObject` puts one on the screen.
class IWebView {
public:
    Engine::Event<> PageStarted;
    Engine::Event<> PageLoaded;
    /// A text that the page's script has sent.
    Engine::Event<std::string_view> MessageReceived;
    /// With the reason: the page could not be loaded, or the browser itself is gone.
    Engine::Event<std::string_view> Failed;

    virtual ~IWebView() = default;

    /// Once a frame.
    virtual void Update() = 0;
    virtual bool IsInitialized() const = 0;
    /// Null until something has been painted.
    virtual std::shared_ptr<Engine::Texture> Picture() const = 0;

    virtual void Resize(glm::ivec2 pixels) = 0;
    virtual void SetTextZoom(int percent) = 0;
    virtual void LoadUrl(std::string_view url) = 0;
    virtual void EvaluateScript(std::string_view script) = 0;
    /// `position` is in pixels from the page's top left.
    virtual void SendTouch(Engine::TouchPhase phase, glm::ivec2 position) = 0;
};

/// The platform's browser. A host that provides none has no web views.
class IWebViewFactory {
public:
    virtual ~IWebViewFactory() = default;
    virtual std::unique_ptr<IWebView> Create() = 0;
};

}
