/*
 * Lets game code report events without knowing the analytics implementation. The level types are
 * only declared ahead, since they appear here just as Ref arguments, which keeps the level headers
 * out of every file that includes this one.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Ref.h"

namespace Tolvane2::Level {
class TireLauncher;
class TireRevive;
}
namespace Tolvane2::Level::Chunks {
class ILevelDataProvider;
}
namespace Tolvane2::Level::Road {
class IRoadProgression;
}

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// Analytics as the game sees them.
class IGameAnalytics {
public:
    /// Reports this scene's launches, completed chunk groups and failures.
    virtual void BindToCurrentLevel(Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider,
                                    Engine::Ref<Level::Road::IRoadProgression> roadProgression,
                                    Engine::Ref<Level::TireLauncher> tireLauncher,
                                    Engine::Ref<Level::TireRevive> tireRevive) = 0;
    virtual void InvokeCustomEvent(std::string_view eventName, std::string_view context) = 0;
    virtual void LoadSavedData() = 0;

protected:
    // Protected and not virtual, so nobody can delete the object through this interface.
    ~IGameAnalytics() = default;
};

}
