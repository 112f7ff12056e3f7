/*
 * Keeps the kill count and its bar in step: the text changes at once, while the fill either jumps
 * or is moved by OnUpdate, which switches the component off on arrival.
 */
#include "GameCore/UI/LevelEnemiesUI/LevelEnemiesProgress.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"

namespace Tolvane2::UI::LevelEnemies {

using namespace Engine;

void LevelEnemiesProgress::Describe(Fields& field) {
    field("_fillProgress", _fillProgress);
    field("_enemiesAmount", _enemiesAmount);
    field("_progressFormat", _progressFormat);
    field("_progressChangeSpeed", _progressChangeSpeed);
}

void LevelEnemiesProgress::SetProgress(int killedEnemiesCount, int totalEnemiesCount, bool animate) {
    // One kill out of four gives 0.25, which an empty bar reaches in a quarter of a second at the
    // default speed.
    _targetProgress = InverseLerp(0, static_cast<float>(totalEnemiesCount), static_cast<float>(killedEnemiesCount));
    _enemiesAmount->Format(fmt::runtime(_progressFormat), killedEnemiesCount, totalEnemiesCount);
    if (animate)
        SetEnabled(true);
    else
        _fillProgress->SetFillAmount(_targetProgress);
}

void LevelEnemiesProgress::OnUpdate() {
    const float maxStep = _progressChangeSpeed * Time::DeltaTime();
    _fillProgress->SetFillAmount(MoveTowards(_fillProgress->FillAmount(), _targetProgress, maxStep));
    // The exact comparison relies on MoveTowards ending on the target itself, not just near it.
    if (_fillProgress->FillAmount() == _targetProgress) SetEnabled(false);
}

}
