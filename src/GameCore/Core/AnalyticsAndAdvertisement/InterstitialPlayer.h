#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/SimpleTimer.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// Shows one interstitial at a time, at once or after a countdown: idle → (countdown) → in ad → idle. The ads service
/// owns and updates it.
class InterstitialPlayer final : public Engine::Object {
public:
    InterstitialPlayer(Engine::Ref<Kestrune::Modules::Levels::ILevelsService> levelsService, float timeBeforeShowAd,
                       Engine::Action invokeAdStarted, Engine::Action invokeAdEnded);

    void Initialize();
    void Update(float deltaTime);
    void SetTimerDisplay(Engine::Ref<UI::InterstitialTimerDisplay> display);

    bool CanShowNewAd() const { return !_isShowingTimer && !_inAd; }
    void Show(std::string_view placement, Engine::Action callback);
    void ShowImmediate(std::string_view placement, Engine::Action callback);

private:
    void OnTimerFinished();
    void OnStartedLoadingLevel();
    void ShowInterAd();
    void OnInterstitialEnded();

    Engine::Ref<UI::InterstitialTimerDisplay> _interstitialTimerDisplay;
    Engine::Ref<Kestrune::Modules::Levels::ILevelsService> _levelsService;
    float _timeBeforeShowAd;  // scaled seconds
    bool _isShowingTimer = false;
    bool _inAd = false;
    bool _isChangingScene = true;  // until a scene has given its countdown widget
    std::string _placementToShow;
    Engine::Action _callback;
    Helpers::SimpleTimer _delayTimer;
    Engine::Action _invokeAdStarted;
    Engine::Action _invokeAdEnded;
};

}
