/*
 * Names the preference entries in which the SDK keeps its counters, install data, attribution and
 * ad state between runs. Readers and writers share these constants, so a changed value cuts
 * existing installs off from what they have stored under the old one.
 */
#pragma once

#include <string_view>

/// The SDK's keys in the preferences.
namespace OrbennaSpace::OrbennaKeys {

// Raised by one at each start-up and sent as the session number with "game_start".
inline constexpr std::string_view ORBENNA_GAME_START_COUNT = "orbenna_game_start_count";
inline constexpr std::string_view FirstGameInstallVersionKey = "orbenna_init_app_version";
inline constexpr std::string_view FirstGameInstallTimeKey = "orbenna_init_install_time";
// Start-up moves the values of the two legacy keys to the two above and deletes these, so they
// matter only for installs that still hold them.
inline constexpr std::string_view LEGACY_INSTALL_VERSION = "first_game_install_version";
inline constexpr std::string_view LEGACY_INSTALL_TIME = "first_game_install_time";

// Filled from the device's identifier at start-up, but only while it is empty.
inline constexpr std::string_view DEVICE_ID = "orbenna_deviceId";
inline constexpr std::string_view SOURCE = "orbenna_source";
inline constexpr std::string_view CAMPAIGN = "orbenna_campaign";
inline constexpr std::string_view CREATIVE = "orbenna_creative";
inline constexpr std::string_view TRACKER = "orbenna_tracker";
inline constexpr std::string_view EXTERNAL_DEVICE_ID = "orbenna_externalDeviceId";
inline constexpr std::string_view SOURCE_APP_ID = "orbenna_sourceAppId";
inline constexpr std::string_view OFFLINE_TIME = "orbenna_offlineTime";
inline constexpr std::string_view LEVEL = "orbenna_level";
inline constexpr std::string_view STAGE = "orbenna_stage";
inline constexpr std::string_view TRACKING_POPUP_SHOWN = "orbenna_trackingPopupShown";
inline constexpr std::string_view REGISTERED_SKAD = "orbenna_registeredSKAD";
inline constexpr std::string_view PLAY_TIME = "orbenna_play_time";

/// 1 once the ads' start phase has ended for the first time on this install.
inline constexpr std::string_view FIRST_INSTALLATION = "firstInstallation";
inline constexpr std::string_view WATCHED_REWARDED = "WATCHED_REWARDED_AD_COUNTER";
inline constexpr std::string_view WATCHED_INTERSTITIAL = "WATCHED_INTERSTITIAL_AD_COUNTER";
inline constexpr std::string_view GDPR_CONSENT = "GDPRConsent";

}
