/*
 * Runs the app-open ads from start-up to the later shows. OnStart starts InitRoutine, which reads
 * the settings, subscribes to the mediation's events and then starts WaitAndShowAppOpenAd for the
 * ad at the start; GuardColdStart runs beside the waits and ends that attempt when one takes too
 * long. From then on events drive the component: a failed load is retried, a closed ad is followed
 * by a new load, and a return to the application or a closed interstitial may lead to
 * TryShowAppOpenAd. ModuleState records that the start is settled.
 */
#include "OrbennaExternals/AppOpenAds/AppOpenAds.h"

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Orbenna/Ads/AdReports.h"
#include "Orbenna/Ads/HouseAds.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/SdkTimings.h"
#include "OrbennaExternals/ExternalModule.h"

namespace Kestrune::OrbennaExternals::AppOpenAds {

using namespace Engine;
using namespace OrbennaSpace;
using namespace Platform;

namespace {

constexpr int COLD_START_ATTEMPTS = 3;
// Caps the wait before a retry at 2^6 = 64 seconds.
constexpr int MAX_RETRY_EXPONENT = 6;

// Kept in the World rather than in the component, so the static AppOpenAdShownOrSkipped needs no
// instance.
struct ModuleState final : Object {
    bool isShownOrSkipped = false;
};

void MarkShownOrSkipped() { World::Get<ModuleState>().isShownOrSkipped = true; }

IAdMediation& Mediation() { return World::Get<IAdMediation>(); }

// The blanks that begin some of these values are part of the format that the back end reads.

std::string AdMembers(AdInfo ad) {
    // `ad` is a copy, so the blank does not reach the caller's AdInfo.
    ad.adUnitId.insert(0, " ");
    return AdReports::AdMembers(ad, "placement");
}

std::string LoadedContext(const AdInfo& ad) {
    // The format opens the object but does not close it: the closing brace has to come from
    // AdMembers, which therefore stands last.
    return fmt::format(R"({{"waterfall_info_name": " {}", "waterfall_info_latency": "{}", {})",
                       Json::Escape(ad.waterfall.name), ad.waterfall.latencyMillis, AdMembers(ad));
}

std::string ShownContext(const AdInfo& ad, std::string_view placement) {
    return fmt::format(R"({{"placement": " {}", {})", Json::Escape(placement), AdMembers(ad));
}

std::string FailureContext(const AdErrorInfo& error) {
    return fmt::format(R"({{"error_info": "{}", "waterfall_info_name": " {}", "waterfall_info_latency": "{}" }})",
                       Json::Escape(error.text), Json::Escape(error.waterfall.name), error.waterfall.latencyMillis);
}

}

void AppOpenAdsData::Describe(Fields& field) {
    field("enabled", enabled);
    field("adUnitId", adUnitId);
    field("onPauseEnabled", onPauseEnabled);
    field("onPauseDelay", onPauseDelay);
    field("afterInterstitial", afterInterstitial);
}

void AppOpenAds::Initialize() {
    SceneObject& object = CreateObject("[AppOpenAds]");
    object.AddComponent<AppOpenAds>();
    KeepAcrossScenes(object);
}

bool AppOpenAds::AppOpenAdShownOrSkipped() { return World::Get<ModuleState>().isShownOrSkipped; }

void AppOpenAds::OnStart() {
    World::Get<Application>().PauseChanged.Add(this, &AppOpenAds::OnApplicationPause);
    initRoutine = StartRoutine(InitRoutine());
}

Routine AppOpenAds::InitRoutine() {
    // The state is read as well as the event, so a mediation that came up before this routine is
    // not missed.
    adsSdkInitialized = Mediation().IsInitialized();
    Mediation().SdkInitialized.Add(this, [this] { adsSdkInitialized = true; });
    // This guard may run out while WaitForSdk goes on. The routine still continues afterwards, so
    // the settings are read for the later shows.
    StartRoutine(GuardColdStart(OrbennaManager::initialized, COLD_START_ATTEMPTS));
    co_await WaitForSdk();

    const auto data = ReadRemoteRecord<AppOpenAdsData>(OrbennaManager::remoteConfig().AppOpenAdsData);
    if (!data) co_return;
    appOpenAdsEnabled = data->enabled;
    appOpenAdUnits = data->adUnitId;
    appOpenAdsOnPauseEnabled = data->onPauseEnabled;
    // A delay of -5 becomes 0, and 100000 becomes 3600.
    appOpenAdsOnPauseDelay = SdkTimings::BoundedWait(data->onPauseDelay, SdkTimings::LONGEST_PACE);
    appOpenAdsAfterInterstitial = data->afterInterstitial;
    // When switched off, the start counts as settled at once and no ad is loaded.
    if (!appOpenAdsEnabled) co_return MarkShownOrSkipped();

    InitAppOpen();
    const auto isMediationUp = [this] { return adsSdkInitialized; };
    StartRoutine(GuardColdStart(isMediationUp, COLD_START_ATTEMPTS));
    co_await Until(isMediationUp);
    waitAndShowAppOpenAd = StartRoutine(WaitAndShowAppOpenAd());
}

void AppOpenAds::InitAppOpen() {
    AdEvents& own = Mediation().Events(AdFormat::AppOpen);
    own.Loaded.Add(this, &AppOpenAds::OnLoaded);
    own.LoadFailed.Add(this, &AppOpenAds::OnLoadFailed);
    own.Displayed.Add(this, &AppOpenAds::OnDisplayed);
    own.Hidden.Add(this, &AppOpenAds::OnHidden);
    own.RevenuePaid.Add(this, &AppOpenAds::OnRevenuePaid);

    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        // Paid revenue is taken as the sign that such an ad is on screen.
        Mediation().Events(format).RevenuePaid.Add(this, [this] { appOpenAdsCanShow = false; });
        Mediation().Events(format).Hidden.Add(this, [this] { appOpenAdsCanShow = true; });
    }
    // Added after the handler that sets appOpenAdsCanShow, because TryShowAppOpenAd refuses while
    // that is false.
    Mediation().Events(AdFormat::Interstitial).Hidden.Add(this, [this] {
        if (appOpenAdsAfterInterstitial) TryShowAppOpenAd("after_interstitial");
    });
}

Routine AppOpenAds::WaitAndShowAppOpenAd() {
    // Loads before the check, so that an ad can be ready for later returns even when the one at
    // the start was given up.
    FetchAppOpenAd();
    if (AppOpenAdShownOrSkipped()) co_return;
    const auto isLoaded = [this] { return appOpenAdLoaded; };
    StartRoutine(GuardColdStart(isLoaded, COLD_START_ATTEMPTS));
    co_await Until(isLoaded);
    TryShowAppOpenAd("app_start");
    // Marked even when the show was refused, since the start gets a single try.
    MarkShownOrSkipped();
}

Routine AppOpenAds::GuardColdStart(std::function<bool()> condition, int attempts) {
    // With 3 attempts it looks at about 0, 1 and 2 seconds, and gives up at 3 without another
    // look.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (condition()) co_return;
        co_await RealSeconds(1);
    }
    // Ends the wait but not the load, so an ad that arrives late can still serve a return.
    waitAndShowAppOpenAd.Stop();
    MarkShownOrSkipped();
}

void AppOpenAds::FetchAppOpenAd() {
    Mediation().Load(AdFormat::AppOpen, appOpenAdUnits);
    OrbennaManager::SendAdEvent("appopen_fetch", "", "", true);
}

Routine AppOpenAds::FetchAppOpenAdRoutine(float delay) {
    co_await RealSeconds(delay);
    FetchAppOpenAd();
}

bool AppOpenAds::TryShowAppOpenAd(std::string_view placement) {
    if (IsAnotherAdOnScreen() || !Mediation().IsReady(AdFormat::AppOpen, appOpenAdUnits)) return false;
    // Stored before Show, because OnDisplayed, OnHidden and OnRevenuePaid report it.
    appopen_placement = placement;
    OrbennaManager::SendAdEvent("appopen_start", placement, placement, false);
    Mediation().Show(AdFormat::AppOpen, appOpenAdUnits);
    return true;
}

// A store link in a house ad leaves the application too, and comes back while that ad is still on screen.
bool AppOpenAds::IsAnotherAdOnScreen() const { return !appOpenAdsCanShow || HouseAds().IsFullscreenAdShowing(); }

void AppOpenAds::OnApplicationPause(bool isPaused) {
    if (isPaused || !adsSdkInitialized || !appOpenAdsEnabled || !appOpenAdsOnPauseEnabled || IsAnotherAdOnScreen())
        return;
    if (Time::GameTime() <= appOpenAdsOnPauseNextTime) return;
    // With a delay of 30, a return at 100 lets the next one through after 130. The time moves
    // before the attempt, so a return that finds no ad ready starts the delay too.
    appOpenAdsOnPauseNextTime = Time::GameTime() + appOpenAdsOnPauseDelay;
    TryShowAppOpenAd("app_pause");
}

void AppOpenAds::OnLoaded(const AdInfo& ad) {
    AdReports::SendNetworkEvent("appopen_loaded", "", ad, LoadedContext(ad));
    SendWaterfallInfo("waterfall_info_appopen_loaded", ad);
    appOpenRetryAttempt = 0;
    appOpenAdLoaded = true;
}

void AppOpenAds::OnLoadFailed(const AdErrorInfo& error) {
    OrbennaManager::SendAdEvent("appopen_not_loaded", "", FailureContext(error), false);
    SendWaterfallErrorInfo("waterfall_info_appopen_not_loaded", error);
    appopen_placement.clear();
    ++appOpenRetryAttempt;
    // The count was raised above, so the waits are 2, 4, 8 ... seconds after the first, second,
    // third ... failure, and 64 from the sixth on.
    StartRoutine(FetchAppOpenAdRoutine(std::ldexp(1.0f, std::min(MAX_RETRY_EXPONENT, appOpenRetryAttempt))));
    appOpenAdLoaded = false;
}

void AppOpenAds::OnDisplayed(const AdInfo& ad) {
    AdReports::SendNetworkEvent("appopen_shown", appopen_placement, ad, appopen_placement);
}

void AppOpenAds::OnHidden(const AdInfo& ad) {
    AdReports::SendNetworkEvent("appopen_closed", "", ad, ShownContext(ad, appopen_placement));
    // The ad just closed is used up, so the next load starts at once.
    FetchAppOpenAd();
}

void AppOpenAds::OnRevenuePaid(const AdInfo& ad) {
    AdReports::SendNetworkEvent("appopen_paid", appopen_placement, ad, ShownContext(ad, appopen_placement));
    SendAdInfoAdjust(ad);
}

void AppOpenAds::SendAdInfoAdjust(const AdInfo& ad) { AdReports::TrackRevenue(ad); }

void AppOpenAds::SendWaterfallInfo(std::string_view eventName, const AdInfo& ad) {
    AdReports::SendWaterfallInfo(eventName, ad.waterfall);
}

// A failed load carries a waterfall too, so it goes out through the same report as a successful
// one.
void AppOpenAds::SendWaterfallErrorInfo(std::string_view eventName, const AdErrorInfo& error) {
    AdReports::SendWaterfallInfo(eventName, error.waterfall);
}

void AppOpenAds::SendNetworkSdkInfo() { AdReports::SendNetworkSdkInfo(); }

}
