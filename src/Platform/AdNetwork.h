#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"

namespace Platform {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };
enum class AdLoadState { AdLoadNotAttempted, AdLoaded, FailedToLoad };
enum class AdErrorCode { Unspecified, NoFill, NetworkError, InvalidAdUnit, AdNotReady, AdDisplayFailed };
enum class BannerPosition { BottomCenter };

inline constexpr std::size_t AD_FORMAT_COUNT = 4;

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

/// What one mediated network answered to a load.
struct NetworkResponse {
    std::string networkName;
    AdLoadState loadState = AdLoadState::AdLoadNotAttempted;
    int latencyMillis = 0;
    std::optional<AdError> error{};
};

/// The networks that were asked for an ad, in order.
struct Waterfall {
    std::string name;
    int latencyMillis = 0;
    std::vector<NetworkResponse> responses;
};

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeId;
    std::string placement;
    double revenue = 0;  // US dollars
    Waterfall waterfall;
};

struct AdErrorInfo {
    std::string adUnitId;
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string text;
    Waterfall waterfall;
};

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

/// The callbacks of one format. A full-screen ad raises `Displayed`, `RevenuePaid`, perhaps `Clicked` and
/// `RewardReceived`, and last `Hidden`; or only `DisplayFailed`. None is raised from inside the call that causes it.
struct AdEvents {
    Engine::Event<const AdInfo&> Loaded;
    Engine::Event<const AdErrorInfo&> LoadFailed;
    Engine::Event<const AdErrorInfo&> DisplayFailed;
    Engine::Event<const AdInfo&> Displayed;
    Engine::Event<const AdInfo&> RevenuePaid;
    Engine::Event<const AdInfo&> Clicked;
    Engine::Event<const AdInfo&> RewardReceived;
    Engine::Event<const AdInfo&> Hidden;
};

/// The outside service that gets ads from many networks and shows them.
class IAdMediation {
public:
    Engine::Event<> SdkInitialized;

    virtual ~IAdMediation() = default;

    AdEvents& Events(AdFormat format) { return _events.at(static_cast<std::size_t>(format)); }

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual std::vector<MediatedNetwork> AvailableNetworks() const = 0;
    virtual bool IsTablet() const = 0;
    /// Passed on to the networks with the unit's next loads.
    virtual void SetLocalExtraParameter(AdFormat format, std::string_view adUnitId, std::string_view key,
                                        std::string_view value) = 0;

    // The full-screen formats.
    virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
    virtual void Show(AdFormat format, std::string_view adUnitId, std::string_view placement = {}) = 0;

    /// The banner loads and refreshes by itself from now on. It starts hidden.
    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void SetBannerVisible(std::string_view adUnitId, bool isVisible) = 0;
    virtual void SetBannerAutoRefresh(std::string_view adUnitId, bool isRefreshing) = 0;
    virtual void SetBannerBackgroundColor(std::string_view adUnitId, Engine::Color color) = 0;

    /// The user falls under the European consent rules.
    virtual bool IsUserUnderGdpr() const = 0;
    virtual void ShowConsentFlowForExistingUser(Engine::Action completed) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;

private:
    std::array<AdEvents, AD_FORMAT_COUNT> _events;
};

struct BidRequest {
    std::string slotId;
    int width = 0;  // density-independent pixels
    int height = 0;
    bool isVideo = false;
};

struct BidResult {
    bool isSuccess = false;
    std::string response{};
    std::string errorCode{};
    std::string errorMessage{};
};

/// A bidder that plugs into the mediation: its answer is attached to an ad unit before the unit loads.
class IAdBidding {
public:
    virtual ~IAdBidding() = default;

    virtual void Initialize(std::string_view appId) = 0;
    virtual void SetAdNetwork(IAdMediation& mediation) = 0;
    virtual void SetRichMediaVersions(const std::vector<std::string>& versions) = 0;
    virtual void UseCustomRichMediaPolicy() = 0;
    virtual void RequestBid(const BidRequest& request, std::function<void(const BidResult&)> answer) = 0;
};

struct AdQualityConfig {
    std::string apiKey;
    int interstitialTimeLimit = 0;  // seconds
};

/// Watches the mediation's ads and blocks the bad ones.
class IAdQuality {
public:
    /// With the error's text, empty when there is none.
    Engine::Event<std::string_view> InitializationCompleted;
    Engine::Event<AdFormat> AdBlocked;
    Engine::Event<AdFormat> AdAnalyzed;

    virtual ~IAdQuality() = default;

    virtual void Initialize(const AdQualityConfig& config, IAdMediation& mediation) = 0;
    /// `position` names where a banner sits.
    virtual void Watch(AdFormat format, std::string_view adUnitId, std::string_view position = {}) = 0;
    /// About the ad that the unit has loaded.
    virtual bool IsBlocked(AdFormat format, std::string_view adUnitId) const = 0;
};

}
