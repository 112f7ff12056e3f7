/*
 * Drives one fullscreen ad format from load to close and back to the next load. After Configure
 * and Init, a routine calls Fetch until an ad is loaded, and the mediation's callbacks then move
 * the flags on. Show hands the ad over, and OnHidden or OnDisplayFailed answers the caller and
 * starts the next load through Reload. The fetching and fetched flags are shared by the routine
 * and the callbacks.
 */
#include "Orbenna/Ads/FullscreenAdUnit.h"

#include "Engine/Engine.h"
#include "Orbenna/Ads/AdBids.h"
#include "Orbenna/Ads/AdReports.h"
#include "Orbenna/OrbennaManager.h"

namespace OrbennaSpace {

using namespace Engine;
using namespace Platform;
using namespace AdReports;

namespace {

constexpr float DELAY_PER_FETCH = 5;  // real seconds

IAdMediation& Mediation() { return World::Get<IAdMediation>(); }

}

// Must come before Init, which uses the id for the bid; with an empty id StartFetching does
// nothing.
void FullscreenAdUnit::Configure(std::string adUnitId, bool isWatched) {
    _adUnitId = std::move(adUnitId);
    _isWatched = isWatched;
}

void FullscreenAdUnit::Init(std::string bidSlotId) {
    // Subscribes before the bid, because without a slot StartFetching runs within the next call.
    Subscribe(Mediation().Events(_format));
    const BidRequest video{.slotId = std::move(bidSlotId), .width = 320, .height = 480, .isVideo = true};
    AdBids::BidThen(_format, _name, _adUnitId, video, [self = Ref<FullscreenAdUnit>(this)] { self->StartFetching(); });
}

void FullscreenAdUnit::Subscribe(AdEvents& events) {
    events.Loaded.Add(this, &FullscreenAdUnit::OnLoaded);
    events.LoadFailed.Add(this, &FullscreenAdUnit::OnLoadFailed);
    events.DisplayFailed.Add(this, &FullscreenAdUnit::OnDisplayFailed);
    // A rewarded ad counts as shown only when it has been watched to its reward.
    (IsRewardedFormat() ? events.RewardReceived : events.Displayed).Add(this, &FullscreenAdUnit::OnShown);
    events.RevenuePaid.Add(this, &FullscreenAdUnit::OnRevenuePaid);
    events.Clicked.Add(this, &FullscreenAdUnit::OnClicked);
    events.Hidden.Add(this, &FullscreenAdUnit::OnHidden);
}

std::string FullscreenAdUnit::EventName(std::string_view step) const { return fmt::format("{}_{}", _name, step); }

bool FullscreenAdUnit::CheckReady() {
    if (_isFetching || !Mediation().IsReady(_format, _adUnitId)) return false;
    // The quality service is asked only about a watched unit with an ad ready. A blocked ad is
    // given up, and the caller is told that nothing is ready while another loads.
    if (!_isWatched || !World::Get<IAdQuality>().IsBlocked(_format, _adUnitId)) return true;
    Reload();
    return false;
}

void FullscreenAdUnit::Show(std::string_view placement, Callback closed) {
    _placement = placement;
    _closed = std::move(closed);
    // Keeps Fetch from loading while a rewarded ad is on screen; Reload clears it.
    _isShowingRewarded = IsRewardedFormat();
    _hasRewarded = false;
    _isFetched = false;
    OrbennaManager::SendAdEvent(EventName("start"), placement, placement, false);
    Mediation().Show(_format, _adUnitId, placement);
}

void FullscreenAdUnit::Reload() {
    _isFetching = false;
    _isFetched = false;
    _isShowingRewarded = false;
    StartFetching();
}

void FullscreenAdUnit::StartFetching() {
    if (!_adUnitId.empty()) StartRoutine(*this, FetchDelay());
}

Routine FullscreenAdUnit::FetchDelay() {
    while (!_isFetched) {
        // The first pass waits 0 seconds. After one attempt the wait is 5, after two 10, and after
        // seven 35, where this test stops changing it. The count grows only with a real load, so
        // passes during a slow one do not lengthen the wait.
        if (_fetchDelay < timeBetweenFetch) _fetchDelay = static_cast<float>(_fetchCount) * DELAY_PER_FETCH;
        co_await RealSeconds(_fetchDelay);
        Fetch();
    }
}

void FullscreenAdUnit::Fetch() {
    // The routine keeps coming back while a load is under way, and this lets only one run at a
    // time.
    if (_isFetched || _isFetching || _isShowingRewarded) return;
    _isFetching = true;
    ++_fetchCount;
    OrbennaManager::SendAdEvent(EventName("fetch"), "", "", true);
    Mediation().Load(_format, _adUnitId);
}

void FullscreenAdUnit::OnLoaded(const AdInfo& ad) {
    _isFetching = false;
    _isFetched = true;
    // The next round of attempts starts again without a wait, unless the wait has already reached
    // its limit.
    _fetchCount = 0;
    SendNetworkEvent(EventName("loaded"), "", ad, LoadedContext(ad));
    SendWaterfallInfo("waterfall_info_" + EventName("loaded"), ad.waterfall);
}

void FullscreenAdUnit::OnLoadFailed(const AdErrorInfo& error) {
    _isFetching = false;
    _isFetched = false;
    OrbennaManager::SendAdEvent(EventName("not_loaded"), "", FailureContext(_format, error), false);
    SendWaterfallInfo("waterfall_info_" + EventName("not_loaded"), error.waterfall);
    _placement.clear();
}

void FullscreenAdUnit::OnDisplayFailed() {
    // The caller gets its answer before the next load begins, and a failed display never counts as
    // rewarded.
    CallBack(false);
    Reload();
}

void FullscreenAdUnit::OnShown(const AdInfo& ad) {
    // Stays false for an interstitial, so its `closed` callback receives false even after a normal
    // showing.
    _hasRewarded = IsRewardedFormat();
    SendNetworkEvent(EventName("shown"), _placement, ad, _placement);
}

void FullscreenAdUnit::OnRevenuePaid(const AdInfo& ad) {
    SendNetworkEvent(EventName("paid"), _placement, ad, ShownContext(ad, _placement));
    SendAdInfoAdjust(ad);
}

void FullscreenAdUnit::OnClicked(const AdInfo& ad) {
    SendNetworkEvent(EventName("clicked"), "", ad, ShownContext(ad, _placement));
}

void FullscreenAdUnit::OnHidden(const AdInfo& ad) {
    // Reports the reward noted by OnShown, so a rewarded ad closed early gives false. Reload comes
    // last because it resets the flags for the next ad.
    CallBack(_hasRewarded);
    SendNetworkEvent(EventName("closed"), "", ad, ShownContext(ad, _placement));
    Reload();
}

// Guarded, so that a fault in the game's callback does not cost the next ad.
void FullscreenAdUnit::CallBack(bool isRewarded) {
    // Emptied before the call, so that a second callback for the same ad finds nothing to run, and
    // a new `closed` set from inside the callback is kept.
    if (const Callback closed = std::exchange(_closed, {})) Guarded([&] { closed(isRewarded); });
}

}
