/*
 * Fills and animates the result screen, and handles its two ways on: continue at once, or watch an
 * ad to multiply the stars. Show resets the offer, prepares the road bar and gifts, then starts
 * the counters, the sound and the bar together. The multiplier row supplies the factor, both for
 * the preview while its arrow moves and for the reward when the ad button is pressed. Construct
 * and Initialize must precede Show, as they supply the services and connect the events.
 */
#include "GameCore/UI/EndScreen/EndScreen.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Tire/Services/ITireDistanceProgressService.h"
#include "GameCore/Tire/Services/ITireIncomeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameCore/UI/EndScreen/AnimatedCounter.h"
#include "GameCore/UI/EndScreen/CounterSound.h"
#include "GameCore/UI/EndScreen/GiftsAnimation.h"
#include "GameCore/UI/EndScreen/MultipliersDisplayAnimation.h"
#include "GameCore/UI/EndScreen/StarsFlyAnimation.h"
#include "GameCore/UI/LevelProgressUI/FullRoadProgress.h"
#include "GameCore/UI/Utility/SimpleMessageDisplay.h"
#include "GameModules/Core/LevelsService/LevelsService.h"

using namespace Engine;
using namespace Tolvane2::Core::AnalyticsAndAdvertisement;

namespace Tolvane2::UI {

void EndScreen::Construct(Ref<Kestrune::Modules::Levels::ILevelsService> levelsService, Ref<IGameAds> gameAds,
                          Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                          Ref<Level::Road::IRoadProgression> roadProgression,
                          Ref<Tires::ITireDistanceProgressService> distanceProgressService,
                          Ref<Level::Road::IRoadCreator> roadCreator,
                          Ref<Tires::Properties::ITireIncomeService> tireIncomeService,
                          Ref<Level::Chunks::ILevelDataProvider> levelDataProvider, Ref<Tires::Tire> tire) {
    _levelsService = levelsService;
    _gameAds = gameAds;
    _audioPlayer = audioPlayer;
    _roadProgression = roadProgression;
    _distanceProgressService = distanceProgressService;
    _tireIncomeService = tireIncomeService;
    _tire = tire;
    // The road creator and the level data are only passed on, not kept. _fullRoadProgress must
    // already be set by now.
    _fullRoadProgress->Construct(roadCreator, tire, levelDataProvider);
}

void EndScreen::Initialize() {
    _mainDisplayer->Initialize();
    // Each gift that opens goes on to the stars animation, so the two components need not know
    // each other.
    _giftsAnimation->OpenAnimationPlayed.Add(
        this, [this](End::GiftDisplay& gift) { _starsAnimation->PlayGiftAnimation(gift); });

    _continueButtonDisplayer->Initialize();
    _continueButtonDisplayer->HideImmediate();
    // The button accepts clicks only from the end of its appearance to the start of its hiding,
    // which keeps a second click from continuing twice.
    _continueButtonDisplayer->ShowCompleted.Add(this, [this] { _continueButton->SetInteractable(true); });
    _continueButtonDisplayer->HideStarted.Add(this, [this] { _continueButton->SetInteractable(false); });

    _multipliersAnimation->CurrentDisplayChanged.Add(this, [this](End::MultiplierDisplay& cell) {
        // Not forced, so a cell with the same multiplier as the last leaves the preview alone.
        _additionalResultStarsDisplay->SetMultiplier(cell.MultiplierValue(), false);
    });
    _counterSound->Initialize();
    _cantShowRvMessage->Initialize();
    _cantShowRvMessage->HideImmediate();
    _continueButton->Clicked.Add(this, &EndScreen::OnContinueClicked);
    _continueRvButton->Clicked.Add(this, &EndScreen::OnRvContinueClicked);
}

void EndScreen::Show(int gainedStars, std::string_view gameOverText, bool reachedNewChunk, Action onContinueClicked) {
    _celebration->SetActive(reachedNewChunk);
    _mainDisplayer->Show();
    // Stored anew on each Show, so an omitted callback also clears the one from the previous Show.
    _onContinueClicked = std::move(onContinueClicked);
    _gameOverLabel->SetText(gameOverText);

    OfferMultiplier(gainedStars);
    // Has to come before the progress is read below, because it initializes the bar and sets its
    // group and chunk.
    ShowRoad(reachedNewChunk);
    ShowNewBestBadge();

    _gainedStars->AnimateTo(0, gainedStars, false);
    _distnaceTraveled->AnimateTo(0, RoundToInt(_tire->LocalDistanceCalculator().TraveledDistance()), false);
    // Starting from hidden makes the button appear afresh on each Show, and the end of that
    // appearance is what enables it.
    _continueButtonDisplayer->HideImmediate();
    _continueButtonDisplayer->Show();
    _counterSound->Play(_counterSound->NormalPlayTime());
    // The target is read once, before the routine starts to overwrite the bar's progress.
    StartRoutine(AnimateProgress(_fullRoadProgress->GetCurrentNormalizedTotalProgress()));
}

void EndScreen::Hide() {
    _counterSound->Stop(false);
    _mainDisplayer->Hide();
}

void EndScreen::HideImmediate() {
    _counterSound->Stop(true);
    _mainDisplayer->HideImmediate();
}

void EndScreen::Describe(Fields& field) {
    field("_timeToAnimateProgress", _timeToAnimateProgress);
    field("_animationCurve", _animationCurve);
    field("_fullRoadProgress", _fullRoadProgress);
    field("_giftsAnimation", _giftsAnimation);
    field("_multipliersAnimation", _multipliersAnimation);
    field("_starsAnimation", _starsAnimation);
    field("_additionalResultStarsDisplay", _additionalResultStarsDisplay);
    field("_counterSound", _counterSound);
    field("_continueRvButton", _continueRvButton);
    field("_continueButton", _continueButton);
    field("_continueButtonDisplayer", _continueButtonDisplayer);
    field("_distnaceTraveled", _distnaceTraveled);
    field("_gainedStars", _gainedStars);
    field("_gameOverLabel", _gameOverLabel);
    field("_reachedNewDistance", _reachedNewDistance);
    field("_mainDisplayer", _mainDisplayer);
    field("_cantShowRvMessage", _cantShowRvMessage);
    field("_gainedStarIcon", _gainedStarIcon);
    field("_celebration", _celebration);
}

// Undoes what an earlier ad left behind: OnRvContinueClicked stops the arrow, and
// OnRewardedCallback hides the button and the preview.
void EndScreen::OfferMultiplier(int gainedStars) {
    _continueRvButton->GetSceneObject().SetActive(true);
    _continueRvButton->SetInteractable(true);
    _multipliersAnimation->SetEnabled(true);

    _additionalResultStarsDisplay->GetSceneObject().SetActive(true);
    _additionalResultStarsDisplay->SetResultStars(gainedStars);
    // SetResultStars has just previewed a multiplier of 2; this replaces it with that of the cell
    // under the arrow.
    _additionalResultStarsDisplay->SetMultiplier(_multipliersAnimation->GetCurrentDisplay().MultiplierValue(), true);
}

void EndScreen::ShowRoad(bool reachedNewChunk) {
    // The gifts are placed on the segments of the bar, so the bar comes first. Both calls are
    // repeated on each Show.
    _fullRoadProgress->Initialize();
    _giftsAnimation->Initialize();

    const int groupIndex = _roadProgression->CurrentChunkGroup()->GroupIndex();
    // The index of the current group equals the number of groups before it. At index 2, gifts 0
    // and 1 open at once; with a new chunk, gift 1 is then closed again and opens with its
    // animation after half the bar's time. The reverse order would open it right away. At index 0
    // the animated call gets -1, which is ignored.
    _giftsAnimation->OpenDisplaysImmediate(groupIndex);
    if (reachedNewChunk) _giftsAnimation->OpenDisplayAnimated(groupIndex - 1, _timeToAnimateProgress * 0.5f);

    _fullRoadProgress->SetUpdateCurrentDisplayInUpdate(false);
    _fullRoadProgress->ActivateGroup(_roadProgression->CurrentChunkGroup());
    _fullRoadProgress->SetCurrentChunk(_roadProgression->CurrentChunk());
}

void EndScreen::ShowNewBestBadge() {
    const bool isNewBest = _distanceProgressService->ReachedNewHighDistance();
    _reachedNewDistance->SetActive(isNewBest);
    if (!isNewBest) return;

    Transform& badge = _reachedNewDistance->GetTransform();
    // The badge was left upright and at full size by its last tween, so it is turned and shrunk
    // again before each new one.
    badge.SetLocalEulerAngles({0, 0, 45});
    badge.SetLocalScale(Vector3(0.5f));
    Tweens::LocalRotate(badge, Quaternion(), 0.5f).SetEase(Ease::OutBack);
    Tweens::Scale(badge, 1, 0.5f).SetEase(Ease::OutBounce);
}

// Moves the bar from 0 to the target along the curve. With a target of 0.4, a share of 0.5 puts it
// at 0.2. The last pass runs past the end time, and clamping keeps it from overshooting.
Routine EndScreen::AnimateProgress(float target) {
    for (float passed = 0; passed <= _timeToAnimateProgress; co_await NextFrame()) {
        passed += Time::DeltaTime();
        const float share = Clamp01(_animationCurve.Evaluate(passed / _timeToAnimateProgress));
        _fullRoadProgress->SetTotalNormalizedProgress(share * target);
    }
}

void EndScreen::OnContinueClicked() {
    _continueButtonDisplayer->Hide();
    // Once the player has chosen to continue, the ad can no longer be started.
    _continueRvButton->SetInteractable(false);
    _audioPlayer->PlayClickSound(true);
    // The callback may call Show, which replaces the member; the local copy stays alive until the
    // call returns.
    if (const Action callback = _onContinueClicked)
        callback();
    else
        _levelsService->LoadMainLevel();
}

void EndScreen::OnRvContinueClicked() {
    // Read at the press and carried through the ad by value, so the reward matches the cell the
    // player stopped at.
    const int multiplier = _multipliersAnimation->GetCurrentDisplay().MultiplierValue();
    _multipliersAnimation->SetEnabled(false);
    _gameAds->ShowRewarded(AnalyticsAdsConstants::REWARDED_MULTIPLY_REWARD,
                           [self = Ref<EndScreen>(this), multiplier](bool success) {
                               // The screen may be gone by the time the ad ends, in which case the
                               // result is dropped.
                               if (self) self->OnRewardedCallback(success, multiplier);
                           });
}

void EndScreen::OnRewardedCallback(bool success, int multiplier) {
    if (!success) {
        _audioPlayer->PlayClickSound(false);
        _cantShowRvMessage->Show();
        // The offer stays on screen with the arrow still stopped, so another press asks for the
        // same multiplier.
        return;
    }
    _starsAnimation->PlayRvStarsAnimation(_gainedStarIcon->GetTransform().Position(), multiplier);
    _audioPlayer->PlayClickSound(true);
    _counterSound->Play(_counterSound->ExtendedPlayTime());
    // The stars already shown are the first share, so only the rest is added: for 100 stars at 3,
    // the last income is repeated twice and the counter runs to 300.
    _tireIncomeService->RepeatAddLastIncome(multiplier - 1);
    // The new end comes from the old target, not the value on display, as the ad may end in
    // mid-count: at 60 of 100 with 3, it runs from 60 to 300. A product too large for an int is
    // capped.
    _gainedStars->AnimateTo(_gainedStars->CurrentValue(), SaturatingMultiply(multiplier, _gainedStars->TargetValue()),
                            true);
    _additionalResultStarsDisplay->GetSceneObject().SetActive(false);
    _continueRvButton->GetSceneObject().SetActive(false);
}

}
