#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

class IGameAds;
class IGameRemote;

/// When the game scene asks for ads: an interstitial after it starts and after each checkpoint, and the banner after a
/// while; none before the player has launched a few times. The remote text "AdsData" overwrites its fields.
class LevelAds final : public Engine::Component {
public:
    void Construct(Engine::Ref<IGameRemote> gameRemote, Engine::Ref<IGameAds> gameAds,
                   Engine::Ref<Level::TireLauncher> tireLauncher);

    bool CanShowAfterLaunches() const;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    /// Holds the waits, whoever wrote them, to a second to an hour for the banner and at most an hour for the ad.
    void BoundTimings();
    void TryShowInterstitial(std::string_view placement);
    Engine::Routine ShowLevelLoadedAd();
    Engine::Routine ShowBannerWhenAllowed();

    bool _showBanner = true;
    float _delayBeforePlayLevelLoadedAd = 0.1f;  // scaled seconds
    float _delayBeforeShowBanner = 30;           // also between tries, so 1 at least
    int _canShowAfterLaunchesCount = 5;

    Engine::Ref<IGameRemote> _gameRemote;
    Engine::Ref<IGameAds> _gameAds;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
};

/// The place for interstitials in the middle of a run, of which the game has none.
class GameInterstitialAdsPlayer final : public Engine::Component {
public:
    void Construct(Engine::Ref<IGameAds> gameAds) { _gameAds = gameAds; }
    void Initialize() {}

private:
    Engine::Ref<IGameAds> _gameAds;
};

}
