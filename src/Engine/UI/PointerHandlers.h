#pragma once

#include "Engine/Math/Math.h"

/// A component hears the pointer by implementing these. A press goes to the front-most rectangle under it that has a
/// handler, or is a graphic below an object that has one; that object's enabled handlers then get all calls of the
/// press, wherever it moves. A handler needs no graphic: its rectangle is enough.
namespace Engine {

/// In pixels from the bottom left of the screen.
struct PointerEvent {
    int id = 0;
    Vector2 position{};
    Vector2 delta{};  // since the last frame
    Vector2 pressPosition{};
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Also called when the press is cancelled, but not on an object that is no longer active.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Called after `OnPointerUp` when the press ends on the object on which it began.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnDrag(const PointerEvent& event) = 0;
};

}
