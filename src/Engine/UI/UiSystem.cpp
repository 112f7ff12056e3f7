/*
 * Routes touches to UI objects, rebuilds layout groups and paints canvases in order.
 * `SortCanvases` serves both painting and hit testing: painting goes through its list from the
 * back, `HitAt` from the front, so what is drawn on top is hit first. A touch becomes a `Press`
 * whose target is chosen when it begins and kept until it is over. Canvases and groups are held as
 * `Ref`s that go null when their object is destroyed, and `OnLayout` removes those.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/CanvasWalk.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {
namespace {

constexpr std::size_t MAX_FINGERS = 10;

/// Calls the enabled handlers of one kind on `target`, which they may change.
template <class Handler>
void Notify(Ref<RectTransform> target, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    // The target and the count are looked at anew in each round, since a handler may destroy the
    // object or change its components.
    for (std::size_t i = 0; target && i < target->GetSceneObject().Components().size(); ++i) {
        Component& component = *target->GetSceneObject().Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled()) Guarded([&] { (handler->*call)(event); });
    }
}

template <class T>
void DropDestroyed(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}

UiSystem::UiSystem() {
    World::Get<Input>();  // made first, so that it runs first
    World::Get<Screen>().Changed.Add(this, &UiSystem::FitCanvases);
    World::Get<Graphics>().DrawingOverlay.Add(this, &UiSystem::PaintScreen);
    World::Get<Graphics>().DrawingWorld.Add(this, &UiSystem::PaintWorld);
    _presses.reserve(MAX_FINGERS);
}

void UiSystem::Add(Canvas& canvas) {
    _canvases.push_back(canvas);
    // Each canvas gives at most one entry, so sorting allocates nothing later.
    _sorted.reserve(_canvases.capacity());
}

void UiSystem::Add(LayoutGroup& group) { _layoutGroups.push_back(group); }

// Only canvases of the screen are searched; those in the world take no presses.
Ref<RectTransform> UiSystem::HitAt(Vector2 screenPoint) {
    const std::vector<SortedCanvas>& canvases = SortCanvases(nullptr);
    for (auto entry = canvases.rbegin(); entry != canvases.rend(); ++entry)
        if (RectTransform* hit = HitCanvas(*entry->canvas, screenPoint)) return hit;
    return nullptr;
}

// False as well when a child of the rectangle would take the press.
bool UiSystem::IsReachable(const RectTransform& rectangle) {
    const Vector2 middle = rectangle.ScreenRect().Center();
    return Rect{{0, 0}, World::Get<Screen>().Size()}.Contains(middle) && HitAt(middle).Get() == &rectangle;
}

bool UiSystem::ImmediateButton(Rect screenRect) const {
    return std::ranges::any_of(_presses, [&](const Press& press) {
        return press.isReleased && screenRect.Contains(press.event.pressPosition) &&
               screenRect.Contains(press.event.position);
    });
}

void UiSystem::OnInput() {
    // Presses that are over stay until the next frame's input, so that `ImmediateButton` can still
    // find them after `OnInput`.
    std::erase_if(_presses, [](const Press& press) { return press.isOver; });
    for (const Touch& touch : World::Get<Input>().Touches()) Follow(touch);
}

void UiSystem::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const PointerEvent event{.id = touch.id, .position = touch.position, .pressPosition = touch.position};
        // Drags and the release go to this target, even when the finger has left it.
        _presses.push_back({event, HitAt(touch.position)});
        return Notify(_presses.back().target, &IPointerDownHandler::OnPointerDown, event);
    }
    const auto press = std::ranges::find(_presses, touch.id, [](const Press& known) { return known.event.id; });
    // A touch whose beginning was not followed is ignored.
    if (press == _presses.end()) return;
    press->event.position = touch.position;
    press->event.delta = touch.delta;
    press->isOver = touch.IsOver();
    press->isReleased = touch.phase == TouchPhase::Ended;

    if (touch.delta != Vector2(0)) Notify(press->target, &IDragHandler::OnDrag, press->event);
    // Decided before `OnPointerUp`, whose handler may move or hide what is under the finger. The
    // check for a target matters, as a press on nothing that ends on nothing would compare equal.
    // A touch that is over without having `Ended` gets the release but no click.
    const bool isClick = press->isReleased && press->target && HitAt(touch.position) == press->target;
    if (press->isOver) Notify(press->target, &IPointerUpHandler::OnPointerUp, press->event);
    if (isClick) Notify(press->target, &IPointerClickHandler::OnPointerClick, press->event);
}

void UiSystem::OnLayout() {
    DropDestroyed(_canvases);
    DropDestroyed(_layoutGroups);
    // By index: a handler of `Resized` may create more.
    for (std::size_t i = 0; i < _layoutGroups.size(); ++i)
        if (_layoutGroups[i]->IsActiveAndEnabled()) _layoutGroups[i]->Rebuild();
}

void UiSystem::FitCanvases() {
    // Runs when the screen changes, so the list may still hold destroyed canvases.
    for (std::size_t i = 0; i < _canvases.size(); ++i)
        if (_canvases[i]) _canvases[i]->FitScreen();
}

// The result is a shared list that the next call overwrites, `HitAt` included, so don't keep it.
const std::vector<UiSystem::SortedCanvas>& UiSystem::SortCanvases(const DrawList* view) {
    _sorted.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        const Canvas& outermost = canvas->Outermost();
        // A nested canvas without a sorting order of its own gets no entry; it belongs to its
        // outermost canvas.
        const bool standsAlone = &outermost == canvas.Get() || canvas->HasSortingOrder();
        if (!standsAlone || outermost.IsWorldSpace() != (view != nullptr)) continue;
        if (view && !view->SeesLayer(outermost.GetSceneObject().Layer())) continue;
        // Negated so that the farthest comes first: a canvas 10 away gets -10 and is painted
        // before one at -3.
        const float nearness = view ? -glm::distance(view->ViewPosition(), outermost.GetTransform().Position()) : 0;
        // A NaN would break the ordering that the sort relies on. The age settles ties by the
        // order of adding, as the sort itself is not stable.
        _sorted.push_back({canvas->SortingOrder(), std::isnan(nearness) ? 0 : nearness, _sorted.size(), canvas.Get()});
    }
    std::ranges::sort(_sorted, {},
                      [](const SortedCanvas& entry) { return std::tuple(entry.order, entry.nearness, entry.age); });
    return _sorted;
}

void UiSystem::PaintScreen(TriangleBatches& batches) {
    for (const SortedCanvas& entry : SortCanvases(nullptr)) PaintCanvas(*entry.canvas, batches, nullptr);
}

// Sorts anew for the view it is given, since distances and visible layers depend on it.
void UiSystem::PaintWorld(DrawList& view) {
    for (const SortedCanvas& entry : SortCanvases(&view))
        PaintCanvas(*entry.canvas, view.Transparent(), &view.GetCamera());
}

}
