/*
 * Spawns a gang of riders at set points and steers their common speed by the distance from the
 * tire to the first of them. Launch fills two lists: one stays whole and gives the pace, the other
 * shrinks as riders are released and tells whose speed may still be set. Every update picks one of
 * three target speeds, eases the current speed towards it and writes it to the riders that are
 * left, until there are none.
 */
#include "GameCore/Tutorial/FirstLaunchMotorcycles.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tutorial {

using Creatures::Creature;
using Creatures::CreatureLauncher;
using Level::Chunks::RoadChunk;

void FirstLaunchMotorcycles::Describe(Fields& field) {
    field("_lifeTime", _lifeTime);
    field("_creatureType", _creatureType);
    field("_spawnPoints", _spawnPoints);
    field("_speedChangeSmoothTime", _speedChangeSmoothTime);
    field("_fastSpeed", _fastSpeed);
    field("_normalSpeed", _normalSpeed);
    field("_slowSpeed", _slowSpeed);
    field("_preferedDistanceToTire", _preferedDistanceToTire);
}

void FirstLaunchMotorcycles::Construct(Ref<Level::Obstacles::IObstaclesCreator> obstaclesCreator,
                                       Ref<Level::Road::IRoadProgression> roadProgression, Ref<Tires::Tire> tire) {
    _obstaclesCreator = obstaclesCreator;
    _roadProgression = roadProgression;
    _tire = tire;
}

void FirstLaunchMotorcycles::Launch(Ref<RoadChunk> roadChunk) {
    _currentSpeed = _fastSpeed;
    _creatures.clear();
    _tire->CreatureSlowTimeDetector()->GetSceneObject().SetActive(false);

    for (const Ref<Transform>& point : _spawnPoints) {
        const Ref<Creature> rider = _obstaclesCreator->LaunchCreature(_creatureType, point->Position(),
                                                                      point->Rotation(), _lifeTime, roadChunk);
        rider->SetOscillationVelocityEnabled(false);
        // Set at once, so that the rider does not wait for the next OnUpdate to get the common
        // speed.
        rider->SetCurrentVelocity(_currentSpeed);
        // One engine is heard for the whole gang.
        if (!_creatures.empty() && rider->GetAudioSource()) rider->GetAudioSource()->Stop();
        rider->Released.Add(this, &FirstLaunchMotorcycles::OnRiderReleased);
        _creatures.push_back(rider);
    }
    _riding = _creatures;
    DisableOrdinaryRiders();
}

void FirstLaunchMotorcycles::OnRiderReleased(Creature& rider) {
    // Its pool hands it to the next rider of its kind, who goes at a speed of its own.
    rider.Released.Remove(this, &FirstLaunchMotorcycles::OnRiderReleased);
    // Dropped from this list alone: _creatures keeps its order, so the first rider remains the
    // reference for the distance. Once the last one is gone, OnUpdate returns early.
    std::erase(_riding, Ref<Creature>(rider));
}

void FirstLaunchMotorcycles::DisableOrdinaryRiders() const {
    // Covers the chunks of the group that is current at the moment of the call, so it has to be
    // called while that group is the one to quiet.
    for (const Ref<RoadChunk>& chunk : _roadProgression->CurrentChunkGroup()->AllChunks())
        for (const Ref<CreatureLauncher>& launcher : chunk->AllCreatureLaunchersAsSpan())
            launcher->SetState(CreatureLauncher::LauncherState::Disabled);
}

void FirstLaunchMotorcycles::OnUpdate() {
    if (_riding.empty()) return;
    // _velocity carries the rate of change from one frame to the next, which SmoothDamp needs to
    // ease without jumps when the target speed switches.
    _currentSpeed = SmoothDamp(_currentSpeed, TargetSpeed(), _velocity, _speedChangeSmoothTime, Time::DeltaTime());
    for (const Ref<Creature>& rider : _riding) rider->SetCurrentVelocity(_currentSpeed);
}

float FirstLaunchMotorcycles::TargetSpeed() const {
    // The list cannot be empty here: OnUpdate returns first when nobody is riding, and the riding
    // list is a copy of this one that only shrinks.
    const float distance = glm::distance(_tire->Position(), _creatures.front()->GetTransform().Position());
    // With the default range of 4 to 6, a distance of 3 gives the fast speed of 22, 5 gives the
    // normal 10, and 8 gives the slow 5.
    if (_preferedDistanceToTire.IsValueBeforeRange(distance)) return _fastSpeed;
    return _preferedDistanceToTire.IsValueAfterRange(distance) ? _slowSpeed : _normalSpeed;
}

}
