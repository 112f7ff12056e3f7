/*
 * Follows one pointer from press to release and turns its offset from the background's centre into
 * a direction no longer than 1. Other pointers are ignored until Release.
 */
#include "Engine/UI/Joystick.h"

#include "Engine/Data/Fields.h"

namespace Engine {

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (IsHeld()) return;
    _pointerId = event.id;
    if (_isFloating) {
        // Must precede OnDrag, which measures the pull from the background's place.
        _background->SetPosition({event.position, 0});
        _background->GetSceneObject().SetActive(true);
    }
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_pointerId != event.id) return;
    const Rect base = _background->GetRect();
    const Vector2 radius = glm::max(base.size * 0.5f, 1.0f);
    // With a radius of 100, a pointer 50 to the right gives 0.5 and one 300 away gives 1.
    const Vector2 pull = ClampLength((_background->ScreenToLocal(event.position) - base.Center()) / radius, 1);
    // Beyond the dead zone the pull is kept as it is, not rescaled from zero.
    _direction = glm::length(pull) > _deadZone ? pull : Vector2(0);
    if (_handle) _handle->SetAnchoredPosition(_direction * radius * _handleRange);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_pointerId == event.id) Release();
}

void Joystick::Describe(Fields& field) {
    field("background", _background);
    field("handle", _handle);
    field("floating", _isFloating);
    field("handleRange", _handleRange);
    field("deadZone", _deadZone);
}

void Joystick::Release() {
    _pointerId.reset();
    _direction = {};
    if (_handle) _handle->SetAnchoredPosition({});
    if (_isFloating && _background) _background->GetSceneObject().SetActive(false);
}

}
