#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

class AnimatedObject;
class ITireRevive;

/// Marks the best run of the current chunk group on the road: with a flag at the saved best when the scene starts, and
/// with one that pops up where a tire that has set a new best comes to rest.
class MaxDistancePointFlagSpawner final : public Engine::Component {
public:
    static constexpr float MIN_DISTANCE_TO_STPAWN_FLAG = 0.05f;  // a share of the group
    static constexpr float RAY_LENGHT = 100;

    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Road::IRoadProgression> roadProgression,
                   Engine::Ref<Tires::ITireDistanceProgressService> distanceProgressService,
                   Engine::Ref<ITireRevive> tireRevive);

    void TryCreateFlag();
    void CreateMaxDistanceFlag(float normalizedDistance);
    /// The road's surface above or below the point; the point itself over a gap.
    static Engine::Vector3 GetPointOnRoad(Engine::Vector3 point);
    void SpawnAnimatedFlagOnTire(const Tires::Tire& tire);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    Engine::Routine PlantWhenStopped(Engine::Ref<Tires::Tire> tire);

    Engine::Ref<Engine::SceneObject> _flagPrefab;
    Engine::Ref<AnimatedObject> _animatedFlagPrefab;
    float _minTireVelocityToSpawnFlag = 1;  // metres per second; slower counts as at rest

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Road::IRoadProgression> _roadProgression;
    Engine::Ref<Tires::ITireDistanceProgressService> _distanceProgressService;
    Engine::Ref<ITireRevive> _tireRevive;
};

}
