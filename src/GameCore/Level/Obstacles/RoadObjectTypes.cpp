/*
 * Enters the road's components and data types in the engine's type registry, grouped by subsystem.
 * Some go in through AddInjected and the rest through Add, so a new type needs the right call as
 * well as the right group. The function keeps no state of its own and works only on the registry
 * it is given.
 */
#include "GameCore/Level/Obstacles/RoadObjectTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Creatures/CreatureAnimations.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/Environment/EnvironmentDetector.h"
#include "GameCore/Level/Obstacles/ObstaclePart.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Level/RoadAccidents/AccidentActions.h"
#include "GameCore/Level/RoadAccidents/RoadAccidentZone.h"
#include "GameCore/Level/RoadAccidents/TireTrigger.h"
#include "GameCore/PickUps/PickUpActivatorService.h"
#include "GameCore/PickUps/PickUpCreator.h"
#include "GameCore/PickUps/PickUpDetector.h"
#include "GameCore/PickUps/PickUpSpawnPoint.h"
#include "GameCore/PickUps/StarRotate.h"
#include "GameCore/UI/PopUps/PopUpCreator.h"
#include "GameCore/UI/PopUps/WorldSpaceCanvasOverlayUI.h"

namespace Tolvane2 {

// The using directives stay inside the function. A name that two of these namespaces share would
// be ambiguous below and need its qualifier.
void RegisterRoadObjectTypes(Engine::TypeRegistry& types) {
    using namespace Creatures;
    using namespace Level::Environment;
    using namespace Level::Obstacles;
    using namespace Level::RoadAccidents;
    using namespace PickUps;

    types.AddInjected<Obstacle, ObstaclesCreator>();
    // Two of these detectors have a Construct too, so having one does not by itself decide between
    // Add and AddInjected.
    types.Add<ObstaclePart, ObstaclesDetector, ObstaclesDestroyer, CreaturesSlowTimeDetector>();
    // Pooled riders get their obstacle dependencies from ObstaclesCreator, which constructs each
    // one it makes.
    types.Add<Creature, CreatureAnimations, CreatureLauncher, CreatureDataType, CreaturePrefabsContainer>();

    types.Add<PickUp, FakeShadow, StarRotate, GamePickUpsData, PickUpCreator, PickUpSpawnPoint, PickUpDetector>();
    types.AddInjected<PickUpActivatorService>();

    types.Add<TireTrigger, RoadAccidentZone, AccidentActivator>();
    types.Add<Triggers::AccidentActivatorTrigger, Triggers::ColliderVisualization>();
    types.Add<AnimatorAccident, MoveBySplineAccident, PlayParticlesAccident, SetActiveAction>();
    types.Add<PlaySoundAccident, PlaySoundAtPlayerAccident>();
    types.Add<EnvironmentImpactDataContainer, EnvironmentDetector>();

    types.Add<UI::PopUp::SimpleTextPopUp, UI::PopUp::IconTextPopUp, UI::World::WorldSpaceCanvasOverlayUI>();
    types.AddInjected<UI::PopUp::PopUpCreator>();
}

}
