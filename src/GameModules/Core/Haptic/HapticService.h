/*
 * Offers named taps to game code and passes each on to the platform's haptics. The service keeps
 * no state: the device is looked up in the world at every call, so the on/off switch lives in the
 * device and not here.
 */
#pragma once

#include "Engine/Core/World.h"
#include "Engine/Injection/Installer.h"
#include "Platform/Haptics.h"

namespace Kestrune::Modules::Core::Haptic {

class IHapticService {
public:
    /// Switches the device's taps on or off, for everyone.
    virtual void Enable(bool enable) = 0;
    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Heavy() = 0;
    virtual void TapUI() = 0;

protected:
    // Protected and not virtual, so outside code cannot delete a service through this interface.
    ~IHapticService() = default;
};

class HapticPluginService final : public Engine::Object, public IHapticService {
public:
    void Enable(bool enable) override { Device().SetEnabled(enable); }
    void Light() override { Device().Tap(Platform::HapticTap::Light); }
    void Medium() override { Device().Tap(Platform::HapticTap::Medium); }
    void Heavy() override { Device().Tap(Platform::HapticTap::Heavy); }
    void TapUI() override { Device().Tap(Platform::HapticTap::Selection); }

private:
    static Platform::Haptics& Device() { return Engine::World::Get<Platform::Haptics>(); }
};

class HapticInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override {
        container.Bind<IHapticService, HapticPluginService>();
    }
};

}
