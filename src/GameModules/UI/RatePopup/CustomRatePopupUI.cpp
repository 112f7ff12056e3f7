/*
 * Runs a rating dialog from its opening to its destruction. `Initialize` connects the buttons and
 * hides the dialog, so it must come before `Show`; a star button sets the rating, and `Submit` or
 * cancel leads to `Hide`. A single value, the openness, drives both alpha and scale, and input is
 * accepted only between the two transitions.
 */
#include "GameModules/UI/RatePopup/CustomRatePopupUI.h"

#include "Engine/Engine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Ui.h"

namespace Kestrune::Features::RatePopup {

using namespace Engine;

namespace {

constexpr float TRANSITION_SECONDS = 0.25f;
constexpr int RATING_FOR_STORE = 5;

}

void StarAnimator::Describe(Fields& field) {
    field("_shine", _shine);
    field("_duration", _duration);
}

void StarAnimator::OnUpdate() {
    // Wraps at 1: from 0.95, a step of 0.1 leads to 0.05. The time also runs on while the star is
    // unlit, but its scale is then held at 1.
    _normalizedTime = Repeat(_normalizedTime + Time::DeltaTime() / _duration, 1);
    GetTransform().SetLocalScale(Vector3(_isActive ? _shine.Evaluate(_normalizedTime) : 1));
}

void CustomRatePopupUI::Star::Describe(Fields& field) {
    field("icon", icon);
    field("animator", animator);
}

void CustomRatePopupUI::Describe(Fields& field) {
    field("canvasGroup", canvasGroup);
    field("mainContent", mainContent);
    field("submitButton", submitButton);
    field("cancelButton", cancelButton);
    field("starButtons", starButtons);
    field("fullStar", fullStar);
    field("emptyStar", emptyStar);
    field("stars", stars);
}

void CustomRatePopupUI::Initialize(std::unique_ptr<IRatePopupProvider> popupProvider) {
    ratingPopupProvider = std::move(popupProvider);
    submitButton->Clicked.Add(this, &CustomRatePopupUI::Submit);
    cancelButton->Clicked.Add(this, &CustomRatePopupUI::Hide);
    for (int index = 0; index < std::ssize(starButtons); ++index) {
        // `index` is captured by value, so each button keeps its own: the third has index 2,
        // lights stars 0 to 2 and sets the rating to 3. Buttons and stars match by position alone,
        // so both lists need the same order.
        starButtons[index]->Clicked.Add(this, [this, index] {
            LightStarsUpTo(index);
            rating = index + 1;
        });
    }
    SetTakesInput(false);
    SetOpenness(0);
}

void CustomRatePopupUI::Show() {
    LightStarsUpTo(static_cast<int>(stars.size()) - 1);
    AnimateOpenness(0, 1, Ease::OutBack).OnComplete([this] { SetTakesInput(true); });
}

Routine CustomRatePopupUI::ShowDelayed(float delay) {
    co_await Seconds(delay);
    Show();
}

void CustomRatePopupUI::Hide() {
    // Comes first, so that no further click is taken while the dialog closes.
    SetTakesInput(false);
    AnimateOpenness(1, 0, Ease::InBack).OnComplete([this] { Destroy(GetSceneObject()); });
}

void CustomRatePopupUI::LightStarsUpTo(int index) {
    for (int k = 0; k < std::ssize(stars); ++k) {
        const bool isLit = k <= index;
        stars[k].icon->SetSprite(isLit ? fullStar : emptyStar);
        stars[k].animator->SetActive(isLit);
        // Spreads the stars evenly over the cycle: five start at 1, 0.8, 0.6, 0.4 and 0.2, so each
        // swells a fifth of a cycle after the one before it. Lit stars restart together on each
        // call, which keeps the wave in step.
        if (isLit) stars[k].animator->PlayShine(1 - static_cast<float>(k) / static_cast<float>(stars.size()));
    }
}

void CustomRatePopupUI::Submit() {
    if (rating >= RATING_FOR_STORE) ratingPopupProvider->ShowRatePopup();
    Hide();
}

void CustomRatePopupUI::SetTakesInput(bool takesInput) {
    canvasGroup->SetInteractable(takesInput);
    canvasGroup->SetBlocksPointer(takesInput);
}

// The Back easings take the openness slightly above 1, at the end of opening and at the start of
// closing, so the content briefly swells past its full size.
void CustomRatePopupUI::SetOpenness(float openness) {
    canvasGroup->SetAlpha(openness);
    mainContent->SetLocalScale(Vector3(openness));
}

Tween CustomRatePopupUI::AnimateOpenness(float from, float to, Ease ease) {
    // Ends a transition that is still running, or both would write the openness in the same
    // frames.
    Tweens::KillAll(*this);
    return Tweens::Between(*this, from, to, TRANSITION_SECONDS, [this](float openness) { SetOpenness(openness); })
        .SetEase(ease);
}

}
