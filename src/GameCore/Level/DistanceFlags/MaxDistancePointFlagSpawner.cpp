/*
 * Plants flags on the road for the player's best distance. On start it reads the saved best, turns
 * that share of the chunk group into a position and direction, and places a still flag there. It
 * also listens for new best distances; each starts a routine that waits for the tire to slow down
 * and then plants an animated flag. Both kinds are dropped onto the road surface by the same ray
 * cast and become children of this object.
 */
#include "GameCore/Level/DistanceFlags/MaxDistancePointFlagSpawner.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Level/DistanceFlags/AnimatedObject.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/Tire/Services/ITireDistanceProgressService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/Tire/TireSaveData.h"
#include "GameCore/Utility/LayersUtility.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

namespace Tolvane2::Level {

using namespace Engine;
using namespace Kestrune::Modules::SaveLoadSystem;
using Tires::Tire;

void MaxDistancePointFlagSpawner::Describe(Fields& field) {
    field("_flagPrefab", _flagPrefab);
    field("_animatedFlagPrefab", _animatedFlagPrefab);
    field("_minTireVelocityToSpawnFlag", _minTireVelocityToSpawnFlag);
}

void MaxDistancePointFlagSpawner::Construct(Ref<ISaveLoadSystem> saveLoadSystem,
                                            Ref<Road::IRoadProgression> roadProgression,
                                            Ref<Tires::ITireDistanceProgressService> distanceProgressService,
                                            Ref<ITireRevive> tireRevive) {
    _saveLoadSystem = saveLoadSystem;
    _roadProgression = roadProgression;
    _distanceProgressService = distanceProgressService;
    _tireRevive = tireRevive;
}

void MaxDistancePointFlagSpawner::OnStart() {
    _distanceProgressService->ReachedNewMaxPoint.Add(this,
                                                     [this](Tire& tire) { StartRoutine(PlantWhenStopped(tire)); });
    TryCreateFlag();
}

void MaxDistancePointFlagSpawner::TryCreateFlag() {
    const float best =
        _saveLoadSystem->GetData<Tires::TireSaveData>(SaveDataIds::TIRE_DATA)->MaxNormalizedChunkProgress;
    // A best below the threshold gets no flag: 0.04 of the group is too short, 0.06 is enough.
    if (best >= MIN_DISTANCE_TO_STPAWN_FLAG) CreateMaxDistanceFlag(best);
}

void MaxDistancePointFlagSpawner::CreateMaxDistanceFlag(float normalizedDistance) {
    Vector3 position, forward, normal;
    _roadProgression->CurrentChunkGroup()->GetPositionFromNormalizedProgress(normalizedDistance, position, forward,
                                                                             normal);
    // The road's direction is flattened first, so that the flag stands upright on a slope and only
    // turns with the road.
    const Quaternion upright = LookRotation(Normalized(ProjectOnPlane(forward, UP)));
    Instantiate(_flagPrefab, GetPointOnRoad(position), upright, GetTransform());
}

Vector3 MaxDistancePointFlagSpawner::GetPointOnRoad(Vector3 point) {
    // The ray starts half its length above the point and runs straight down. With a length of 100
    // it finds road from 50 above to 50 below, and the layer keeps it from stopping on anything
    // but road.
    const auto hit =
        Physics::Raycast(point + UP * (RAY_LENGHT / 2), -UP, RAY_LENGHT, Helpers::LayersUtility::RoadOnlyLayer());
    return hit ? hit->point : point;
}

Routine MaxDistancePointFlagSpawner::PlantWhenStopped(Ref<Tire> tire) {
    while (tire->Movement()->VelocityMagnitude() >= _minTireVelocityToSpawnFlag) co_await NextFrame();
    // Being slow is not enough: no flag is planted while a revive is running or the tire still
    // counts as alive and rolling. The routine ends here either way and does not go back to
    // waiting.
    if (!_tireRevive->IsReviving() && !tire->IsAliveAndRolling()) SpawnAnimatedFlagOnTire(*tire);
}

void MaxDistancePointFlagSpawner::SpawnAnimatedFlagOnTire(const Tire& tire) {
    const Quaternion rotation = LookRotation(tire.Movement()->UnrotatedForward());
    // Play can follow at once, because it makes the tweens itself if they do not exist yet.
    Instantiate(_animatedFlagPrefab, GetPointOnRoad(tire.Position()), rotation, GetTransform())->Play();
}

}
