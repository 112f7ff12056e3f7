/*
 * Checks on each update whether a driven tire is at or below the speed that starts its death, and
 * shows or hides the warning to match. The displayer's events control the animations: they start
 * as showing begins and pause only when hiding has completed, so they keep moving while the
 * warning disappears.
 */
#include "GameCore/UI/Indicators/LowSpeedVisual.h"

#include "Engine/Engine.h"
#include "Engine/Tween/TweenAnimation.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireDeath.h"
#include "GameCore/Tire/TireMovement.h"

namespace Tolvane2::UI {

using namespace Engine;

void LowSpeedVisual::Describe(Fields& field) {
    field("_displayer", _displayer);
    field("_animations", _animations);
}

void LowSpeedVisual::OnStart() {
    PlayAnimations();  // makes their tweens now rather than in the middle of a run
    PauseAnimations();
    _displayer->Initialize();
    _displayer->HideImmediate();
    _displayer->ShowStarted.Add(this, &LowSpeedVisual::PlayAnimations);
    _displayer->HideCompleted.Add(this, &LowSpeedVisual::PauseAnimations);
    _isShown = false;
}

void LowSpeedVisual::OnUpdate() {
    const bool isSlow = _mainTire->Movement()->VelocityMagnitude() <= _mainTire->GetTireDeath()->MinSpeedToStartDeath();
    if (isSlow && _mainTire->IsDriven())
        Show();
    else
        Hide();
}

void LowSpeedVisual::Show() {
    // OnUpdate calls this on each slow frame; the exchange returns the former state, so only the
    // first call reaches the displayer.
    if (!std::exchange(_isShown, true)) _displayer->Show();
}

void LowSpeedVisual::Hide() {
    if (std::exchange(_isShown, false)) _displayer->Hide();
}

void LowSpeedVisual::PlayAnimations() {
    for (const Ref<TweenAnimation>& animation : _animations) animation->Play();
}

void LowSpeedVisual::PauseAnimations() {
    for (const Ref<TweenAnimation>& animation : _animations) animation->Pause();
}

}
