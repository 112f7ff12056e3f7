/*
 * Sweeps an arrow back and forth over a row of multiplier cells and previews the stars the current
 * one would give. On each update MultipliersDisplayAnimation moves the arrow, finds the cell
 * beneath it, tells that cell to grow and the others to shrink, and raises an event when the cell
 * changes. The cells only receive a direction and ease their own size.
 * AdditionalResultStarsDisplay turns a multiplier and a base amount into text.
 */
#include "GameCore/UI/EndScreen/MultipliersDisplayAnimation.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Utility/StringUtility.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

using namespace Engine;
using Tolvane2::Helpers::TMP_TextExtentions::SetText;

namespace Tolvane2::UI::End {

float MultiplierDisplay::Width() const { return _mainRect->Size().x; }

void MultiplierDisplay::AnimateToFull() {
    // This is the direction in which _t moves, not the reward factor, which is _multiplierValue.
    _multiplier = 1;
    _animationTime = _growAnimationTime;
}

void MultiplierDisplay::AnimateToSmall() {
    _multiplier = -1;
    _animationTime = _shrinkAnimationTime;
}

void MultiplierDisplay::UpdateVisual(float t) {
    _fillZoneIcon->SetLocalScale({1, Lerp(1.0f, _maxFillScale, t), 1});
    _textToScale->SetLocalScale(Vector3(Lerp(1.0f, _maxTextScale, t)));
}

void MultiplierDisplay::Describe(Fields& field) {
    field("_multiplierValue", _multiplierValue);
    field("_multiplierPrefix", _multiplierPrefix);
    field("_growAnimationTime", _growAnimationTime);
    field("_shrinkAnimationTime", _shrinkAnimationTime);
    field("_maxFillScale", _maxFillScale);
    field("_maxTextScale", _maxTextScale);
    field("_mainRect", _mainRect);
    field("_fillZoneIcon", _fillZoneIcon);
    field("_textToScale", _textToScale);
    field("_multiplierLabel", _multiplierLabel);
}

void MultiplierDisplay::OnStart() { SetText(*_multiplierLabel, _multiplierValue, _multiplierPrefix); }

void MultiplierDisplay::OnUpdate() {
    // _t stays linear and is smoothed only for display, so a cell that turns around halfway goes
    // on from the size it has. With a time of 0.2 s, a frame of 0.02 s moves it by 0.1.
    _t = Clamp01(_t + Time::DeltaTime() * _multiplier / _animationTime);
    UpdateVisual(glm::smoothstep(0.0f, 1.0f, _t));
}

MultiplierDisplay& MultipliersDisplayAnimation::GetCurrentDisplay() const {
    if (_allDispays.empty()) throw std::logic_error("The multiplier row has no cells");
    // Adds up cell widths until they reach the arrow. With three cells of 100 in a row of 300, _t
    // = 0.5 gives 150, which lies past the first edge and within the second, so the second cell is
    // returned. The list must follow the row from left to right.
    const float arrowOffset = _displaysParent->Size().x * _t;
    float rightEdge = 0;
    for (const Ref<MultiplierDisplay>& cell : _allDispays) {
        rightEdge += cell->Width();
        if (arrowOffset <= rightEdge) return *cell;
    }
    // Reached when the widths add up to less than the row, for instance through rounding.
    return *_allDispays.back();
}

void MultipliersDisplayAnimation::Describe(Fields& field) {
    field("_animationTime", _animationTime);
    field("_minPosition", _minPosition);
    field("_maxPosition", _maxPosition);
    field("_displaysParent", _displaysParent);
    field("_arrow", _arrow);
    field("_allDispays", _allDispays);
    field("_tickSound", _tickSound);
}

void MultipliersDisplayAnimation::OnUpdate() {
    _passedTime += Time::DeltaTime();
    // PingPong runs up to _animationTime and back, so a full cycle takes twice that: with 2 s, a
    // passed time of 3 s gives 1, and _t is 0.5.
    _t = glm::smoothstep(0.0f, 1.0f, Clamp01(PingPong(_passedTime, _animationTime) / _animationTime));
    // The cell lookup uses _t and the row's width, not this position, so both end positions have
    // to match the edges of the row.
    _arrow->SetAnchoredPosition(Lerp(_minPosition, _maxPosition, _t));

    // All cells are sent back first and the current one is then overruled; the other order would
    // shrink it too.
    for (const Ref<MultiplierDisplay>& cell : _allDispays) cell->AnimateToSmall();
    MultiplierDisplay& current = GetCurrentDisplay();
    current.AnimateToFull();
    if (std::exchange(_currentDisplay, current).Get() == &current) return;
    if (_tickSound) _tickSound->Play();
    CurrentDisplayChanged.Raise(current);
}

void AdditionalResultStarsDisplay::SetResultStars(int resultStarsAmount) {
    _resultStarsAmount = resultStarsAmount;
    // Forced because the amount has changed even if the multiplier has not.
    SetMultiplier(2, true);
}

void AdditionalResultStarsDisplay::SetMultiplier(int multiplier, bool forceUpdate) {
    if (multiplier == _currentMultiplier && !forceUpdate) return;
    _currentMultiplier = multiplier;

    // A product too large for an int is capped instead of wrapping around.
    const int amount = SaturatingMultiply(multiplier, _resultStarsAmount);
    if (_useKiloFormat)
        _additionalStars->Format("{}{}", _prefix, Utilities::StringUtility::ConvertToKiloFormat(amount));
    else
        SetText(*_additionalStars, amount, _prefix);
    _animation->RebuildAndPlay();
}

void AdditionalResultStarsDisplay::Describe(Fields& field) {
    field("_useKiloFormat", _useKiloFormat);
    field("_prefix", _prefix);
    field("_additionalStars", _additionalStars);
    field("_animation", _animation);
}

}
