/*
 * Lines up child rectangles along one axis in two passes over the tree. FitContents runs first,
 * from the innermost groups outwards, because a group that fits its contents needs the lengths of
 * the groups in it. PlaceChildren then works inwards: it sizes and positions a group's children
 * before entering the groups among them, which divide up the size they were just given. Measuring,
 * sizing and placing all go through ForEachItem, so they agree on which children count.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachItem(const Transform& parent, Visit visit, bool isReversed = false) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&parent.Child(isReversed ? parent.ChildCount() - 1 - i : i));
        if (!child || !child->GetSceneObject().IsActiveSelf()) continue;
        const LayoutElement* element = child->GetParts().layoutElement.Get();
        if (!element || !element->IgnoresLayout()) visit(*child);
    }
}

float WeightOf(const RectTransform& item) {
    const LayoutElement* element = item.GetParts().layoutElement.Get();
    return element ? element->Weight() : 1;
}

LayoutGroup* GroupOn(const RectTransform& item) {
    LayoutGroup* group = item.GetParts().layout.Get();
    return group && group->IsEnabled() ? group : nullptr;
}

}

void LayoutGroup::Rebuild() {
    FitContents();
    PlaceChildren();
}

void LayoutGroup::Describe(Fields& field) {
    field("spacing", _spacing);
    field("padding", _padding);
    field("alignment", _alignment);
    field("reverse", _isReversed);
    field("expand", _expands);
    field("stretch", _stretches);
    field("fitContent", _fitsContent);
}

void LayoutGroup::OnCreate() {
    RectTransform::Of(*this);
    World::Get<UiSystem>().Add(*this);
}

void LayoutGroup::FitContents() {
    RectTransform& own = RectTransform::Of(*this);
    ForEachItem(own, [](RectTransform& item) {
        if (LayoutGroup* group = GroupOn(item)) group->FitContents();
    });
    if (!_fitsContent) return;
    Vector2 size = own.Size();
    // Padding runs left, bottom, right, top, so _axis + 2 is the far side: right for a row, top
    // for a column.
    size[_axis] = ContentLength() + _padding[_axis] + _padding[_axis + 2];
    own.SetSize(size);
}

void LayoutGroup::PlaceChildren() {
    const RectTransform& own = RectTransform::Of(*this);
    const Vector2 low(_padding.x, _padding.y);
    const Rect space{own.GetRect().min + low, own.Size() - low - Vector2(_padding.z, _padding.w)};
    // Sizes come first, as ContentLength and the placing below read them.
    if (_expands || _stretches) ResizeChildren(space.size);

    // Y runs upwards, so a column is filled from its last child.
    const Vector2 alignment = AnchorPoint(_alignment);
    float along = space.min[_axis] + (space.size[_axis] - ContentLength()) * alignment[_axis];
    const auto place = [&](RectTransform& item) {
        Vector2 corner = space.min + (space.size - item.Size()) * alignment;
        corner[_axis] = along;
        along += item.Size()[_axis] + _spacing;
        // Subtracting the item's own minimum turns the wanted corner into a position for its
        // pivot.
        item.SetLocalPosition({corner - item.GetRect().min, item.LocalPosition().z});
        if (LayoutGroup* group = GroupOn(item)) group->PlaceChildren();
    };
    ForEachItem(own, place, _isReversed != (_axis == 1));
}

float LayoutGroup::ContentLength() const {
    float length = 0;
    float gap = 0;
    // The exchange gives the first item no gap and later ones _spacing: three items of 10 with a
    // spacing of 5 make 40.
    ForEachItem(GetTransform(),
                [&](RectTransform& item) { length += std::exchange(gap, _spacing) + item.Size()[_axis]; });
    return length;
}

void LayoutGroup::ResizeChildren(Vector2 space) const {
    // One spacing is added up front because the loop takes one off per child, while n children
    // have n - 1 gaps. With 100 of space, a spacing of 10 and weights 1 and 3, 110 - 20 leaves 90,
    // shared as 22.5 and 67.5.
    float shared = space[_axis] + _spacing;
    float weights = 0;
    ForEachItem(GetTransform(), [&](RectTransform& item) {
        shared -= _spacing + (WeightOf(item) > 0 ? 0 : item.Size()[_axis]);
        weights += std::max(WeightOf(item), 0.0f);
    });
    ForEachItem(GetTransform(), [&](RectTransform& item) {
        Vector2 size = item.Size();
        if (_expands && WeightOf(item) > 0) size[_axis] = std::max(shared, 0.0f) * WeightOf(item) / weights;
        if (_stretches) size[1 - _axis] = space[1 - _axis];
        item.SetSize(size);
    });
}

void LayoutElement::Describe(Fields& field) {
    field("ignoreLayout", _ignoresLayout);
    field("weight", _weight);
}

}
