#pragma once

#include <optional>

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// The top of a tree of rectangles, which are drawn parents first. Disabling it hides the tree and leaves it running.
///
/// A screen canvas covers the screen and is scaled so that the reference size always fits; world space is pixels there.
/// A world canvas keeps its own pose and size, is read looking along its forward axis and takes no pointer. A canvas
/// within another is drawn in its place, unless it has a sorting order of its own.
class Canvas final : public EngineComponent {
public:
    static constexpr Vector2 REFERENCE_SIZE{1080, 1920};

    /// Pixels per unit of a screen canvas.
    static float ScaleFactor();

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }
    bool IsWorldSpace() const { return _isWorldSpace; }
    /// Higher is in front; of equals, the one that was created later.
    int SortingOrder() const { return _sortingOrder.value_or(0); }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool HasSortingOrder() const { return _sortingOrder.has_value(); }
    bool IsNested() const;
    /// The canvas at the top of its tree, which may be this one.
    const Canvas& Outermost() const;

private:
    friend class UiSystem;

    void Describe(Fields& field) override;
    void OnCreate() override;
    void FitScreen();

    std::optional<int> _sortingOrder;  // "sortingOrder"
    bool _isWorldSpace = false;        // "worldSpace"
};

/// Fades its object with all children, and switches their input off. Fields: "alpha", "interactable", "blocksPointer".
class CanvasGroup final : public EngineComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// While false, the controls within ignore presses, but still hide what lies behind them from the pointer.
    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// While false, presses pass through everything within. The alpha has no say in this.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocksPointer) { _blocksPointer = blocksPointer; }

private:
    void Describe(Fields& field) override;

    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksPointer = true;
};

/// Cuts off, for the eye and the pointer, whatever of its children lies outside its rectangle. Screen canvases only.
class RectMask final : public EngineComponent {};

}
