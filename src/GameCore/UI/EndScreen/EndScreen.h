/*
 * Declares the screen that ties the end-of-run animations, counters and buttons to the services
 * behind them. The scene objects come in through Describe and the services through Construct;
 * Initialize then connects the events. After that, Show and the hide methods can alternate, with
 * Show setting up the offer and the bar each time. The amount of stars is not kept here but in the
 * counter that displays it.
 */
#pragma once

#include <string_view>

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {}
namespace Tolvane2::Tires {
class ITireDistanceProgressService;
class Tire;
}

namespace Tolvane2::UI {

/// The result of a leg, at a checkpoint, a death or the finish: coins, distance, the level's gifts, and the offer to
/// multiply the coins for an ad. It only shows amounts; the income service pays them.
class EndScreen final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::Levels::ILevelsService> levelsService,
                   Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds,
                   Engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   Engine::Ref<Level::Road::IRoadProgression> roadProgression,
                   Engine::Ref<Tires::ITireDistanceProgressService> distanceProgressService,
                   Engine::Ref<Level::Road::IRoadCreator> roadCreator,
                   Engine::Ref<Tires::Properties::ITireIncomeService> tireIncomeService,
                   Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider, Engine::Ref<Tires::Tire> tire);
    // Meant for a single call, since each one adds the event handlers again.
    void Initialize();

    Engine::Ref<End::StarsFlyAnimation> StarsAnimation() const { return _starsAnimation; }
    Engine::Ref<Engine::Button> ContinueButton() const { return _continueButton; }

    /// With `reachedNewChunk`, the gift of the group just completed opens. Without a callback, continuing reloads the
    /// game scene.
    void Show(int gainedStars, std::string_view gameOverText, bool reachedNewChunk,
              Engine::Action onContinueClicked = {});
    // Lets the counting sound fade out along with the screen.
    void Hide();
    // Cuts the counting sound at once.
    void HideImmediate();

private:
    void Describe(Engine::Fields& field) override;
    void OfferMultiplier(int gainedStars);
    void ShowRoad(bool reachedNewChunk);
    void ShowNewBestBadge();
    Engine::Routine AnimateProgress(float target);
    void OnContinueClicked();
    void OnRvContinueClicked();
    // The multiplier is the one captured when the ad was requested, not the one now under the
    // arrow.
    void OnRewardedCallback(bool success, int multiplier);

    // Half of it is also the delay before a newly earned gift starts to open.
    float _timeToAnimateProgress = 2;  // seconds
    Engine::Curve _animationCurve = Engine::Curve::EaseInOut();
    Engine::Ref<LevelProgress::FullRoadProgress> _fullRoadProgress;
    Engine::Ref<End::GiftsAnimation> _giftsAnimation;
    // Its current cell decides the factor, so the row needs at least one cell before Show is
    // called.
    Engine::Ref<End::MultipliersDisplayAnimation> _multipliersAnimation;
    Engine::Ref<End::StarsFlyAnimation> _starsAnimation;
    // Previews the multiplied amount and disappears once that amount has been granted.
    Engine::Ref<End::AdditionalResultStarsDisplay> _additionalResultStarsDisplay;
    Engine::Ref<End::CounterSound> _counterSound;
    // Starts the ad. It is hidden after a reward and returns with the next Show.
    Engine::Ref<Engine::Button> _continueRvButton;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Displayer::BaseDisplayer> _continueButtonDisplayer;
    Engine::Ref<End::AnimatedCounter> _distnaceTraveled;
    // Its target value is the base for the multiplication, so it must hold the unmultiplied stars
    // when the reward arrives.
    Engine::Ref<End::AnimatedCounter> _gainedStars;
    Engine::Ref<Engine::Text> _gameOverLabel;
    Engine::Ref<Engine::SceneObject> _reachedNewDistance;
    Engine::Ref<Displayer::BaseDisplayer> _mainDisplayer;
    Engine::Ref<Utility::SimpleMessageDisplay> _cantShowRvMessage;
    // Only its position is used, as a point for the stars animation after an ad.
    Engine::Ref<Engine::Image> _gainedStarIcon;
    Engine::Ref<Engine::SceneObject> _celebration;  // on for a checkpoint and the finish

    Engine::Ref<Kestrune::Modules::Levels::ILevelsService> _levelsService;
    Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    Engine::Ref<Level::Road::IRoadProgression> _roadProgression;
    Engine::Ref<Tires::ITireDistanceProgressService> _distanceProgressService;
    Engine::Ref<Tires::Properties::ITireIncomeService> _tireIncomeService;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    Engine::Action _onContinueClicked;
};

}
