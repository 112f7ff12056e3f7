#pragma once

#include "Engine/Core/Object.h"
#include "Platform/Device.h"

namespace Platform::Desktop {

/// The computer as a device. The settings under "desktop" list its installed apps, and can fix its locale and whether
/// it counts as connected.
class DesktopDevice final : public Engine::Object, public IDevice {
public:
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string UniqueIdentifier() const override;
    std::string Locale() const override;
    bool IsNetworkReachable() const override;
    bool IsAppInstalled(std::string_view packageName) const override;
};

}
