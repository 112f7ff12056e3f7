#pragma once

#include <string>
#include <string_view>

namespace OrbennaSpace {

/// The SDK's build settings, from "sdk" in the application's settings, and its start-up hook.
class OrbennaConfig {
public:
    static constexpr std::string_view INT_PLACEMENT = "int_placement";
    static constexpr std::string_view REW_PLACEMENT = "rew_placement";

    /// Runs before the first scene loads.
    static void init();

    static std::string gameId() { return Setting("gameId"); }
    static std::string appToken() { return Setting("appToken"); }
    static std::string mediationSdkKey() { return Setting("mediationSdkKey"); }
    static std::string adQualityApiKey() { return Setting("adQualityApiKey"); }
    /// The publisher's configuration server, without a closing slash. Empty: every request to it fails at once.
    static std::string serverUrl();
    static std::string termsOfUseUrl() { return Setting("termsOfUseUrl"); }
    static std::string privacyPolicyUrl() { return Setting("privacyPolicyUrl"); }
    /// The application's package identifier.
    static std::string bundleId();

private:
    static std::string Setting(std::string_view name);
};

}
