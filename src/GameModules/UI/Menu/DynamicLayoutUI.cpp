/*
 * Arranges resource panels in a list of holders, each with one panel or free. Adding fills the
 * first free holder or makes a new one, while inserting and moving pass panels between holders
 * that keep their own places. Slot numbers count free holders too, so GetIndexByElement and
 * MoveToIndex speak of slots, whereas operator[] counts panels alone. Holders that are switched
 * off stay in the list for later use.
 */
#include "GameModules/UI/Menu/DynamicLayoutUI.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameModules/UI/Menu/ResourcePanelUI.h"

using namespace Engine;

void DynamicLayoutAnimations::Describe(Fields& field) {
    field("_appearDuration", _appearDuration);
    field("_fromScale", _fromScale);
    field("_appearCurve", _appearCurve);
}

Tween DynamicLayoutAnimations::ShowElement(ResourcePanelUI& panel) {
    Transform& target = panel.GetTransform();
    // Read before shrinking, as it is the scale that the tween returns to.
    const Vector3 fullScale = target.LocalScale();
    target.SetLocalScale(_fromScale);
    return _currentAppear = Tweens::Scale(target, fullScale, _appearDuration).SetEase(_appearCurve);
}

namespace UI::UIElements::Layouts {

void DynamicLayoutItemHolder::ChangeElement(Ref<ResourcePanelUI> element, bool stayInWorld) {
    RectTransform::Of(*this).SetSizeDelta(RectTransform::Of(*element).SizeDelta());
    _placedElement = element;
    element->GetTransform().SetParent(GetTransform(), stayInWorld);
    Enable();
}

void DynamicLayoutItemHolder::PlaceElement(Ref<ResourcePanelUI> element, bool stayInWorld) {
    ChangeElement(element, stayInWorld);
    AdjustElementToHolder();
}

void DynamicLayoutItemHolder::LoadElement(Ref<ResourcePanelUI> element, bool stayInWorld) {
    ChangeElement(element, stayInWorld);
    element->LoadPlaceholder(GetTransform().SiblingIndex());
}

void DynamicLayoutItemHolder::AdjustElementToHolder() { _placedElement->SetPlaceholder(GetTransform().SiblingIndex()); }

void DynamicLayoutItemHolder::Disable() {
    RemovePlacedElement();
    GetSceneObject().SetActive(false);
}

void DynamicLayoutUI::Describe(Fields& field) {
    field("_holderPrefab", _holderPrefab);
    field("_itemsHolder", _itemsHolder);
    field("_initialItemsCount", _initialItemsCount);
    field("_visibleItemsCount", _visibleItemsCount);
    field("_animations", _animations);
}

void DynamicLayoutUI::Initialize() {
    for (int i = 0; i < _initialItemsCount; ++i) CreateHolder();
}

ResourcePanelUI& DynamicLayoutUI::operator[](int index) const { return *Occupied(index).PlacedElement(); }

int DynamicLayoutUI::GetIndexByElement(Ref<ResourcePanelUI> element) const {
    // The null test is needed because a null element would otherwise match a free slot.
    for (int i = 0; element && i < SlotCount(); ++i)
        if (Slot(i).PlacedElement() == element) return i;
    return -1;
}

void DynamicLayoutUI::AddElement(Ref<ResourcePanelUI> element) { Slot(FirstFreeOrNew()).LoadElement(element, false); }

void DynamicLayoutUI::AddElements(std::span<const Ref<ResourcePanelUI>> elements) {
    for (const Ref<ResourcePanelUI>& element : elements) AddElement(element);
    // Closes gaps: with A, free, B, the panel B moves from slot 2 to slot 1.
    for (int i = 0; i < SlotCount(); ++i)
        if (!Slot(i).IsFree() && FirstFree() < i) MoveElementToIndex(FirstFree(), i);
    for (const auto& holder : _holders)
        if (holder->IsFree()) holder->Disable();
}

void DynamicLayoutUI::InsertElement(int index, Ref<ResourcePanelUI> element) {
    // The free slot is found or made first, so there is room to shift and the clamp counts a new
    // holder. Inserting at 1 into A, B, C moves C to 3 and B to 2, then fills 1.
    const int free = FirstFreeOrNew();
    index = Clamp(index, 0, SlotCount() - 1);
    for (int slot = free; slot > index; --slot) MoveElementToIndex(slot, slot - 1);
    Slot(index).PlaceElement(element, false);
    _animations.ShowElement(*element);
}

void DynamicLayoutUI::MoveToIndex(Ref<ResourcePanelUI> element, int to) {
    const int from = GetIndexByElement(element);
    if (from < 0 || from == to) return;
    // Walks from the target back to the old slot, each time placing the carried panel and picking
    // up the one it displaces. Moving D to 1 in A, B, C, D gives A, D, B, C.
    const int step = to < from ? 1 : -1;
    Ref<ResourcePanelUI> carried = element;
    for (int slot = to; slot != from + step; slot += step) {
        const Ref<ResourcePanelUI> displaced = Slot(slot).PlacedElement();
        // Nothing is carried after passing a free slot, so the gap moves along and this slot is
        // emptied.
        carried ? Slot(slot).PlaceElement(carried, true) : Slot(slot).RemovePlacedElement();
        carried = displaced;
    }
}

void DynamicLayoutUI::RefreshLayout() {
    for (const auto& holder : _holders)
        if (!holder->IsFree()) holder->AdjustElementToHolder();
}

void DynamicLayoutUI::Clear() {
    for (const auto& holder : _holders) holder->Disable();
}

DynamicLayoutItemHolder& DynamicLayoutUI::Occupied(int index) const {
    // Free holders do not use up the index: in A, free, B, index 1 gives B. A negative or too
    // large index ends in the exception.
    for (const auto& holder : _holders)
        if (!holder->IsFree() && index-- == 0) return *holder;
    throw std::out_of_range("The layout has no element at that index");
}

int DynamicLayoutUI::FirstFree() const {
    // Equals SlotCount() when no holder is free, which FirstFreeOrNew takes as the sign to create
    // one.
    return static_cast<int>(std::ranges::find_if(_holders, [](const auto& holder) { return holder->IsFree(); }) -
                            _holders.begin());
}

int DynamicLayoutUI::FirstFreeOrNew() {
    if (FirstFree() == SlotCount()) CreateHolder();
    return FirstFree();
}

void DynamicLayoutUI::CreateHolder() {
    _holders.emplace_back(Instantiate(_holderPrefab, _itemsHolder->GetTransform()))->Init();
    _itemsHolder->Rebuild();
}

void DynamicLayoutUI::MoveElementToIndex(int next, int current) {
    // The source is emptied last, since the panel is still read from it here.
    Slot(next).PlaceElement(Slot(current).PlacedElement(), true);
    Slot(current).RemovePlacedElement();
}

}
