/*
 * Hands the classes of the tire area to the type registry in one pass, with no state and no logic
 * of its own. Data classes, properties, services, visuals, sounds and cameras go in side by side,
 * and a class left out of these lists is not registered by this function.
 */
#include "GameCore/Tire/TireTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Camera/CameraController.h"
#include "GameCore/Camera/CameraHelpers.h"
#include "GameCore/Tire/Services/TireDeathAnimationService.h"
#include "GameCore/Tire/Services/TireDistanceProgressService.h"
#include "GameCore/Tire/Services/TireIncomeService.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/Visual/ContactShadow.h"
#include "GameCore/Tire/Visual/FakeTireRotating.h"
#include "GameCore/Tire/Visual/FakeTireShaking.h"
#include "GameCore/Tire/Visual/TireCameraPoint.h"
#include "GameCore/Tire/Visual/TireCameraShaking.h"
#include "GameCore/Tire/Visual/TireFreezeRimColor.h"
#include "GameCore/Tire/Visual/TireGlowColor.h"
#include "GameCore/Tire/Visual/TireUpgradeVisual.h"
#include "GameCore/Tire/Visual/TireVFX.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "GameCore/Tire/Visual/UprightTireFace.h"

namespace Tolvane2::Tires {

// The using directives stay inside the function, so the short names from the nested namespaces do
// not spread over the rest of the file.
void RegisterTireTypes(Engine::TypeRegistry& types) {
    using namespace CameraStuff;
    using namespace Properties;
    types.Add<Tire, TireMovement, TireDeath, TireCollider, GroundChecker, CollisionDetector>();
    types.Add<TireLifeData, TireMassData, TireIncomeData, TireLifeProperty, TireMassProperty, TireIncomeProperty>();
    types.Add<TireIncomeService>();
    types.Add<TireLifeService>();
    // TireUpgradeVisual gets its audio player, tire and camera controller through Construct; its
    // Describe does not list them, so they are not among its described fields.
    types.AddInjected<TireDistanceProgressService, TireDeathAnimationService, TireUpgradeVisual>();
    types.Add<UprightTireFace, FakeTireShaking, FakeTireRotating, TireFreezeRimColor, TireGlowColor>();
    types.Add<TireCameraShaking, ContactShadow>();
    types.AddInjected<VFX::TireVFX>();
    types.Add<TireVisual, TireSounds, TireCameraPoint>();
    types.Add<CameraController, CameraSpeedTrails, CameraCollider, CameraCrane, DepthCameraCopy>();
}

}
