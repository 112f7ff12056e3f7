#pragma once

#include "Engine/Injection/Installer.h"
#include "Engine/Injection/SignalBus.h"

namespace Kestrune::Infrastructure::Application {

/// Binds the signal bus. It stands before the installers that declare signals.
class SignalsInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override { container.Bind<Engine::SignalBus>(); }
};

}
