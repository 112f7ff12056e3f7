/*
 * Builds the configuration in force from a local copy and then from the server, and adjusts the ad
 * times to the player's country or campaign. RemoteConfigRoutine applies the local document first,
 * then asks for a small version answer that names the full document, and fetches that. Both
 * sources go through Apply, and the server path then lays the version answer and the country's
 * times on top. A document is stored for the next start only after it has been parsed and applied.
 * Expected failures are logged and end the step early, leaving the values already in force.
 */
#include "Orbenna/OrbennaRemoteConfig.h"

#include <charconv>

#include "Engine/Core/Application.h"
#include "Engine/Core/Files.h"
#include "Engine/Data/Assets.h"
#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "Orbenna/OrbennaConfig.h"
#include "Orbenna/OrbennaLocalization.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaServerManager.h"
#include "Orbenna/SdkText.h"

namespace OrbennaSpace {

using namespace Engine;

namespace {

/// Named after the build's own version, so that an update never reads an older version's copy.
std::string ConfigName() {
    // For game id "g1" and version "1.2" this gives "GameConfig_g1_1.2". The packaged copy has the
    // same name plus ".json".
    return fmt::format("GameConfig_{}_{}", OrbennaConfig::gameId(), World::Get<Application>().Version());
}

std::string ReadStoredCopy() {
    try {
        if (std::optional<std::string> text = Files::Read(World::Settings().dataFolder / ConfigName())) return *text;
        Log::Info("Local GameConfig for version {} not found", World::Get<Application>().Version());
    } catch (const std::exception& error) {
        Log::Error("LoadLocalGameConfig exception: {}", error.what());
    }
    // A missing file and a failed read both end as empty text, which makes the caller turn to the
    // packaged copy.
    return "";
}

std::string ReadPackagedCopy() {
    // An exception here is not caught locally; it reaches the handler in LoadLocalGameConfig, and
    // no document is applied.
    if (std::optional<std::string> text = Files::Read(Assets::FullPath("Resources/" + ConfigName() + ".json")))
        return *text;
    Log::Info("Embedded GameConfig for version {} not found", World::Get<Application>().Version());
    return "";
}

void EmbedConfig(std::string_view text) {
    try {
        Files::Replace(World::Settings().dataFolder / ConfigName(), text);
    } catch (const std::exception& error) {
        Log::Error("Save exception: {}", error.what());
    }
}

/// The record in the answer to the `step`th request, or none with the reason logged.
template <class Record>
std::optional<Record> ReadAnswer(std::string_view step, std::string_view url, const HttpResponse& response,
                                 Record (*parse)(std::string_view)) {
    // Starts with the transport's error and is replaced by the parser's message if the body is
    // malformed. If it stays empty, nothing is logged here and the caller's own message is the
    // only trace.
    std::string problem = response.error;
    try {
        if (response.IsSuccess() && !response.body.empty()) return parse(response.body);
    } catch (const DataError& error) {
        problem = error.what();
    }
    if (!problem.empty())
        Log::Error("[REMOTECONFIG] {} remote config error: Error while fetching remote config from {}: {}", step, url,
                   problem);
    return std::nullopt;
}

void LogIfGivenUp(std::string_view request, const HttpResponse& response, float limit) {
    if (response.isTimedOut)
        Log::Error("[REMOTECONFIG] Gave up the {} request after {} s without a whole answer", request, limit);
}

std::optional<int> ParseInteger(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: " 12 " gives 12, while "12a", "+5", empty
    // text and an overflowing number give none.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}

OrbennaRemoteConfig& OrbennaRemoteConfig::Get() { return World::Get<OrbennaRemoteConfig>(); }

Routine OrbennaRemoteConfig::RemoteConfigRoutine() {
    // Local values are applied before the first wait, so other code sees them while the requests
    // run. With the default limits, two slow requests can hold back `initialized` for almost 120
    // seconds.
    LoadLocalGameConfig();
    // An exception from the fetch would otherwise leave the routine before `initialized` is set.
    try {
        co_await FetchFromServer();
    } catch (const std::exception&) {
        LogCurrentException();
    }
    initialized = true;
}

void OrbennaRemoteConfig::LoadLocalGameConfig() {
    try {
        std::string text = ReadStoredCopy();
        // The packaged copy is tried only when the stored one is missing, unreadable or empty.
        // Parsing finishes before Apply starts, so malformed text changes no setting.
        if (text.empty()) text = ReadPackagedCopy();
        if (!text.empty()) Apply(ParseDocument(text));
    } catch (const std::exception& error) {
        Log::Error("LoadLocalGameConfig Resources exception: {}", error.what());
    }
}

Routine OrbennaRemoteConfig::FetchFromServer() {
    if (OrbennaConfig::serverUrl().empty()) {
        Log::Info("[REMOTECONFIG] No server is set: the local configuration holds.");
        co_return;
    }

    const std::string versionUrl = GetRemoteConfigUrl();
    const HttpResponse first = co_await HttpCall(
        {.url = versionUrl, .bearerToken = OrbennaConfig::appToken(), .timeoutSeconds = versionRequestLimit});
    LogIfGivenUp("version", first, versionRequestLimit);
    // The query identifies the device, so it stays out of the log.
    const auto answer = ReadAnswer("1st", versionUrl.substr(0, versionUrl.find('?')), first, ParseVersionAnswer);
    if (!answer) {
        Log::Error("Problem with getting 1st remote config.");
        co_return;
    }

    // A real server may give the document's full address; a folder of static files can give only its path.
    const std::string documentUrl = OrbennaServerManager::AddressOnServer(answer->url);
    // Unlike the version request, this one carries no bearer token.
    const HttpResponse second = co_await HttpCall({.url = documentUrl, .timeoutSeconds = documentRequestLimit});
    LogIfGivenUp("document", second, documentRequestLimit);
    const auto document = ReadAnswer("2nd", documentUrl, second, ParseDocument);
    if (!document) {
        Log::Error("Problem with getting 2nd remote config from URL: {}", documentUrl);
        co_return;
    }
    ApplyFromServer(*document, *answer);
    // The text is stored exactly as received, and last, so a failed write is logged without
    // undoing the configuration just applied.
    EmbedConfig(second.body);
}

std::string OrbennaRemoteConfig::GetRemoteConfigUrl() {
    using Http::PercentEncode;
    const OrbennaState& state = OrbennaManager::State();
    // The request id is drawn anew on each call, so the address is not meant to be compared or
    // cached. Text values are percent-encoded to keep characters such as "&" from splitting the
    // query.
    return fmt::format(
        "{}/configs/version/{}/{}?request_id={}&device_idfa={}&device_id={}&bundle_id={}&init_app_ver={}&init_ts={}"
        "&install_store={}",
        OrbennaConfig::serverUrl(), PercentEncode(OrbennaConfig::gameId()),
        PercentEncode(World::Get<Application>().Version()), Random::Range(100'000'000, 900'000'000),
        PercentEncode(state.deviceIDFA), PercentEncode(state.deviceId), PercentEncode(OrbennaConfig::bundleId()),
        PercentEncode(state.firstGameInstallAppVersion), state.firstGameInstallTime, PercentEncode(state.installStore));
}

bool OrbennaRemoteConfig::IsWebRequestError(const HttpResponse& response) { return !response.IsSuccess(); }

void OrbennaRemoteConfig::Apply(const OrbennaRemoteJSONConfig& document) {
    OrbennaLocalization::Get().Setup(document.localization);
    OrbennaManager::remoteConfig() = document.game_config;
    gameSettings = document.game_settings;
    gameInternalSettings = document.internals;
    adsConfig = document.ad_config;
    adsInternalSettings = document.ad_internals;
    adsPlacmentSettings = document.ads_placements;
    debug = document.debug;
    mediation_debugger = document.mediation_debugger;
    gdpr = SdkText::EqualsIgnoringCase(document.gdpr, "True");
}

void OrbennaRemoteConfig::ApplyFromServer(const OrbennaRemoteJSONConfig& document, const RemoteConfigResponse& answer) {
    Apply(document);
    // Only the server path sets the version and country. The next three values replace those that
    // Apply took from the document, so these lines must follow it.
    version = document.version;
    debug = answer.debug;
    mediation_debugger = answer.mediation_debugger;
    gdpr = answer.gdpr;
    country = answer.country;
    countryCode = answer.country_code;
    // Must come after Apply, which replaces adsConfig and would erase the tier's times. The
    // settings passed in are part of adsConfig itself; only its plain time fields are written
    // while the list is walked.
    UpdateCountryTimeSettings(adsConfig.additional_time_settings, country);
    ParseAdjustLevelEndTokens();
}

void OrbennaRemoteConfig::UpdateCountryTimeSettings(const AdsAdditionalSettings& settings,
                                                    std::string_view playerCountry) {
    if (playerCountry.empty()) return;
    const auto isPlayers = [&](const std::string& listed) {
        return SdkText::EqualsIgnoringCase(listed, playerCountry);
    };
    // The first tier that lists the country wins, and later ones are ignored. If none does, the
    // document's times and the status stay.
    for (const CountryTier& tier : settings.countries) {
        if (std::ranges::none_of(tier.countries, isPlayers)) continue;
        AdsAdditonalTimeSettings(tier);
        statusOfAdsTimeConfig = tier.id;
        return;
    }
}

void OrbennaRemoteConfig::UpdateCampaignTimeSettings(const AdsAdditionalSettings& settings, std::string_view campaign) {
    if (campaign.empty()) return;
    for (const Campaign& entry : settings.campaigns) {
        for (const auto& [keyword, list] : entry.TimeData.AllMembers()) {
            if (!SdkText::ContainsIgnoringCase(campaign, keyword)) continue;
            // Later matches write over earlier ones. If "video" sets between_interstitial to 30
            // and a later "test" sets only after_start, the campaign "US_Video_Test" gets both
            // values and the status "test".
            for (const TimeData& times : ReadTimeData(list)) {
                AdsAdditonalTimeSettings(times);
                // These two flags are set here and not in the shared helper, so a country tier
                // leaves them alone.
                adsConfig.disabel_interstitial = times.disabel_interstitial.value_or(adsConfig.disabel_interstitial);
                adsConfig.disabel_banner = times.disabel_banner.value_or(adsConfig.disabel_banner);
            }
            statusOfAdsTimeConfig = keyword;
        }
    }
}

void OrbennaRemoteConfig::AdsAdditonalTimeSettings(const IAdsTimeSettings& times) {
    // A time that is absent keeps the current value, but a given 0 replaces it.
    adsConfig.after_first_start = times.after_first_start.value_or(adsConfig.after_first_start);
    adsConfig.after_start = times.after_start.value_or(adsConfig.after_start);
    adsConfig.after_rewarded = times.after_rewarded.value_or(adsConfig.after_rewarded);
    adsConfig.between_interstitial = times.between_interstitial.value_or(adsConfig.between_interstitial);
}

void OrbennaRemoteConfig::ParseAdjustLevelEndTokens() {
    for (const std::string_view entry : gameSettings.adjust_level_end_tokens) {
        // "12:abc" becomes level 12 with token "abc". Entries such as "12", "12:a:b" and "x:abc"
        // are skipped without a message. Spaces are trimmed around the level but kept in the
        // token.
        if (std::ranges::count(entry, ':') != 1) continue;
        const std::size_t colon = entry.find(':');
        if (const std::optional<int> level = ParseInteger(entry.substr(0, colon)))
            parsedEndTokens.push_back({*level, std::string(entry.substr(colon + 1))});
    }
}

}
