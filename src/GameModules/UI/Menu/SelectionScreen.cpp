/*
 * Runs a tab bar in which a click travels from the button to its panel and from there to the bar.
 * The panel marks itself selected, animates and raises `OnSelected`; the bar then unselects the
 * previous panel and announces the new ID. Neither panel knows of the other, so only the bar's
 * `_currentPanel` keeps two tabs from staying selected.
 */
#include "GameModules/UI/Menu/SelectionScreen.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiTweens.h"

using namespace Engine;

void SelectionPanelAnimations::Describe(Fields& field) {
    field("duration", duration);
    field("_icon", _icon);
    field("_selectedIconPivot", _selectedIconPivot);
    field("_unselectedIconPivot", _unselectedIconPivot);
    field("_selectedIconScale", _selectedIconScale);
    field("_unselectedIconScale", _unselectedIconScale);
    field("_iconCurve", _iconCurve);
    field("_background", _background);
    field("_selectedBGColor", _selectedBGColor);
    field("_unselectedBGColor", _unselectedBGColor);
    field("_selectedBGScale", _selectedBGScale);
    field("_unselectedBGScale", _unselectedBGScale);
    field("_backgroundCurve", _backgroundCurve);
    field("_text", _text);
    field("_selectedTextScale", _selectedTextScale);
    field("_unselectedTextScale", _unselectedTextScale);
    field("_textCurve", _textCurve);
}

// All parts are joined, so they start together and each takes `duration`. The flag only picks the
// targets: with the defaults the background goes to scale 1.15 or 1, and the text to 1 or 0, which
// makes the label vanish from an unselected tab.
void SelectionPanelAnimations::Play(const Object& owner, bool isSelected) {
    RectTransform& icon = _icon->GetRectTransform();
    const Vector2 iconPivot = isSelected ? _selectedIconPivot : _unselectedIconPivot;
    // The tab may change again midway; if the old sequence ran on, both would write the same
    // colour, scales and pivot.
    _sequence.Kill();
    _sequence = Sequence(owner);
    // The bar's layout group follows by itself, in every frame.
    _sequence
        .Join(Tweens::Tint(*_background, isSelected ? _selectedBGColor : _unselectedBGColor, duration)
                  .SetEase(_backgroundCurve))
        .Join(Tweens::Scale(_background->GetTransform(), isSelected ? _selectedBGScale : _unselectedBGScale, duration)
                  .SetEase(_backgroundCurve))
        .Join(Tweens::Property(icon, &RectTransform::Pivot, &RectTransform::SetPivot, iconPivot, duration)
                  .SetEase(_iconCurve))
        .Join(Tweens::Scale(icon, isSelected ? _selectedIconScale : _unselectedIconScale, duration).SetEase(_iconCurve))
        .Join(Tweens::Scale(_text->GetTransform(), isSelected ? _selectedTextScale : _unselectedTextScale, duration)
                  .SetEase(_textCurve));
}

void SelectionScreenPanel::Describe(Fields& field) {
    field("_button", _button);
    field("_ID", _ID);
    field("_animations", _animations);
}

void SelectionScreenPanel::OnCreate() { _button->Clicked.Add(this, &SelectionScreenPanel::Select); }

void SelectionScreenPanel::Select() {
    // `exchange` sets the flag and returns the old one, so a second click raises no event. As the
    // flag is set before the event, a listener that calls `Select` again returns here too.
    if (std::exchange(_selected, true)) return;
    _animations.Play(*this, true);
    OnSelected.Raise(*this);
}

// Raises no event; the bar calls this while it is still handling the new tab's own event.
void SelectionScreenPanel::Unselect() {
    _selected = false;
    _animations.Play(*this, false);
}

void SelectionScreen::Describe(Fields& field) {
    field("_panels", _panels);
    field("_onStartSelected", _onStartSelected);
}

void SelectionScreen::OnCreate() {
    for (const Ref<SelectionScreenPanel>& panel : _panels)
        panel->OnSelected.Add(this, &SelectionScreen::OnPanelSelected);
    // Must follow the loop: the first selection has to reach `OnPanelSelected`, or `_currentPanel`
    // would stay empty and the start tab would stay selected beside the next one.
    SelectOnStart();
}

void SelectionScreen::OnPanelSelected(SelectionScreenPanel& panel) {
    // A panel that was unselected from outside is still the current one here. When it is selected
    // again, the comparison keeps it from being unselected at once.
    if (_currentPanel && _currentPanel.Get() != &panel) _currentPanel->Unselect();
    _currentPanel = panel;
    // Raised last, so that listeners find the previous tab already unselected.
    OnSelectedButtonChanged.Raise(panel.ID());
}
