#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace OrbennaSpace {

/// A copy of the SDK's preferences in "OrbennaSettings.json", so that an install keeps its identity when the
/// preferences are wiped. Failures are logged and change nothing.
struct OrbennaSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    float offlineTime = 0;  // seconds
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;

    void Describe(Engine::Fields& field);

    static OrbennaSavedSettings FromPreferences();
    void ToPreferences() const;

    /// Restores the preferences from the file if they have lost the device id.
    static void LoadSettings();
    /// Saves the preferences and their copy. Called after every change of one of these keys.
    static void SaveSettings();
};

}
