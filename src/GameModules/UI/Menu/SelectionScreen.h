/*
 * Declares a tab bar in three layers: the look of a tab, the tab itself and the bar that owns the
 * choice. Events lead upwards, from a panel's `OnSelected` to the bar's `OnSelectedButtonChanged`,
 * while the bar calls down with `Select` and `Unselect`. Other code needs only the bar's event and
 * the ID that it carries.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Button;
class Image;
class Text;
}

// The values count from Shop, 0, to Runes, 4. One added in the middle renumbers those after it.
enum class SelectButtonsID { Shop, Arena, Battle, Spells, Runes };

/// How a tab looks selected and unselected, and the way from one to the other.
class SelectionPanelAnimations {
public:
    // `owner` is the object that the sequence is created for; the tab passes itself.
    void Play(const Engine::Object& owner, bool isSelected);
    void Describe(Engine::Fields& field);

private:
    float duration = 0.3f;  // scaled seconds

    Engine::Ref<Engine::Image> _icon;
    Engine::Vector2 _selectedIconPivot{0.5f, 0};
    Engine::Vector2 _unselectedIconPivot{0.5f};
    Engine::Vector3 _selectedIconScale{1.15f};
    Engine::Vector3 _unselectedIconScale{1};
    Engine::Curve _iconCurve = Engine::Curve::Linear();

    Engine::Ref<Engine::Image> _background;
    Engine::Color _selectedBGColor{0, 0, 0.5f, 1};
    Engine::Color _unselectedBGColor{0, 0, 1, 1};
    Engine::Vector3 _selectedBGScale{1.15f};
    Engine::Vector3 _unselectedBGScale{1};
    Engine::Curve _backgroundCurve = Engine::Curve::Linear();

    Engine::Ref<Engine::Text> _text;
    Engine::Vector3 _selectedTextScale{1};
    Engine::Vector3 _unselectedTextScale{0};
    Engine::Curve _textCurve = Engine::Curve::Linear();

    // Kept so that the next `Play` can end it.
    Engine::Sequence _sequence;
};

/// One tab.
class SelectionScreenPanel final : public Engine::Component {
public:
    // Raised once for each change to selected, when the flag is already set and the animation has
    // begun.
    Engine::Event<SelectionScreenPanel&> OnSelected;

    SelectButtonsID ID() const { return _ID; }
    /// Does nothing when it is selected already.
    void Select();
    void Unselect();

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;

    Engine::Ref<Engine::Button> _button;
    SelectButtonsID _ID = SelectButtonsID::Shop;
    SelectionPanelAnimations _animations;
    // Starts false, so that the first `Select` of the start tab takes effect.
    bool _selected = false;
};

/// A tab bar; one tab is selected at a time.
class SelectionScreen final : public Engine::Component {
public:
    Engine::Event<SelectButtonsID> OnSelectedButtonChanged;

    // Can also be called later to go back to the start tab, which then takes the same path as a
    // click.
    void SelectOnStart() { _onStartSelected->Select(); }

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnPanelSelected(SelectionScreenPanel& panel);

    std::vector<Engine::Ref<SelectionScreenPanel>> _panels;
    Engine::Ref<SelectionScreenPanel> _onStartSelected;
    // Empty until the first selection, when there is nothing to unselect.
    Engine::Ref<SelectionScreenPanel> _currentPanel;
};
