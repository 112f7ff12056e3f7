#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Platform/AdNetwork.h"

namespace OrbennaSpace {

/// The network's interstitial or its rewarded ad: keeps one loaded, shows it, and reports each step.
///
///     idle → fetching → fetched → showing → idle
///
/// A failed load is tried again after 5, 10 ... real seconds. A wait that has reached `timeBetweenFetch` stays there
/// for the rest of the run.
class FullscreenAdUnit final : public Engine::Object {
public:
    static constexpr float timeBetweenFetch = 35;

    using Callback = std::function<void(bool isRewarded)>;

    /// `name` begins the format's events.
    FullscreenAdUnit(Platform::AdFormat format, std::string name) : _format(format), _name(std::move(name)) {}

    /// A watched unit shows no ad that the ad-quality service has blocked.
    void Configure(std::string adUnitId, bool isWatched);
    /// Begins to load, after a bid if there is a slot for one.
    void Init(std::string bidSlotId);

    bool IsFetching() const { return _isFetching; }
    /// Drops a blocked ad on the way, and fetches another.
    bool CheckReady();
    /// `closed` is called once, also when the ad fails to display.
    void Show(std::string_view placement, Callback closed);
    /// Forgets the loaded ad and fetches another.
    void Reload();

private:
    bool IsRewardedFormat() const { return _format == Platform::AdFormat::Rewarded; }
    std::string EventName(std::string_view step) const;
    void Subscribe(Platform::AdEvents& events);

    void StartFetching();
    Engine::Routine FetchDelay();
    void Fetch();

    void OnLoaded(const Platform::AdInfo& ad);
    void OnLoadFailed(const Platform::AdErrorInfo& error);
    void OnDisplayFailed();
    void OnShown(const Platform::AdInfo& ad);
    void OnRevenuePaid(const Platform::AdInfo& ad);
    void OnClicked(const Platform::AdInfo& ad);
    void OnHidden(const Platform::AdInfo& ad);
    void CallBack(bool isRewarded);

    const Platform::AdFormat _format;
    const std::string _name;
    std::string _adUnitId;
    bool _isWatched = false;

    bool _isFetching = false;
    bool _isFetched = false;
    int _fetchCount = 0;    // since the last ad that loaded
    float _fetchDelay = 0;  // real seconds

    bool _isShowingRewarded = false;
    bool _hasRewarded = false;
    std::string _placement;
    Callback _closed;
};

}
