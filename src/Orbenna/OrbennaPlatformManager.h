#pragma once

#include <string>
#include <string_view>

namespace OrbennaSpace {

/// What the sender of an event says; the SDK adds who and where the player is.
struct OrbennaEvent {
    std::string_view name;
    int level = 0;
    int stage = 0;
    std::string_view context{};
    std::string_view fps{};
    std::string_view placement{};
    std::string_view adNetwork{};
    std::string_view networkPlacementId{};
    double revenue = 0;  // US dollars; -1 or less means unknown
    bool batchMode = true;
};

/// Every call that the SDK makes into its native side and the analytics plug-in, under the names that they have there.
class OrbennaPlatformManager {
public:
    static constexpr int MAX_CONTEXT_LENGTH = 10000;  // characters

    /// The one way out for all events. Drops those without a name, those before start-up has finished, and all of them
    /// when the remote configuration says so.
    static void SendEvent(const OrbennaEvent& event);
    static std::string TruncateContextIfNeeded(std::string_view context);

    static void Init(std::string_view appToken, std::string_view gameId);
    static std::string GetSessionId();
    static std::string getInstallStore();
    /// Answered later by the message "GooleCMPCallback".
    static void ShowGoogleCMPPopup();
    static void showRatePopup();
    static void initializeFB();
    /// Unix seconds.
    static int GetApplicationStartTimestamp();

    static void determineAdvertisingInfo();
    /// True until the advertising id has been determined.
    static bool CheckIdfa();
    static std::string IDFA();

    static void firebaseNotifications();
    static std::string getFcmTokeForOrbennaAnalytic();
    static void crashlyticsCustomKey(std::string_view key, std::string_view value);
    static void firebaseLevelEnd(int level);
    static void firebaseAdRevenue(std::string_view adFormat, double revenue, std::string_view networkName,
                                  std::string_view adUnitId);

private:
    static void SendEventAndroid(std::string_view eventName, std::string_view json, std::string_view fps);
};

}
