/*
 * Plays the attribution service on a computer: reports become journal entries, and questions are
 * answered from the settings and a locally derived device id. `Start` sets that id, so a
 * `GetDeviceId` answered earlier yields an empty string. Both answers go through `AnswerLater`
 * because the interface promises them in a later frame.
 */
#include "Platform/Desktop/DesktopAttribution.h"

#include "Platform/Desktop/Journal.h"
#include "Platform/Desktop/StandIn.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

std::optional<Attribution> ConfiguredAttribution() {
    const Json& setting = Setting("attribution");
    // Anything but an object, null included, counts as an install of unknown origin.
    if (!setting.IsObject()) return std::nullopt;
    const auto text = [&setting](std::string_view key) { return std::string(setting[key].AsText()); };
    const Json& cost = setting["costAmount"];
    // Designated initializers must follow the order in which `Attribution` declares its fields. A
    // cost of 0 remains a known cost of 0, while a value that is not a number leaves the cost
    // unset.
    return Attribution{.network = text("network"),
                       .adgroup = text("adgroup"),
                       .campaign = text("campaign"),
                       .creative = text("creative"),
                       .clickLabel = text("clickLabel"),
                       .trackerName = text("trackerName"),
                       .trackerToken = text("trackerToken"),
                       .costType = text("costType"),
                       .costAmount = cost.IsNumber() ? std::optional(cost.AsNumber()) : std::nullopt,
                       .costCurrency = text("costCurrency"),
                       .fbInstallReferrer = text("fbInstallReferrer")};
}

}

void DesktopAttribution::AddGlobalCallbackParameter(std::string_view key, std::string_view value) {
    Journal::Write("AddGlobalCallbackParameter", {{"key", key}, {"value", value}});
}

void DesktopAttribution::Start(const AttributionConfig& config) {
    // The id derives from the external id alone, not from the other config fields. The journal
    // entry below likewise holds just the external id and leaves out the app token.
    _deviceId = Fingerprint(config.externalDeviceId);
    Journal::Write("StartAttribution", {{"externalDeviceId", config.externalDeviceId}});
}

void DesktopAttribution::GetDeviceId(std::function<void(const std::string&)> answer) {
    // `_deviceId` is read when the answer is delivered, not when it is asked for, so a `Start` in
    // between still counts.
    AnswerLater(*this, [this, answer] { answer(_deviceId); });
}

void DesktopAttribution::GetAttribution(std::function<void(const std::optional<Attribution>&)> answer) {
    // The setting is also looked up at delivery, anew for each question.
    AnswerLater(*this, [answer] { answer(ConfiguredAttribution()); });
}

void DesktopAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Json::Members details{{"source", revenue.source},
                          {"revenue", revenue.revenue},
                          {"currency", revenue.currency},
                          {"network", revenue.network},
                          {"placement", revenue.placement}};
    // Left out when unknown, so that a missing count cannot be mistaken for zero impressions.
    if (revenue.impressionsCount) details.push_back({"impressions", *revenue.impressionsCount});
    Journal::Write("TrackAdRevenue", std::move(details));
}

void DesktopAttribution::TrackEvent(std::string_view token,
                                    const std::map<std::string, std::string>& partnerParameters) {
    Json::Members parameters;
    // The map iterates in key order, so the entry lists its parameters sorted by key, however the
    // caller added them.
    for (const auto& [key, value] : partnerParameters) parameters.push_back({key, value});
    Journal::Write("TrackEvent", {{"token", token}, {"partnerParameters", parameters}});
}

}
