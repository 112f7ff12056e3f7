/*
 * Makes the components of a run known to the engine's type registry: the composition root and ads,
 * the level's parts and the steering input. A type goes through Add or AddInjected, and the choice
 * has to fit the way it gets its dependencies.
 */
#include "GameCore/Core/FlowTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/LevelAds.h"
#include "GameCore/Core/GameplayInstaller.h"
#include "GameCore/Core/GameplayStarter.h"
#include "GameCore/Level/DistanceFlags/AnimatedObject.h"
#include "GameCore/Level/DistanceFlags/MaxDistancePointFlagSpawner.h"
#include "GameCore/Level/FinishPoint.h"
#include "GameCore/Level/KillChunkEnemiesService.h"
#include "GameCore/Level/TireCameraRig.h"
#include "GameCore/Level/TireLaunchRamp.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/UI/InputUI/InputButtonSelection.h"
#include "GameCore/UI/InputUI/InputVisuals.h"
#include "GameCore/UI/InputUI/InputZones.h"
#include "GameCore/UI/InputUI/JoystickInput.h"

namespace Tolvane2::Core {

void RegisterFlowTypes(Engine::TypeRegistry& types) {
    // The installer fills the container and has no Construct of its own to be injected.
    types.Add<Installers::GameplayInstaller>();
    // Its Construct takes five application services, which come by injection.
    types.AddInjected<GameplayStarter>();
    types.AddInjected<AnalyticsAndAdvertisement::LevelAds, AnalyticsAndAdvertisement::GameInterstitialAdsPlayer>();

    // TireLauncher does have a Construct, but GameplayStarter calls it by hand with the scene's
    // services, so it is not registered as injected.
    types.Add<Level::TireLauncher, Level::TireLaunchRamp, Level::FinishPoint, Level::AnimatedObject>();
    types.AddInjected<Level::TireRevive, Level::TireCameraRig, Level::MaxDistancePointFlagSpawner>();
    types.AddInjected<Level::KillChunkEnemiesService>();

    types.Add<UI::JoystickInput, UI::HorizontalInputZone, UI::TapInputZone, UI::HoldableButton,
              UI::InputButtonSelection>();
    types.AddInjected<UI::InputButtonVisual, UI::InputDirectionVisual>();
}

}
