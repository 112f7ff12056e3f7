/*
 * Launches a rider at the spawn point when the tire trigger fires, and passes the news of its end
 * on to listeners. Construct stores what a launch needs, Initialize hooks the trigger, and each
 * launch subscribes to the new rider's Shuttered and Released events. The first is passed on as
 * CreatureKilled; the second drops both subscriptions, because riders are pooled and the same
 * object can come back for another launch.
 */
#include "GameCore/Creatures/CreatureLauncher.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/RoadAccidents/TireTrigger.h"
#include "GameCore/Utility/LayersUtility.h"

namespace Tolvane2::Creatures {

using namespace Engine;

namespace {

constexpr float ROAD_SEARCH_HEIGHT = 100;  // metres above and below the spawn point

}

void CreatureLauncher::Describe(Fields& field) {
    field("_trigger", _trigger);
    field("_spawnPoint", _spawnPoint);
    field("_creatureType", _creatureType);
    field("_speedMultiplier", _speedMultiplier);
}

void CreatureLauncher::Construct(Ref<Level::Obstacles::IObstaclesCreator> obstaclesCreator,
                                 Ref<Level::Chunks::RoadChunk> roadChunk, int index) {
    _obstaclesCreator = obstaclesCreator;
    _currentChunk = roadChunk;
    _index = index;
}

void CreatureLauncher::Initialize() { _trigger->DetectedTire.Add(this, &CreatureLauncher::LaunchCreature); }

void CreatureLauncher::SetState(LauncherState state) {
    _currentState = state;
    GetSceneObject().SetActive(state == LauncherState::Active);
}

void CreatureLauncher::LaunchCreature() {
    const Vector3 point = _spawnPoint->Position();
    // The ray starts 100 m above the spawn point and is 200 m long: for a point at height 5 it
    // searches from 105 down to -95. Without a hit the rider starts at the point itself.
    const auto road = Physics::Raycast(point + UP * ROAD_SEARCH_HEIGHT, -UP, 2 * ROAD_SEARCH_HEIGHT,
                                       Helpers::LayersUtility::RoadOnlyLayer());

    Creature& creature = _obstaclesCreator->LaunchCreature(_creatureType, road ? road->point : point,
                                                           _spawnPoint->Rotation(), _currentChunk);
    creature.SetSpeedMultiplier(std::max(_speedMultiplier, 0.0f));
    creature.Shuttered.Add(this, &CreatureLauncher::OnCreatureShuttered);
    creature.Released.Add(this, &CreatureLauncher::OnCreatureReleased);
}

void CreatureLauncher::OnCreatureShuttered(Level::Obstacles::Obstacle& creature) {
    // The cast holds because this handler is only ever added to a Creature.
    CreatureKilled.Raise(*this, static_cast<Creature&>(creature));
}

void CreatureLauncher::OnCreatureReleased(Creature& creature) {
    creature.Shuttered.Remove(this, &CreatureLauncher::OnCreatureShuttered);
    creature.Released.Remove(this, &CreatureLauncher::OnCreatureReleased);
}

}
