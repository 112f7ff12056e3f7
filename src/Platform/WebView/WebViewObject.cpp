/*
 * Puts a browser's picture on a `RawImage` and turns pointer events on it into touches for the
 * page. `Init` takes the browser from the registered factory; until then updates and touches do
 * nothing. After that each frame updates the browser first and then fetches its picture.
 */
#include "Platform/WebView/WebViewObject.h"

#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/UI/Image.h"

namespace Platform {

using namespace Engine;

void WebViewObject::OnCreate() {
    _surface = GetComponent<RawImage>();
    SetVisibility(false);
}

bool WebViewObject::Init() {
    if (auto* factory = World::Find<IWebViewFactory>()) _view = factory->Create();
    return _view != nullptr;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
    const Screen& screen = World::Get<Screen>();
    const glm::ivec2 min{left, bottom};
    // Screen y grows upwards, so `bottom` goes into the minimum and `top` is taken from the
    // height. On a 1080 by 1920 screen, margins of 100 at the top and 200 at the bottom give y
    // from 200 to 1820, and a page 1620 pixels high.
    const glm::ivec2 max{screen.Width() - right, screen.Height() - top};
    RectTransform& rectangle = _surface->GetRectTransform();
    rectangle.SetAnchorMin(Vector2(min) / screen.Size());
    rectangle.SetAnchorMax(Vector2(max) / screen.Size());
    if (_view) _view->Resize(max - min);
}

void WebViewObject::SetVisibility(bool isVisible) { _surface->SetEnabled(isVisible); }

void WebViewObject::OnUpdate() {
    if (!_view) return;
    _view->Update();
    if (auto picture = _view->Picture()) {
        _surface->SetTexture(std::move(picture));
        _surface->SetColor(WHITE);
    }
}

void WebViewObject::OnPointerDown(const PointerEvent& event) { SendTouch(TouchPhase::Began, event); }

void WebViewObject::OnDrag(const PointerEvent& event) { SendTouch(TouchPhase::Moved, event); }

void WebViewObject::OnPointerUp(const PointerEvent& event) {
    // The release event is the same for an ended and a canceled touch; the input's touch with the
    // same id tells them apart.
    const auto isCanceled = [&](const Touch& touch) {
        return touch.id == event.id && touch.phase == TouchPhase::Canceled;
    };
    const bool wasCanceled = std::ranges::any_of(World::Get<Input>().Touches(), isCanceled);
    SendTouch(wasCanceled ? TouchPhase::Canceled : TouchPhase::Ended, event);
}

void WebViewObject::SendTouch(TouchPhase phase, const PointerEvent& event) {
    if (!_view || !_surface->IsEnabled()) return;
    const Rect area = _surface->GetRectTransform().ScreenRect();
    // The page counts y downwards from its top: with the area's top at 1820, a press at 1800
    // becomes 20.
    _view->SendTouch(phase, {FloorToInt(event.position.x - area.min.x), FloorToInt(area.Max().y - event.position.y)});
}

}
