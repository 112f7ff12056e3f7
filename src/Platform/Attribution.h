#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct AttributionConfig {
    std::string appToken;
    bool isProduction = false;
    bool includesCostData = false;
    std::string externalDeviceId;
    bool sendsInBackground = false;
};

/// Where an install came from.
struct Attribution {
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    std::string fbInstallReferrer;  // JSON from a social network, or empty
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string placement;
    std::optional<int> impressionsCount{};
};

/// The outside service that ties installs to campaigns and collects what they earn. Its answers come in a later frame.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void AddGlobalCallbackParameter(std::string_view key, std::string_view value) = 0;
    virtual void Start(const AttributionConfig& config) = 0;
    /// The service's own id for this device; empty when it has none.
    virtual void GetDeviceId(std::function<void(const std::string&)> answer) = 0;
    virtual void GetAttribution(std::function<void(const std::optional<Attribution>&)> answer) = 0;

    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void TrackEvent(std::string_view token, const std::map<std::string, std::string>& partnerParameters) = 0;
};

}
