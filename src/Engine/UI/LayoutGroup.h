#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Lines up its active children, from the left or from the top, before each frame is drawn.
///
/// Fields: "spacing", "padding" (left, bottom, right, top), "alignment" (one of the nine plain `Anchor`s), "reverse",
/// "expand" (the children share the length, by their weights), "stretch" (they fill the breadth), "fitContent" (its own
/// length becomes that of its children).
class LayoutGroup : public EngineComponent {
public:
    /// Places the children now, those of the groups within included, for code that needs their positions at once.
    void Rebuild();

protected:
    explicit LayoutGroup(int axis) : _axis(axis) {}

private:
    void Describe(Fields& field) override;
    void OnCreate() override;
    void FitContents();
    void PlaceChildren();
    /// The length of the children and of the gaps between them.
    float ContentLength() const;
    void ResizeChildren(Vector2 space) const;

    int _axis;
    float _spacing = 0;
    Vector4 _padding{0};
    Anchor _alignment = Anchor::Center;
    bool _isReversed = false;
    bool _expands = false;
    bool _stretches = false;
    bool _fitsContent = false;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

/// Tells the layout group above how to treat this child. Fields: "ignoreLayout", "weight".
class LayoutElement final : public EngineComponent {
public:
    bool IgnoresLayout() const { return _ignoresLayout; }
    /// Its share in a group that expands; with 0 it keeps its own length.
    float Weight() const { return _weight; }

private:
    void Describe(Fields& field) override;

    bool _ignoresLayout = false;
    float _weight = 1;
};

}
