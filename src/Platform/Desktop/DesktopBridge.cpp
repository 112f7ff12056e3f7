/*
 * Answers calls to the phone's native side by matching pairs of class and member name.
 * `CallStatic` first handles the methods that merely return something, then those with an effect,
 * which write to the journal, begin a session or schedule a message and return null. A pair that
 * matches nothing throws. "getSessionId" returns what "Init" last produced, so it is empty before
 * the first "Init".
 */
#include "Platform/Desktop/DesktopBridge.h"

#include "Engine/Engine.h"
#include "Platform/Desktop/Journal.h"
#include "Platform/Desktop/StandIn.h"

namespace Platform::Desktop {

using namespace Engine;
using namespace AndroidClass;

namespace {

using Member = std::pair<std::string_view, std::string_view>;  // class and name

/// The calls that are only written down.
constexpr Member RECORDED_CALLS[] = {
    {SDK, "showRatePopup"},          {SDK, "initializeFB"},
    {STORE_REVIEW, "showRatePopup"}, {ANALYTICS, "crashlyticsCustomKey"},
    {ANALYTICS, "firebaseLevelEnd"}, {ANALYTICS, "firebaseAdRevenue"},
};

// Being `[[noreturn]]` lets `GetStatic` end with this call and no return value.
[[noreturn]] void ThrowUnknown(const Member& member) {
    throw std::invalid_argument(fmt::format("The class {} has no member {}", member.first, member.second));
}

// Seconds since the clock's epoch, taken from the start time in the world's settings and not from
// the current time. It rounds to the nearest second: 10.6 becomes 11.
std::int64_t StartTimestamp() {
    const auto start = World::Settings().utcAtStart.time_since_epoch();
    return std::chrono::round<std::chrono::seconds>(start).count();
}

}

Json DesktopBridge::CallStatic(std::string_view className, std::string_view method, const Json::Array& arguments) {
    const Member call{className, method};
    if (call == Member{SDK, "getSessionId"}) return _sessionId;
    if (call == Member{SDK, "getInstallStore"}) return "desktop";
    if (call == Member{SDK_ACTIVITY, "getApplicationStartTimestamp"}) return StartTimestamp();
    if (call == Member{ANALYTICS, "getFcmTokeForOrbennaAnalytic"}) return "";
    if (call == Member{SDK, "determineAdvertisingInfo"} || call == Member{ANALYTICS, "firebaseNotifications"})
        return {};

    if (call == Member{SDK, "SendEvent"}) {
        // The call needs three arguments: event, record and fps. The record arrives as JSON text
        // and is parsed so that the journal holds it as structured data, not as a quoted string.
        const Json record = Json::Parse(arguments.at(1).AsText());
        Journal::Write(method, {{"event", arguments.at(0)}, {"record", record}, {"fps", arguments.at(2)}});
    } else if (call == Member{SDK, "Init"}) {
        BeginSession();
    } else if (call == Member{SDK, "ShowGoogleCMPPopup"}) {
        // Sent later, so the caller has returned before the consent answer arrives. The receiver
        // is addressed by text, so its spelling must match exactly.
        AnswerLater(*this, [] { SendMessage("[Orbenna]", "GooleCMPCallback", "Done"); });
    } else if (std::ranges::count(RECORDED_CALLS, call) > 0) {
        // The class is written too, because "showRatePopup" exists in two classes.
        Journal::Write(method, {{"class", className}, {"arguments", arguments}});
    } else {
        ThrowUnknown(call);
    }
    return {};
}

Json DesktopBridge::GetStatic(std::string_view className, std::string_view field) {
    const Member member{className, field};
    if (member == Member{SDK, "CheckIdfa"}) return false;
    if (member == Member{SDK, "IDFA"}) return "00000000-0000-0000-0000-000000000000";
    ThrowUnknown(member);
}

// The call's arguments hold the app token, so they stay out of the journal.
void DesktopBridge::BeginSession() {
    // Mixing in the previous id gives a second session different input even if the clock reads the
    // same.
    _sessionId = Fingerprint(_sessionId + std::to_string(Time::UtcNow().time_since_epoch().count()));
    Journal::Write("Init", {{"session", _sessionId}});
}

}
