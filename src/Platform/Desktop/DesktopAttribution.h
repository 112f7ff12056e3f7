#pragma once

#include "Engine/Core/Object.h"
#include "Platform/Attribution.h"

namespace Platform::Desktop {

/// Writes every report to the `Journal`. The install's origin is the setting "desktop.attribution"; null means that
/// the service knows none.
class DesktopAttribution final : public Engine::Object, public IAttribution {
public:
    void AddGlobalCallbackParameter(std::string_view key, std::string_view value) override;
    void Start(const AttributionConfig& config) override;
    void GetDeviceId(std::function<void(const std::string&)> answer) override;
    void GetAttribution(std::function<void(const std::optional<Attribution>&)> answer) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void TrackEvent(std::string_view token, const std::map<std::string, std::string>& partnerParameters) override;

private:
    std::string _deviceId;  // empty until started
};

}
