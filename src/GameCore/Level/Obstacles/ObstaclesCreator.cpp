/*
 * Fills the pools up front and then serves fragments and riders from them. A fragment is placed
 * and shaped here, but its caller has to launch it. A rider is taken from the pool of its type,
 * listed as alive, subscribed to and only then spawned; its Released event takes it off the list
 * again. Construct comes before Initialize, because the riders made there are handed the particles
 * player.
 */
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"

#include "Engine/Engine.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Level/Obstacles/ObstaclePart.h"

namespace Tolvane2::Level::Obstacles {

using namespace Engine;
using Creatures::Creature;
using Creatures::CreatureDataType;

void ObstaclesCreator::Describe(Fields& field) {
    field("_obstaclePartPrefab", _obstaclePartPrefab);
    field("_creaturesContainer", _creaturesContainer);
}

void ObstaclesCreator::Initialize() {
    Pool::EngineObjectFactory<ObstaclePart> parts(_obstaclePartPrefab);
    // They are made switched on, so that their bodies are built now and not at the first hit.
    _obstaclesPool.Initialize(parts, [](ObstaclePart& part) { part.GetSceneObject().SetActive(false); });

    for (const auto& [type, prefab] : _creaturesContainer->PrefabsMap()) {
        auto pool = Pool::MonoStackPool<Creature>::CreateInitializableFast(
            prefab, CREATURES_MADE_AHEAD, GetTransform(), true, [this](Creature& made) { ConstructObstacle(made); });
        _creaturesPools.push_back({type, std::move(pool)});
    }
    // With three types there is room for 12 riders. One more would move the list to new memory and
    // leave an earlier span from AliveCreatures dangling.
    _aliveCreatures.reserve(_creaturesPools.size() * CREATURES_MADE_AHEAD);
}

ObstaclePart& ObstaclesCreator::CreatePart(Vector3 position, const Quaternion& rotation, Vector3 scale,
                                           const std::shared_ptr<const Mesh>& mesh,
                                           const std::shared_ptr<Material>& material) {
    ObstaclePart& part = _obstaclesPool.GetItem();
    // Comes first because it also strips the trail that a part taken over in mid-flight still
    // carries.
    part.SetPositionData(position, rotation, scale);
    part.SetVisualData(mesh, material);
    return part;
}

Creature& ObstaclesCreator::LaunchCreature(Ref<CreatureDataType> creatureType, Vector3 position,
                                           const Quaternion& rotation, float lifeTime,
                                           Ref<Chunks::RoadChunk> connectedChunk) {
    Creature& creature = TakeCreature(creatureType);
    creature.Spawn(position, rotation, connectedChunk, lifeTime);
    return creature;
}

Creature& ObstaclesCreator::LaunchCreature(Ref<CreatureDataType> creatureType, Vector3 position,
                                           const Quaternion& rotation, Ref<Chunks::RoadChunk> connectedChunk) {
    Creature& creature = TakeCreature(creatureType);
    creature.Spawn(position, rotation, connectedChunk);
    return creature;
}

Creature& ObstaclesCreator::TakeCreature(Ref<CreatureDataType> creatureType) {
    // A linear search is enough for a handful of types. An unknown type throws before anything is
    // taken, so the pools and the alive list stay as they were.
    const auto found = std::ranges::find(_creaturesPools, creatureType, &CreaturePool::type);
    if (found == _creaturesPools.end())
        throw std::invalid_argument("There is no rider template for the type " + creatureType->Name());

    Creature& creature = found->pool->GetItem();
    _aliveCreatures.emplace_back(creature);
    creature.Released.Add(this, &ObstaclesCreator::OnCreatureReleased);
    return creature;
}

void ObstaclesCreator::OnCreatureReleased(Creature& creature) {
    // TakeCreature subscribes at every launch, so the subscription has to end here, or a reused
    // rider would gather one for each of its lives.
    creature.Released.Remove(this, &ObstaclesCreator::OnCreatureReleased);
    // Later entries move down, which keeps the launch order. A loop over AliveCreatures that
    // releases a rider therefore shifts the list under itself.
    std::erase(_aliveCreatures, Ref<Creature>(creature));
}

}
