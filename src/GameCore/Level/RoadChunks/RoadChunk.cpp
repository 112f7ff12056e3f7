/*
 * Takes a road piece through its life: it is wired up, joined to its neighbour, built, filled with
 * pick-ups and finally hidden. Initialize stores the piece's index before it arms the launchers,
 * because saved kills are looked up and recorded under that index. Pick-ups are created and taken
 * back by routines that spread the work over frames.
 */
#include "GameCore/Level/RoadChunks/RoadChunk.h"

#include "Engine/Engine.h"
#include "Engine/Splines/SplineContainer.h"
#include "Engine/Splines/SplineInstantiate.h"
#include "Engine/Splines/SplineLayout.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/Obstacles/Obstacle.h"
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"
#include "GameCore/Level/RoadSaveData.h"
#include "GameCore/Level/TireLaunchRamp.h"
#include "GameCore/PickUps/PickUpSpawnPoint.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "Plugins/SplinesGeneration/SplineRoad.h"

using namespace Engine;
using namespace Kestrune::Modules::SaveLoadSystem;

namespace Tolvane2::Level::Chunks {
namespace {

constexpr float SECONDS_BEFORE_RAMP_CHECK = 1;

template <class T>
void GatherIfEmpty(std::vector<Ref<T>>& list, const Component& piece) {
    if (list.empty()) list = piece.GetComponentsInChildren<T>(true);
}

}

void RoadChunk::Describe(Fields& field) {
    field("_startPoint", _startPoint);
    field("_endPoint", _endPoint);
    field("_despawnTime", _despawnTime);
    field("_mainDistanceSpline", _mainDistanceSpline);
    field("_splineInstantiateInstances", _splineInstantiateInstances);
    field("_splineRoads", _splineRoads);
    field("_mainSplines", _mainSplines);
    field("_pickUpSpawnPoints", _pickUpSpawnPoints);
    field("_obstacles", _obstacles);
    field("_creatureLaunchers", _creatureLaunchers);
}

void RoadChunk::Construct(Ref<PickUps::IPickUpCreator> pickUpCreator,
                          Ref<VFX::IInstancedParticlesPlayer> particlesPlayer,
                          Ref<Obstacles::IObstaclesCreator> obstaclesCreator, Ref<ISaveLoadSystem> saveLoadSystem) {
    _pickUpCreator = pickUpCreator;
    _particlesPlayer = particlesPlayer;
    _obstaclesCreator = obstaclesCreator;
    _saveLoadSystem = saveLoadSystem;
    // This hands over references only; the start and end parameters stay 0 until
    // CalculateStartEndPoint runs.
    _progressSampler = {_startPoint->GetTransform(), _endPoint->GetTransform(), _mainDistanceSpline};

    GatherIfEmpty(_splineInstantiateInstances, *this);
    GatherIfEmpty(_splineRoads, *this);
    GatherIfEmpty(_pickUpSpawnPoints, *this);
    GatherIfEmpty(_obstacles, *this);
    GatherIfEmpty(_creatureLaunchers, *this);
    // Comes after the gathering, so that obstacles found in the hierarchy are constructed too.
    for (const auto& obstacle : _obstacles) obstacle->Construct(obstaclesCreator, particlesPlayer);
}

void RoadChunk::SetPositionBasedOn(const Transform& origin) {
    Transform& root = GetTransform();
    // The start point's yaw is read in world space, so the root should not be turned yet: an
    // origin at 90 degrees and a start point at 30 turn the root to 60. Pitch and roll are set to
    // 0, which keeps the piece level.
    root.SetEulerAngles({0, origin.EulerAngles().y - _startPoint->EulerAngles().y, 0});
    // Must follow the turn, which swings the start point round the root; the offset is measured
    // from where it ends up.
    root.SetPosition(root.Position() + origin.Position() - _startPoint->Position());
    _progressSampler.CalculateStartEndPoint();
}

void RoadChunk::Initialize(int chunkIndex, int groupIndex, bool generateShields) {
    _chunkIndex = chunkIndex;
    _groupIndex = groupIndex;
    _generateShield = generateShields;
    _progressSampler.CalculateStartEndPoint();
    for (const auto& point : _pickUpSpawnPoints) point->Initialize();
    BuildRoadAndScenery();
    InitializeCreatureLaunchers();
}

/// Each step stands things on what the one before has made.
void RoadChunk::BuildRoadAndScenery() {
    for (const auto& mesh : _splineRoads) {
        // Generation on start is switched off because the mesh is rebuilt right here. The second
        // switch belongs to SplineRoad alone, hence the cast.
        mesh->SetGenerateOnStart(false);
        if (const auto road = mesh.As<SplinesGeneration::SplineRoad>()) road->SetRegenerationEnabled(false);
        mesh->RebuildMesh();
    }
    for (const auto& layout : GetComponentsInChildren<SplineLayout>()) layout->Apply();
    for (const auto& scatter : _splineInstantiateInstances)
        if (scatter && scatter->IsActiveAndEnabled()) scatter->Regenerate();
}

void RoadChunk::InitializeCreatureLaunchers() {
    const Ref<RoadSaveData> saved = _saveLoadSystem->GetData<RoadSaveData>(SaveDataIds::ROAD_DATA);
    for (int index = 0; index < std::ssize(_creatureLaunchers); ++index) {
        Creatures::CreatureLauncher& launcher = *_creatureLaunchers[static_cast<std::size_t>(index)];
        // The launcher of a killed rider is neither constructed nor subscribed to, so it adds no
        // second record. It still takes up its index, which keeps the numbers of those after it
        // unchanged.
        if (saved->HasDestroyedCreature(_chunkIndex, index)) {
            launcher.SetState(Creatures::CreatureLauncher::LauncherState::Eliminated);
            continue;
        }
        launcher.Construct(_obstaclesCreator, this, index);
        launcher.Initialize();
        launcher.CreatureKilled.Add(this, &RoadChunk::OnCreatureKilled);
    }
}

void RoadChunk::OnCreatureKilled(Creatures::CreatureLauncher& launcher, Creatures::Creature&) {
    const Ref<RoadSaveData> saved = _saveLoadSystem->GetData<RoadSaveData>(SaveDataIds::ROAD_DATA);
    // The same pair that HasDestroyedCreature looks for: launcher 2 of piece 4 is stored as {4,
    // 2}. It is saved at once, without waiting for the end of the run.
    saved->DestroyedCreaturesIndexes.push_back({_chunkIndex, launcher.Index()});
    _saveLoadSystem->Save<RoadSaveData>(SaveDataIds::ROAD_DATA);
}

void RoadChunk::CreatePickUps() {
    // The exchange returns the old flag, so the first call sees false and starts the routine, and
    // later calls see true even while it is still running.
    if (!std::exchange(_pickUpsCreated, true)) StartRoutine(SpawnPickUps());
}

Routine RoadChunk::SpawnPickUps() {
    for (const auto& point : _pickUpSpawnPoints) {
        // Without _generateShield the shield points stay empty, but each still takes its frame.
        if (_generateShield || point->GetPickUpType() != PickUps::PickUpType::Shield)
            point->CreatePickUp(_pickUpCreator);
        co_await NextFrame();
    }
}

Routine RoadChunk::Unload() {
    for (const auto& point : _pickUpSpawnPoints) {
        point->DespawnPickUp();
        co_await NextFrame();
    }
    // With the default _despawnTime of 10 and no checkpoint, the piece is hidden about 11 seconds
    // after its last pick-up is taken back. A tire on the ramp holds up the start of the final 10.
    co_await Seconds(SECONDS_BEFORE_RAMP_CHECK);
    while (_possibleSavePoint && _possibleSavePoint->Ramp()->HasPlayerInside()) co_await NextFrame();
    co_await Seconds(_despawnTime);
    Hide();
}

bool RoadChunk::FindClosestPointInChunk(Vector3 worldPosition, Vector3& position, Vector3& forward) const {
    position = _startPoint->Position();
    forward = _startPoint->Forward();

    constexpr float NOT_FOUND = std::numeric_limits<float>::max();
    float bestDistance = NOT_FOUND;
    for (const Ref<SplineContainer>& container : _mainSplines) {
        const Transform& space = container->GetTransform();
        // Each container has its own space, so the point is converted anew for each. The distances
        // compared below are in those local units, which ranks them correctly as long as the
        // containers share one scale.
        const Vector3 local = space.InverseTransformPoint(worldPosition);
        for (const Spline& spline : container->Splines()) {
            const SplineNearest nearest = spline.Nearest(local);
            // On equal distances the earlier spline wins, and a NaN distance is passed over. Only
            // a closer spline is evaluated.
            if (!(nearest.distance < bestDistance)) continue;
            bestDistance = nearest.distance;
            const SplineSample sample = spline.Evaluate(nearest.t);
            position = space.TransformPoint(sample.position);
            forward = Normalized(space.TransformDirection(sample.tangent));
        }
    }
    // The distance leaves its starting value only once a spline has been accepted.
    return bestDistance < NOT_FOUND;
}

}
