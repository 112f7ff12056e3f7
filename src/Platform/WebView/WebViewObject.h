#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"
#include "Platform/WebView/WebView.h"

namespace Engine {
class RawImage;
}

namespace Platform {

/// A web view on the screen: shows the page in the `RawImage` of its object, keeps the page at that rectangle's size in
/// pixels, and hands it the presses there. The browser lives until the object is destroyed.
class WebViewObject final : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IDragHandler,
                            public Engine::IPointerUpHandler {
public:
    /// Starts the browser; false when the platform has none.
    bool Init();
    /// Only after a successful `Init`.
    IWebView& View() const { return *_view; }

    /// Pixels from the edges of the screen.
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool isVisible);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void SendTouch(Engine::TouchPhase phase, const Engine::PointerEvent& event);

    Engine::Ref<Engine::RawImage> _surface;
    std::unique_ptr<IWebView> _view;
};

}
