/*
 * Mirrors a fixed set of preferences in a JSON file and can fill them again from it. The
 * preferences are the working store: saving flushes them and then writes the file from what they
 * hold, while loading goes the other way only if the device id is gone. The struct is just the
 * carrier between the two, so a new setting has to be added to Describe, FromPreferences and
 * ToPreferences alike.
 */
#include "Orbenna/OrbennaSavedSettings.h"

#include "Engine/Core/Files.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "Orbenna/OrbennaKeys.h"

namespace OrbennaSpace {

using namespace Engine;
using namespace OrbennaKeys;

namespace {

std::filesystem::path SavePath() { return World::Settings().dataFolder / "OrbennaSettings.json"; }

}

void OrbennaSavedSettings::Describe(Fields& field) {
    // These names are the keys in the file, so renaming one cuts it off from the files of existing
    // installs.
    field("deviceId", deviceId);
    field("source", source);
    field("campaign", campaign);
    field("creative", creative);
    field("tracker", tracker);
    field("externalDeviceId", externalDeviceId);
    field("sourceAppId", sourceAppId);
    field("offlineTime", offlineTime);
    field("level", level);
    field("stage", stage);
    field("trackingPopupShown", trackingPopupShown);
    field("registeredSKAD", registeredSKAD);
}

OrbennaSavedSettings OrbennaSavedSettings::FromPreferences() {
    const auto& preferences = World::Get<Preferences>();
    return {.deviceId = preferences.GetString(DEVICE_ID),
            .source = preferences.GetString(SOURCE),
            .campaign = preferences.GetString(CAMPAIGN),
            .creative = preferences.GetString(CREATIVE),
            .tracker = preferences.GetString(TRACKER),
            .externalDeviceId = preferences.GetString(EXTERNAL_DEVICE_ID),
            .sourceAppId = preferences.GetString(SOURCE_APP_ID),
            .offlineTime = preferences.GetFloat(OFFLINE_TIME),
            .level = preferences.GetInt(LEVEL),
            .stage = preferences.GetInt(STAGE),
            .trackingPopupShown = preferences.GetInt(TRACKING_POPUP_SHOWN) == 1,
            .registeredSKAD = preferences.GetInt(REGISTERED_SKAD) == 1};
}

void OrbennaSavedSettings::ToPreferences() const {
    auto& preferences = World::Get<Preferences>();
    preferences.SetString(DEVICE_ID, deviceId);
    preferences.SetString(SOURCE, source);
    preferences.SetString(CAMPAIGN, campaign);
    preferences.SetString(CREATIVE, creative);
    preferences.SetString(TRACKER, tracker);
    preferences.SetString(EXTERNAL_DEVICE_ID, externalDeviceId);
    preferences.SetString(SOURCE_APP_ID, sourceAppId);
    preferences.SetFloat(OFFLINE_TIME, offlineTime);
    preferences.SetInt(LEVEL, level);
    preferences.SetInt(STAGE, stage);
    preferences.SetInt(TRACKING_POPUP_SHOWN, trackingPopupShown);
    preferences.SetInt(REGISTERED_SKAD, registeredSKAD);
    preferences.Save();
}

void OrbennaSavedSettings::LoadSettings() {
    try {
        const std::optional<std::string> text = Files::Read(SavePath());
        if (!text) return;
        OrbennaSavedSettings settings;
        OverwriteFromJson(settings, *text);
        // The device id stands for the whole set. While it exists the file is ignored, so an older
        // copy cannot overwrite newer preferences; once it is gone, all twelve values are written,
        // including any that survived.
        if (!World::Get<Preferences>().HasKey(DEVICE_ID)) settings.ToPreferences();
    } catch (const std::exception& error) {
        Log::Error("Error loading settings from JSON: {}", error.what());
    }
}

void OrbennaSavedSettings::SaveSettings() {
    // The flush comes first and outside the try block, so a failure to write the file cannot cost
    // the preferences themselves.
    World::Get<Preferences>().Save();
    try {
        // The copy is read back from the preferences, so callers must set their values there
        // before calling this.
        Files::Replace(SavePath(), ToJson(FromPreferences()));
    } catch (const std::exception& error) {
        Log::Error("Setting save exception: {}", error.what());
    }
}

}
