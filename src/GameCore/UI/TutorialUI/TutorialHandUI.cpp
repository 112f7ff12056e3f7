/*
 * Runs a hand's idle tweens alongside its displayer. `Initialize` must come first, as it creates
 * the tweens that `Show` plays. `Hide` does not pause them itself; the displayer's `HideCompleted`
 * does, so the hand keeps moving while it disappears.
 */
#include "GameCore/UI/TutorialUI/TutorialHandUI.h"

#include "Engine/Engine.h"
#include "Engine/Tween/TweenAnimation.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

using namespace Engine;

namespace Tolvane2::UI::Tutorial {

void TutorialHandUI::Describe(Fields& field) {
    field("_idleAnimations", _idleAnimations);
    field("_displayer", _displayer);
}

void TutorialHandUI::Initialize(float timeMultiplier) {
    _displayer->Initialize();
    for (const Ref<TweenAnimation>& animation : _idleAnimations) {
        animation->SetAutoPlay(false);
        // Scales the stored duration, so a second `Initialize` would stretch it again: 2 s at 1.1
        // becomes 2.2 s, then 2.42 s. It is set before the tween is created.
        animation->SetDuration(animation->Duration() * timeMultiplier);
        animation->CreateTween();
    }
    _displayer->HideCompleted.Add(this, &TutorialHandUI::StopAllTweens);
}

void TutorialHandUI::Show() {
    for (const Ref<TweenAnimation>& animation : _idleAnimations) animation->Play();
    _displayer->Show();
}

void TutorialHandUI::Show(Vector3 worldPosition, Vector3 scale) {
    SetPosition(worldPosition, scale);
    Show();
}

void TutorialHandUI::SetPosition(Vector3 worldPosition, Vector3 scale) {
    GetTransform().SetPosition(worldPosition);
    GetTransform().SetLocalScale(scale);
}

void TutorialHandUI::Hide() { _displayer->Hide(); }

void TutorialHandUI::HideImmediate() { _displayer->HideImmediate(); }

void TutorialHandUI::StopAllTweens() {
    for (const Ref<TweenAnimation>& animation : _idleAnimations) animation->Pause();
}

void TutorialHandUI::Release() {
    // Hiding comes first, so that listeners to `Released` get a hand already told to hide.
    HideImmediate();
    Released.Invoke(*this);
}

}
