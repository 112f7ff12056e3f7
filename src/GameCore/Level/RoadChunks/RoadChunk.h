#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Level/RoadChunks/ChunkProgressSampler.h"
#include "GameCore/Level/RoadChunks/ConnectionPoint.h"

namespace Tolvane2::Level::Chunks {

class ChunkEnterPoint;
class ChunkSavePoint;

/// One stretch of road with all that stands on and beside it. The road creator copies it from a template and calls
/// `Construct`, `SetPositionBasedOn` and `Initialize`; the progression then fills it with pick-ups and unloads it.
///
/// Apart from the centre lines, a list that the template leaves empty stands for all such components in the piece, in
/// the order of its hierarchy. A saved rider kill names its launcher by the piece's index and the launcher's place in
/// that list, so reordering the launchers of a shipped piece makes saved runs bring back a killed rider and leave out
/// one that lives.
class RoadChunk final : public Engine::Component {
    using ISaveLoadSystem = Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem;

public:
    void Construct(Engine::Ref<PickUps::IPickUpCreator> pickUpCreator,
                   Engine::Ref<VFX::IInstancedParticlesPlayer> particlesPlayer,
                   Engine::Ref<Obstacles::IObstaclesCreator> obstaclesCreator,
                   Engine::Ref<ISaveLoadSystem> saveLoadSystem);

    Engine::Ref<ConnectionPoint> StartPoint() const { return _startPoint; }
    Engine::Ref<ConnectionPoint> EndPoint() const { return _endPoint; }
    /// Counted through the whole level.
    int ChunkIndex() const { return _chunkIndex; }
    /// The finish piece has a group of its own, after the level's last.
    int GroupIndex() const { return _groupIndex; }
    const ChunkProgressSampler& ProgressSampler() const { return _progressSampler; }
    Engine::Ref<Engine::SplineContainer> MainDistanceSpline() const { return _mainDistanceSpline; }
    Engine::Ref<ChunkSavePoint> PossibleSavePoint() const { return _possibleSavePoint; }
    void SetPossibleSavePoint(Engine::Ref<ChunkSavePoint> savePoint) { _possibleSavePoint = savePoint; }
    Engine::Ref<ChunkEnterPoint> EnterPoint() const { return _enterPoint; }
    void SetEnterPoint(Engine::Ref<ChunkEnterPoint> enterPoint) { _enterPoint = enterPoint; }
    std::span<const Engine::Ref<Creatures::CreatureLauncher>> AllCreatureLaunchersAsSpan() const {
        return _creatureLaunchers;
    }

    /// Turns the piece about the vertical and moves it, until its start point meets `origin`.
    void SetPositionBasedOn(const Engine::Transform& origin);
    /// Builds the meshes and the scenery, and arms the launchers of the riders that still live.
    void Initialize(int chunkIndex, int groupIndex, bool generateShields);
    void Activate() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }
    /// One spawn point a frame. Only the first call counts.
    void CreatePickUps();
    /// Takes the pick-ups back, and hides the piece some time after the tire has left its checkpoint's ramp.
    void UnloadAllAndDisable() { StartRoutine(Unload()); }

    /// The nearest point of the centre lines and the road's direction there; false, with the start point's, when the
    /// piece has no centre line.
    bool FindClosestPointInChunk(Engine::Vector3 worldPosition, Engine::Vector3& position,
                                 Engine::Vector3& forward) const;

private:
    void Describe(Engine::Fields& field) override;
    void BuildRoadAndScenery();
    void InitializeCreatureLaunchers();
    void OnCreatureKilled(Creatures::CreatureLauncher& launcher, Creatures::Creature& creature);
    Engine::Routine SpawnPickUps();
    Engine::Routine Unload();

    Engine::Ref<ConnectionPoint> _startPoint;
    Engine::Ref<ConnectionPoint> _endPoint;
    float _despawnTime = 10;  // seconds
    Engine::Ref<Engine::SplineContainer> _mainDistanceSpline;
    std::vector<Engine::Ref<Engine::SplineInstantiate>> _splineInstantiateInstances;
    std::vector<Engine::Ref<SplinesGeneration::SplineMesh>> _splineRoads;  // with the land and the walls beside them
    std::vector<Engine::Ref<Engine::SplineContainer>> _mainSplines;
    std::vector<Engine::Ref<PickUps::PickUpSpawnPoint>> _pickUpSpawnPoints;
    std::vector<Engine::Ref<Obstacles::Obstacle>> _obstacles;
    std::vector<Engine::Ref<Creatures::CreatureLauncher>> _creatureLaunchers;

    ChunkProgressSampler _progressSampler;
    Engine::Ref<ChunkSavePoint> _possibleSavePoint;
    Engine::Ref<ChunkEnterPoint> _enterPoint;
    bool _generateShield = false;
    int _chunkIndex = 0;
    int _groupIndex = 0;
    Engine::Ref<PickUps::IPickUpCreator> _pickUpCreator;
    Engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
    Engine::Ref<Obstacles::IObstaclesCreator> _obstaclesCreator;
    Engine::Ref<ISaveLoadSystem> _saveLoadSystem;
    bool _pickUpsCreated = false;
};

}
