#pragma once

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// An on-screen stick that takes presses anywhere in its own rectangle. A floating one moves its base under the finger
/// and hides it in between; a fixed one stays where it is.
/// Fields: "background" (the base, a child), "handle" (centred in the base), "floating", "handleRange", "deadZone".
class Joystick final : public EngineComponent,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IDragHandler {
public:
    /// At most 1 long, which is at the base's rim; zero while it is not held.
    Vector2 Direction() const { return _direction; }
    bool IsHeld() const { return _pointerId.has_value(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Describe(Fields& field) override;
    void OnEnable() override { Release(); }
    void OnDisable() override { Release(); }
    void Release();

    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;
    bool _isFloating = true;
    float _handleRange = 0.7f;  // how far the handle travels, as a share of the base's radius
    float _deadZone = 0;        // likewise

    std::optional<int> _pointerId;
    Vector2 _direction{};
};

}
