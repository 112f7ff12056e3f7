#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Facts about the device that the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The same on every start, and of no use to other applications.
    virtual std::string UniqueIdentifier() const = 0;
    /// The user's language with an optional region, such as "de" or "zh_TW".
    virtual std::string Locale() const = 0;

    /// Some network is up; this says nothing about any server.
    virtual bool IsNetworkReachable() const = 0;
    virtual bool IsAppInstalled(std::string_view packageName) const = 0;
};

}
