#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Orbenna/RemoteDocument.h"

namespace Engine {
struct HttpResponse;
}

namespace OrbennaSpace {

/// The attribution event to report when a level is completed.
struct AdjustLevelEndTokens {
    int endLevel = 0;
    std::string endToken;
};

/// The configuration in force. At each start it is first the stored copy (or the packaged one, or the defaults) and
/// then, if both of its requests succeed, the server's document. A failure at any step leaves what was there.
class OrbennaRemoteConfig final : public Engine::Object {
public:
    OrbennaGameSettings gameSettings;
    OrbennaGameInternals gameInternalSettings;
    OrbennaAdsConfig adsConfig;
    OrbennaAdsInternals adsInternalSettings;
    std::vector<OrbennaAdsPlacments> adsPlacmentSettings;

    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string countryCode;
    /// The country tier or campaign keyword that last changed the ad times.
    std::string statusOfAdsTimeConfig = "default";
    bool initialized = false;
    /// How long each of the two requests may take on the wall clock before it is given up as failed, in seconds.
    /// Without a limit a server that takes the connection and never answers keeps the SDK from starting.
    float versionRequestLimit = 60;
    float documentRequestLimit = 60;

    static OrbennaRemoteConfig& Get();

    /// Sets `initialized` when it ends, whatever the outcome.
    Engine::Routine RemoteConfigRoutine();
    /// Applies every keyword that `campaign` contains, in the document's order.
    void UpdateCampaignTimeSettings(const AdsAdditionalSettings& settings, std::string_view campaign);

    const std::vector<AdjustLevelEndTokens>& GetParsedTokens() const { return parsedEndTokens; }
    static std::string GetRemoteConfigUrl();
    static bool IsWebRequestError(const Engine::HttpResponse& response);
    bool IsGdprEnabled() const { return gameInternalSettings.gdpr_enabled; }
    bool IsGdprForEurope() const { return gdpr; }
    bool IsNotUserConsentSet() const { return IsGdprEnabled() && IsGdprForEurope(); }

private:
    void LoadLocalGameConfig();
    Engine::Routine FetchFromServer();
    void Apply(const OrbennaRemoteJSONConfig& document);
    void ApplyFromServer(const OrbennaRemoteJSONConfig& document, const RemoteConfigResponse& answer);
    void UpdateCountryTimeSettings(const AdsAdditionalSettings& settings, std::string_view playerCountry);
    void AdsAdditonalTimeSettings(const IAdsTimeSettings& times);
    void ParseAdjustLevelEndTokens();

    std::vector<AdjustLevelEndTokens> parsedEndTokens;
};

}
