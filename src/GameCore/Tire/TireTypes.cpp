#include "GameCore/Tire/TireTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Camera/CameraController.h"
#include "GameCore/Camera/CameraHelpers.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/Visual/TireCameraPoint.h"
#include "GameCore/Tire/Visual/TireVisual.h"

namespace Tolvane2::Tires {

void RegisterTireTypes(Engine::TypeRegistry& types) {
    using namespace CameraStuff;
    using namespace Properties;
    types.Add<Tire, TireMovement, TireDeath, TireCollider, GroundChecker, CollisionDetector>();
    types.Add<TireLifeData, TireMassData, TireIncomeData, TireLifeProperty, TireMassProperty, TireIncomeProperty>();
    types.Add<TireLifeService>();
    types.Add<TireVisual, TireSounds, TireCameraPoint>();
    types.Add<CameraController, CameraSpeedTrails, CameraCollider, DepthCameraCopy>();
}

}
