#pragma once

#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Creatures {

class Creature;
class CreatureDataType;

/// Sends one rider down the road when the tire crosses its trigger, and reports that rider's death. Its road piece sets
/// it up.
class CreatureLauncher final : public Engine::Component {
public:
    enum class LauncherState { Active, Disabled, Eliminated };

    /// Before the rider goes back to its pool.
    Engine::Event<CreatureLauncher&, Creature&> CreatureKilled;

    void Construct(Engine::Ref<Level::Obstacles::IObstaclesCreator> obstaclesCreator,
                   Engine::Ref<Level::Chunks::RoadChunk> roadChunk, int index);
    void Initialize();

    /// Its place among its piece's launchers.
    int Index() const { return _index; }
    Engine::Ref<CreatureDataType> CreatureType() const { return _creatureType; }
    LauncherState CurrentState() const { return _currentState; }
    bool IsEliminated() const { return _currentState == LauncherState::Eliminated; }
    /// Its object is on only while it is `Active`.
    void SetState(LauncherState state);

private:
    void Describe(Engine::Fields& field) override;
    void LaunchCreature();
    void OnCreatureShuttered(Level::Obstacles::Obstacle& creature);
    void OnCreatureReleased(Creature& creature);

    Engine::Ref<Level::RoadAccidents::TireTrigger> _trigger;
    Engine::Ref<Engine::Transform> _spawnPoint;  // dropped onto the road
    Engine::Ref<CreatureDataType> _creatureType;
    float _speedMultiplier = 1;

    LauncherState _currentState = LauncherState::Active;
    Engine::Ref<Level::Obstacles::IObstaclesCreator> _obstaclesCreator;
    Engine::Ref<Level::Chunks::RoadChunk> _currentChunk;
    int _index = 0;
};

}
