#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Json.h"
#include "Orbenna/RemoteGameConfig.h"

// The records of the remote configuration. Their fields are named as the server spells its keys.
//
// They are read leniently: keys match in any case, unknown ones are ignored, a missing or null one keeps its default,
// and numbers and switches may come in quotes.

namespace OrbennaSpace {

/// The ids of outside services, level-end reporting and the cloud service.
struct OrbennaGameSettings {
    std::string facebook_id;
    std::string facebook_name;
    std::string facebook_client_token;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;
    std::string adjust_id;
    std::string adjust_level_end_token;
    int adjust_level_end = -1;
    std::vector<std::string> adjust_level_end_tokens;  // each "level:token"
    int firebase_level_end = -1;
    int notification_level_show = 0;
    std::string live_version;
    std::string skelvarn_schema;
    std::string skelvarn_host;
    std::string skelvarn_port;
    std::string skelvarn_key;

    void DescribeKeys(Engine::Fields& key);
};

/// The SDK's switches.
struct OrbennaGameInternals {
    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool firebase_ads_events_enabled = true;
    bool use_banner_version_settings = false;
    bool appharbr_enabled = false;
    bool events_disable_all = false;
    bool events_disable_custom = false;
    bool use_appharbr_version_settings = false;

    void DescribeKeys(Engine::Fields& key);
};

/// Replacements for the times of `OrbennaAdsConfig`; an absent one keeps the time in force.
struct IAdsTimeSettings {
    std::optional<int> after_first_start;
    std::optional<int> after_start;
    std::optional<int> after_rewarded;
    std::optional<int> between_interstitial;

    void DescribeKeys(Engine::Fields& key);
};

/// The ad times for a group of countries.
struct CountryTier : IAdsTimeSettings {
    std::string id;
    std::vector<std::string> countries;

    void DescribeKeys(Engine::Fields& key);
};

/// The ad times and switches for the players of a campaign.
struct TimeData : IAdsTimeSettings {
    std::optional<bool> disabel_interstitial;
    std::optional<bool> disabel_banner;

    void DescribeKeys(Engine::Fields& key);
};

struct Campaign {
    Engine::Json TimeData;  // from a keyword of campaign names to a list of `TimeData`

    void DescribeKeys(Engine::Fields& key);
};

struct AdsAdditionalSettings {
    std::vector<CountryTier> countries;
    std::vector<Campaign> campaigns;

    void DescribeKeys(Engine::Fields& key);
};

/// The pacing of interstitials, in seconds of game time.
struct OrbennaAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    std::vector<int> between_interstitial_array;  // the waits after the first, the second ... interstitial
    int after_rewarded = 45;
    int after_first_start = 0;  // above 0, replaces `after_start` on a new install
    AdsAdditionalSettings additional_time_settings;
    bool test_ads = false;
    bool disabel_interstitial = false;
    bool disabel_banner = false;

    void DescribeKeys(Engine::Fields& key);
};

/// The bidder's slots, the mediation's ad units and the ad-quality switches.
struct OrbennaAdsInternals {
    std::string amazon_app_id;
    std::string amazon_banner_id;
    std::string amazon_banner_tablet_id;
    std::string amazon_interstital_id;
    std::string amazon_rewarded_id;
    int appharbr_inter_ad_time_limit = 30;  // seconds
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
    bool appharbr_enabled = false;
    bool appharbr_interstitial_watch = false;
    bool appharbr_rewarded_watch = false;
    bool appharbr_banner_watch = false;
    bool banner_enabled = true;

    void DescribeKeys(Engine::Fields& key);
};

/// Switches one placement: any status but "on" refuses it.
struct OrbennaAdsPlacments {
    std::string placement;
    std::string status;
    std::string type;

    void DescribeKeys(Engine::Fields& key);
};

/// One text in every language, under its `code`.
struct LocalizationData {
    std::string code;
    std::string ar;
    std::string de;
    std::string en;
    std::string fr;
    std::string hi;
    std::string it;
    std::string jp;
    std::string ko;
    std::string pt;
    std::string ru;
    std::string sp;
    std::string tr;
    std::string zh;

    void DescribeKeys(Engine::Fields& key);
};

/// The whole document.
struct OrbennaRemoteJSONConfig {
    RemoteGameConfig game_config;
    OrbennaGameSettings game_settings;
    OrbennaGameInternals internals;
    OrbennaAdsConfig ad_config;
    OrbennaAdsInternals ad_internals;
    std::vector<OrbennaAdsPlacments> ads_placements;
    std::vector<LocalizationData> localization;
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    std::string gdpr;  // "True" or "False"

    void DescribeKeys(Engine::Fields& key);
};

/// The server's first answer, which says where the document is.
struct RemoteConfigResponse {
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string country_code;
    std::string url;

    void DescribeKeys(Engine::Fields& key);
};

// These throw `Engine::DataError`.
OrbennaRemoteJSONConfig ParseDocument(std::string_view text);
RemoteConfigResponse ParseVersionAnswer(std::string_view text);
/// `list` is a JSON list, or a text that holds one.
std::vector<TimeData> ReadTimeData(const Engine::Json& list);

}
