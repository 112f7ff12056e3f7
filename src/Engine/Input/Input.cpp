/*
 * Reports from the host gather in `_reported` and `_reportedKeys`, and `OnInput` turns them into
 * the state of one frame. It drops the touches that ended in the frame before, marks the rest as
 * stationary, then applies reports in order until `Apply` makes one wait.
 */
#include "Engine/Input/Input.h"

namespace Engine {

Input::Input() {
    _touches.reserve(10);
    _reported.reserve(64);
}

void Input::CancelTouches() {
    // Reports still queued are dropped, so a touch whose start was never shown leaves no trace.
    _reported.clear();
    for (const Touch& touch : _touches)
        if (!touch.IsOver()) ReportTouch(touch.id, TouchPhase::Canceled, touch.position);
}

void Input::OnInput() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    auto waiting = _reported.begin();
    while (waiting != _reported.end() && Apply(*waiting)) ++waiting;
    _reported.erase(_reported.begin(), waiting);
    if (!_touches.empty()) _pointerPosition = _touches.front().position;

    _keys = _reportedKeys;
    _reportedKeys.pressed.reset();
    _reportedKeys.typed.clear();
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(_touches, report.id, &Touch::id);
    if (touch == _touches.end()) {
        if (report.phase == TouchPhase::Began) _touches.push_back(report);
        return true;
    }
    // Start and end reported together thus show in two frames; everything queued behind waits too,
    // which keeps the order.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = report.IsOver() ? report.phase : TouchPhase::Moved;
    return true;
}

}
