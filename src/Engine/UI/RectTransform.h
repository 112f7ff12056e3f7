#pragma once

#include <optional>

#include "Engine/Scene/Transform.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;

/// The usual anchors, each with its pivot at the same place. `StretchTop` runs along the top edge, `StretchMiddle`
/// from left to right and `StretchCenter` from bottom to top.
enum class Anchor {
    // clang-format off
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    StretchTop, StretchMiddle, StretchBottom,
    StretchLeft, StretchCenter, StretchRight,
    Stretch,
    // clang-format on
};

/// A rectangle of the UI, in canvas units with Y up. Its anchors are shares of the parent's rectangle; its position is
/// the pivot's offset from them, and its size what it has beyond the space between them. Children follow at once.
///
///     "RectTransform": {"anchor": "TopLeft", "position": [40, -40], "size": [300, 92]}
///     "RectTransform": {"anchor": "Stretch", "margins": [20, 30, 20, 10]}     // left, bottom, right, top
///     "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "pivot": [0, 0.5], "size": 0}
class RectTransform final : public Transform {
public:
    /// The object's components that the UI looks for in every frame.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<LayoutGroup> layout;
        Ref<LayoutElement> layoutElement;
        Ref<RectMask> mask;
        bool hasPointerHandler = false;
    };

    /// Changes how the rectangle and its children are drawn, and nothing else: so a button's feedback never disturbs
    /// an animation of its scale or colour.
    struct Feedback {
        float scale = 1;  // about the centre
        Color tint = WHITE;
    };

    Event<> Resized;
    Feedback feedback;

    /// Throws `std::logic_error` when the component's object has a plain transform.
    static RectTransform& Of(const Component& component);

    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(_anchoredPosition, position); }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(_sizeDelta, size); }
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
    /// Sets both anchors and the pivot; along an axis that stretches, the rectangle then fits its parent.
    void SetAnchor(Anchor anchor);
    /// The distances from the anchors inwards: left, bottom, right, top.
    void SetMargins(Vector4 margins);

    /// The actual size, whatever the anchors.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    /// In its own space, where the pivot is the origin.
    Rect GetRect() const { return {-_pivot * _size, _size}; }

    // On a screen canvas, world space is the screen's pixels.
    /// The upright rectangle around it.
    Rect ScreenRect() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const { return InverseTransformPoint({screenPoint, 0}); }
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// Null when the parent is not a rectangle.
    RectTransform* ParentRect() const { return _parentRect; }
    const Parts& GetParts() const;

private:
    void Describe(Fields& field) override;
    void OnLocalPositionSet() override;
    void OnParentChanged() override;
    void Change(Vector2& value, Vector2 wanted);
    void Refresh();
    /// The space between the anchors, in the parent's space.
    Rect AnchorRect() const;

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{100};
    std::optional<Anchor> _authoredAnchor;  // these two are only held while fields are read
    std::optional<Vector4> _authoredMargins;

    Vector2 _size{100};
    Vector2 _origin{-50};  // the bottom left corner that the children were placed for
    RectTransform* _parentRect = nullptr;
    mutable Parts _parts;
    mutable Handle _lastScannedComponent;
};

/// The point of a rectangle that one of the nine plain anchors stands for, from (0, 0) to (1, 1).
Vector2 AnchorPoint(Anchor anchor);

}
