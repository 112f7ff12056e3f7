/*
 * Plays the part of an ad network with one slot of state per format. Loads are answered a frame
 * later through the format's events, and a loaded ad stays in its slot until `Show` takes it or
 * another load replaces it. Full-screen ads run in `Play`, one at a time across the formats, while
 * a banner has its own endless routine that loads, shows and refreshes it. Both put a `TestAdView`
 * on screen and follow what happens to it.
 */
#include "Platform/Desktop/TestAds/TestAdNetwork.h"

#include "Engine/Core/Interruption.h"
#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Platform/Desktop/Journal.h"
#include "Platform/Desktop/StandIn.h"
#include "Platform/Desktop/TestAds/TestAdView.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr const char* NETWORK_NAME = "Test Network";
constexpr int LATENCY_MILLIS = 16;
constexpr float TABLET_WIDTH_INCHES = 3.75f;

struct FormatFacts {
    const char* name;
    const char* prefab;
    double revenue;  // US dollars
};

// Indexed by the value of `AdFormat`, so the rows must stay in the order of that enum.
constexpr FormatFacts FORMATS[AD_FORMAT_COUNT] = {
    {"INTER", "Prefabs/TestAds/Interstitial.json", 0.004},
    {"REWARDED", "Prefabs/TestAds/Rewarded.json", 0.012},
    {"BANNER", "Prefabs/TestAds/Banner.json", 0.0002},
    {"APPOPEN", "Prefabs/TestAds/AppOpen.json", 0.003},
};

const FormatFacts& FactsOf(AdFormat format) { return FORMATS[static_cast<std::size_t>(format)]; }

// Without an error the single entry counts as loaded; with one, it carries the error.
Waterfall WaterfallOf(std::optional<AdError> error) {
    const AdLoadState state = error ? AdLoadState::FailedToLoad : AdLoadState::AdLoaded;
    return {"Test Waterfall", LATENCY_MILLIS, {{NETWORK_NAME, state, LATENCY_MILLIS, std::move(error)}}};
}

AdInfo MakeAd(AdFormat format, const std::string& adUnitId) {
    return {.adUnitId = adUnitId,
            .adFormat = FactsOf(format).name,
            .networkName = NETWORK_NAME,
            .networkPlacement = "test_placement",
            .creativeId = "test_creative",
            .revenue = FactsOf(format).revenue,
            .waterfall = WaterfallOf({})};
}

AdErrorInfo MakeError(std::string_view adUnitId, AdErrorCode code, const std::string& text) {
    return {std::string(adUnitId), code, text, WaterfallOf(AdError{code, text})};
}

}

void TestAdNetwork::Initialize() {
    AnswerLater(*this, [this] {
        _isInitialized = true;
        SdkInitialized.Raise();
    });
}

void TestAdNetwork::ShowMediationDebugger() { Journal::Write("ShowMediationDebugger"); }

std::vector<MediatedNetwork> TestAdNetwork::AvailableNetworks() const { return {{NETWORK_NAME, "1.0.0.0", "1.0.0"}}; }

bool TestAdNetwork::IsTablet() const {
    const auto& screen = World::Get<Screen>();
    return static_cast<float>(std::min(screen.Width(), screen.Height())) / screen.Dpi() >= TABLET_WIDTH_INCHES;
}

void TestAdNetwork::SetLocalExtraParameter(AdFormat format, std::string_view, std::string_view key,
                                           std::string_view value) {
    UnitOf(format).extras[std::string(key)] = value;
}

void TestAdNetwork::Load(AdFormat format, std::string_view adUnitId) {
    // The id is copied because the caller's view may be gone by the next frame.
    AnswerLater(*this, [this, format, id = std::string(adUnitId)] { FinishLoad(format, id); });
}

// Drops the previous ad first, so a failed load leaves the slot empty. Ordered failures are used
// up before the unit is looked up: after `FailNextLoads(format, 2)`, even a listed unit fails
// twice.
void TestAdNetwork::FinishLoad(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format);
    unit.loaded.reset();
    if (unit.failingLoads > 0) {
        --unit.failingLoads;
        Events(format).LoadFailed.Raise(MakeError(adUnitId, AdErrorCode::NetworkError, "The load was made to fail"));
    } else if (!SettingLists("testAds.adUnits", adUnitId)) {
        Events(format).LoadFailed.Raise(MakeError(adUnitId, AdErrorCode::NoFill, "No fill"));
    } else {
        // Handlers get this local copy, which stays valid if one of them calls `Show` and empties
        // the slot. The slot is filled before the event, so `IsReady` already holds there.
        const AdInfo ad = MakeAd(format, adUnitId);
        unit.loaded = ad;
        Events(format).Loaded.Raise(ad);
    }
}

bool TestAdNetwork::IsReady(AdFormat format, std::string_view adUnitId) const {
    const std::optional<AdInfo>& ad = _units[static_cast<std::size_t>(format)].loaded;
    return ad && ad->adUnitId == adUnitId;
}

// Takes the ad out of its slot whether or not it can be shown, so another load is needed after a
// failure too. Readiness must therefore be read before the exchange. A ready ad that is refused
// reports `AdDisplayFailed`, and a missing one `AdNotReady`.
void TestAdNetwork::Show(AdFormat format, std::string_view adUnitId, std::string_view placement) {
    const bool isReady = IsReady(format, adUnitId);
    Unit& unit = UnitOf(format);
    std::optional<AdInfo> ad = std::exchange(unit.loaded, {});
    // The exchange stands first so that an ordered failure is used up even when another reason
    // applies as well.
    if (std::exchange(unit.failsDisplay, false) || !isReady || _isPlaying) {
        const AdErrorCode code = isReady ? AdErrorCode::AdDisplayFailed : AdErrorCode::AdNotReady;
        const AdErrorInfo error = MakeError(adUnitId, code, "The ad cannot be shown");
        return AnswerLater(*this, [this, format, error] { Events(format).DisplayFailed.Raise(error); });
    }
    ad->placement = placement;
    StartRoutine(*this, Play(format, std::move(*ad)));
}

// Runs one full-screen ad from opening to `Hidden`. The view's reference turns null once the view
// is destroyed, which is how the routine learns that the ad was closed.
Routine TestAdNetwork::Play(AdFormat format, AdInfo ad) {
    AdEvents& events = Events(format);
    const Ref<TestAdView> view = UnitOf(format).view = TestAdView::Open(FactsOf(format).prefab);
    view->Clicked.Add(this, [&events, ad] { events.Clicked.Raise(ad); });
    // Set before the wait, so that a `Show` during that frame is refused.
    _isPlaying = true;
    co_await NextFrame();

    Interruption::SetActive(true);
    events.Displayed.Raise(ad);
    events.RevenuePaid.Raise(ad);

    // Ends when the countdown is over or the ad is closed. If it was closed early, `view` is null
    // and no reward is given; otherwise the reward comes while the ad is still open, ahead of
    // `Hidden`.
    co_await Until([view] { return !view || view->IsWatched(); });
    if (view && format == AdFormat::Rewarded) events.RewardReceived.Raise(ad);
    co_await Until([view] { return !view; });

    Interruption::SetActive(false);
    // Cleared before `Hidden` is raised, so that a handler can show the next ad at once.
    _isPlaying = false;
    events.Hidden.Raise(ad);
}

void TestAdNetwork::CreateBanner(std::string_view adUnitId, BannerPosition) {
    StartRoutine(*this, RunBanner(std::string(adUnitId)));
}

// Loads a banner, waits until it is visible, reports its revenue and then waits for the next
// refresh. A hidden banner with an ad stays at the first wait and loads no other, while a failed
// load goes straight on to the refresh wait.
Routine TestAdNetwork::RunBanner(std::string adUnitId) {
    const Unit& unit = UnitOf(AdFormat::Banner);
    co_await NextFrame();
    while (true) {
        FinishLoad(AdFormat::Banner, adUnitId);
        UpdateBannerView();
        if (unit.loaded) {
            // An ad earns, and grows old, only once it is seen.
            co_await Until([this] { return _isBannerVisible; });
            co_await NextFrame();
            Events(AdFormat::Banner).RevenuePaid.Raise(*unit.loaded);
        }
        co_await RealSeconds(BANNER_REFRESH_SECONDS);
        // Switching refresh off does not stop the 30 seconds: off at second 10 and on again at
        // second 50, the next load comes at about second 50.
        co_await Until([this] { return _isBannerRefreshing; });
    }
}

void TestAdNetwork::SetBannerVisible(std::string_view adUnitId, bool isVisible) {
    _isBannerVisible = isVisible;
    UpdateBannerView();
    // An ad that loaded out of sight is announced again, so that whatever stood in for it can go.
    if (!isVisible || !IsReady(AdFormat::Banner, adUnitId)) return;
    AnswerLater(*this, [this] {
        // Looked up again a frame later, since the ad may have gone or been replaced by then.
        if (const std::optional<AdInfo> ad = UnitOf(AdFormat::Banner).loaded)
            Events(AdFormat::Banner).Loaded.Raise(*ad);
    });
}

void TestAdNetwork::SetBannerBackgroundColor(std::string_view, Color color) {
    _bannerBackground = color;
    UpdateBannerView();
}

// Brings the view in line with the state: it is open only while the banner is visible and loaded.
// It can be called after any change, and a refresh that succeeds keeps the open view.
void TestAdNetwork::UpdateBannerView() {
    Unit& unit = UnitOf(AdFormat::Banner);
    if (!_isBannerVisible || !unit.loaded) {
        if (const Ref<TestAdView> view = std::exchange(unit.view, nullptr)) view->Close();
        return;
    }
    if (!unit.view) {
        unit.view = TestAdView::Open(FactsOf(AdFormat::Banner).prefab);
        unit.view->Clicked.Add(this, [this, ad = *unit.loaded] { Events(AdFormat::Banner).Clicked.Raise(ad); });
    }
    unit.view->SetBackgroundColor(_bannerBackground);
}

bool TestAdNetwork::IsUserUnderGdpr() const { return Setting("testAds.underGdpr").AsBool(); }

void TestAdNetwork::ShowConsentFlowForExistingUser(Action completed) {
    Journal::Write("ShowConsentFlowForExistingUser");
    AnswerLater(*this, std::move(completed));
}

void TestAdNetwork::SetHasUserConsent(bool hasConsent) {
    Journal::Write("SetHasUserConsent", {{"consent", hasConsent}});
}

}
