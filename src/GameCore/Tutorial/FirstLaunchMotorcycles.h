#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/RangeFloat.h"

namespace Tolvane2::Tutorial {

/// The riders of the first run, who keep just ahead of the tire: all go at the speed that holds the first one at the
/// preferred distance. Metres and scaled seconds.
class FirstLaunchMotorcycles final : public Engine::Component {
public:
    void Construct(Engine::Ref<Level::Obstacles::IObstaclesCreator> obstaclesCreator,
                   Engine::Ref<Level::Road::IRoadProgression> roadProgression, Engine::Ref<Tires::Tire> tire);

    /// They replace the ordinary riders of the current group, and no rider speaks for the rest of the scene.
    void Launch(Engine::Ref<Level::Chunks::RoadChunk> roadChunk);
    /// Keeps the riders of the current group at their launchers for the rest of the scene.
    void DisableOrdinaryRiders() const;

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    void OnRiderReleased(Creatures::Creature& rider);
    float TargetSpeed() const;

    float _lifeTime = 30;
    Engine::Ref<Creatures::CreatureDataType> _creatureType;
    std::vector<Engine::Ref<Engine::Transform>> _spawnPoints;
    float _speedChangeSmoothTime = 0.3f;
    float _fastSpeed = 22;
    float _normalSpeed = 10;
    float _slowSpeed = 5;
    Helpers::RangeFloat _preferedDistanceToTire{4, 6};

    Engine::Ref<Level::Obstacles::IObstaclesCreator> _obstaclesCreator;
    Engine::Ref<Level::Road::IRoadProgression> _roadProgression;
    Engine::Ref<Tires::Tire> _tire;

    std::vector<Engine::Ref<Creatures::Creature>> _creatures;  // the first one sets the pace, in play or not
    std::vector<Engine::Ref<Creatures::Creature>> _riding;     // those still in play, whose speed is set
    float _currentSpeed = 0;
    float _velocity = 0;  // of the smoothing
};

}
