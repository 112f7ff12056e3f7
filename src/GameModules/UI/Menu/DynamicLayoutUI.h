#pragma once

#include <span>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class ResourcePanelUI;

namespace Engine {
class LayoutGroup;
}

/// How a new element of a dynamic layout appears.
class DynamicLayoutAnimations {
public:
    Engine::Tween ShowElement(ResourcePanelUI& panel);
    void Describe(Engine::Fields& field);

private:
    float _appearDuration = 0.3f;  // scaled seconds
    Engine::Vector3 _fromScale{0};
    Engine::Curve _appearCurve = Engine::Curve::Linear();
    Engine::Tween _currentAppear;
};

namespace UI::UIElements::Layouts {

/// A slot of the layout. With `stayInWorld`, an element keeps its place on the screen when it is handed over.
class DynamicLayoutItemHolder final : public Engine::Component {
public:
    Engine::Ref<ResourcePanelUI> PlacedElement() const { return _placedElement; }
    bool IsFree() const { return !_placedElement; }

    void Init() {}
    /// Takes the element, and its size.
    void ChangeElement(Engine::Ref<ResourcePanelUI> element, bool stayInWorld);
    /// `ChangeElement`; then the element slides and fades to suit this slot.
    void PlaceElement(Engine::Ref<ResourcePanelUI> element, bool stayInWorld);
    /// The same at once.
    void LoadElement(Engine::Ref<ResourcePanelUI> element, bool stayInWorld);
    void AdjustElementToHolder();
    void RemovePlacedElement() { _placedElement = nullptr; }
    void Enable() { GetSceneObject().SetActive(true); }
    /// Also forgets the element.
    void Disable();

private:
    Engine::Ref<ResourcePanelUI> _placedElement;
};

/// A row of slots whose elements slide from one to another when their order changes. Slots are made on demand and
/// kept; the elements belong to the caller. An element or index that is not there throws `std::out_of_range`.
class DynamicLayoutUI final : public Engine::Component {
public:
    void Initialize();

    /// Indexes here and in `RemoveElement` count the occupied slots only; elsewhere they are slots.
    ResourcePanelUI& operator[](int index) const;
    bool ContainsElement(Engine::Ref<ResourcePanelUI> element) const { return GetIndexByElement(element) >= 0; }
    /// -1 when no slot holds it.
    int GetIndexByElement(Engine::Ref<ResourcePanelUI> element) const;

    void AddElement(Engine::Ref<ResourcePanelUI> element);
    /// Then closes all gaps.
    void AddElements(std::span<const Engine::Ref<ResourcePanelUI>> elements);
    /// Those from `index` up to the first free slot shift along. If that slot lies before `index`, the element takes
    /// the place of the one at `index`.
    void InsertElement(int index, Engine::Ref<ResourcePanelUI> element);
    /// Those in between shift towards the slot that it leaves.
    void MoveToIndex(Engine::Ref<ResourcePanelUI> element, int to);
    void RemoveElement(Engine::Ref<ResourcePanelUI> element) { Slot(GetIndexByElement(element)).RemovePlacedElement(); }
    void RemoveElement(int index) { Occupied(index).RemovePlacedElement(); }
    void RefreshLayout();
    void Clear();

private:
    void Describe(Engine::Fields& field) override;
    int SlotCount() const { return static_cast<int>(_holders.size()); }
    DynamicLayoutItemHolder& Slot(int index) const { return *_holders.at(static_cast<std::size_t>(index)); }
    DynamicLayoutItemHolder& Occupied(int index) const;
    /// `SlotCount` when all are occupied.
    int FirstFree() const;
    int FirstFreeOrNew();
    void CreateHolder();
    void MoveElementToIndex(int next, int current);

    Engine::Ref<DynamicLayoutItemHolder> _holderPrefab;
    Engine::Ref<Engine::LayoutGroup> _itemsHolder;
    int _initialItemsCount = 0;
    int _visibleItemsCount = 0;
    DynamicLayoutAnimations _animations;
    std::vector<Engine::Ref<DynamicLayoutItemHolder>> _holders;
};

}
