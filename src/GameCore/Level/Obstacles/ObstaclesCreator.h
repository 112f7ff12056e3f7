/*
 * Declares the source of fragments and riders, as an interface for those who launch them and a
 * component that keeps the pools. Callers get references to pooled objects, which they may use but
 * not own, and a fragment can be taken over by a later call while it is still flying. Construct
 * supplies the particles player, Initialize then makes the pools, and only after that can parts
 * and riders be handed out.
 */
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "GameCore/Creatures/Creature.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/ChainPool.h"
#include "GameCore/Helpers/Pools/MonoStackPool.h"

namespace Tolvane2::Level::Obstacles {

class ObstaclePart;

/// Hands out fragments and riders without creating anything during a run.
class IObstaclesCreator {
public:
    /// In the order of their launch.
    virtual std::span<const Engine::Ref<Creatures::Creature>> AliveCreatures() const = 0;

    /// Takes over the oldest fragment when all are in use.
    virtual ObstaclePart& CreatePart(Engine::Vector3 position, const Engine::Quaternion& rotation,
                                     Engine::Vector3 scale, const std::shared_ptr<const Engine::Mesh>& mesh,
                                     const std::shared_ptr<Engine::Material>& material) = 0;

    /// Throws `std::invalid_argument` for a type without a template.
    virtual Creatures::Creature& LaunchCreature(Engine::Ref<Creatures::CreatureDataType> creatureType,
                                                Engine::Vector3 position, const Engine::Quaternion& rotation,
                                                float lifeTime, Engine::Ref<Chunks::RoadChunk> connectedChunk) = 0;
    // Leaves out the lifetime and uses the creature's Spawn without one. An unknown type throws
    // here too.
    virtual Creatures::Creature& LaunchCreature(Engine::Ref<Creatures::CreatureDataType> creatureType,
                                                Engine::Vector3 position, const Engine::Quaternion& rotation,
                                                Engine::Ref<Chunks::RoadChunk> connectedChunk) = 0;

protected:
    // Protected and not virtual, so nobody can delete a creator through the interface.
    ~IObstaclesCreator() = default;
};

/// Keeps one ring of fragments, and a pool for each type of rider.
class ObstaclesCreator final : public Engine::Component, public IObstaclesCreator {
public:
    // Shared by all obstacles. If each has 20 fragments, three fill 60 places, and a fourth within
    // the same lifetime takes over the 16 oldest parts.
    static constexpr int PARTS_COUNT = 64;
    // Counted for each type, not in total.
    static constexpr int CREATURES_MADE_AHEAD = 4;

    // Has to come before Initialize and ConstructObstacle, as the player is passed on by its
    // present value.
    void Construct(Engine::Ref<VFX::IInstancedParticlesPlayer> particlesPlayer) { _particlesPlayer = particlesPlayer; }
    /// Makes the pools.
    void Initialize();
    // Gives the obstacle this creator as its source of parts. The pools call it for riders, which
    // are obstacles as well.
    void ConstructObstacle(Obstacle& obstacle) { obstacle.Construct(this, _particlesPlayer); }

    // A view of the live list, not a copy. The next launch or release may change or invalidate it,
    // so it should not be kept across either.
    std::span<const Engine::Ref<Creatures::Creature>> AliveCreatures() const override { return _aliveCreatures; }
    ObstaclePart& CreatePart(Engine::Vector3 position, const Engine::Quaternion& rotation, Engine::Vector3 scale,
                             const std::shared_ptr<const Engine::Mesh>& mesh,
                             const std::shared_ptr<Engine::Material>& material) override;
    Creatures::Creature& LaunchCreature(Engine::Ref<Creatures::CreatureDataType> creatureType, Engine::Vector3 position,
                                        const Engine::Quaternion& rotation, float lifeTime,
                                        Engine::Ref<Chunks::RoadChunk> connectedChunk) override;
    Creatures::Creature& LaunchCreature(Engine::Ref<Creatures::CreatureDataType> creatureType, Engine::Vector3 position,
                                        const Engine::Quaternion& rotation,
                                        Engine::Ref<Chunks::RoadChunk> connectedChunk) override;

private:
    // The pool is held by pointer, so it stays in place when the vector of pools grows.
    struct CreaturePool {
        Engine::Ref<Creatures::CreatureDataType> type;
        std::unique_ptr<Pool::MonoStackPool<Creatures::Creature>> pool;
    };

    void Describe(Engine::Fields& field) override;
    Creatures::Creature& TakeCreature(Engine::Ref<Creatures::CreatureDataType> creatureType);
    void OnCreatureReleased(Creatures::Creature& creature);

    Engine::Ref<ObstaclePart> _obstaclePartPrefab;
    Engine::Ref<Creatures::CreaturePrefabsContainer> _creaturesContainer;

    Pool::ChainPool<ObstaclePart> _obstaclesPool{PARTS_COUNT};
    std::vector<CreaturePool> _creaturesPools;
    // A rider is listed from TakeCreature until its Released event.
    std::vector<Engine::Ref<Creatures::Creature>> _aliveCreatures;
    Engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
};

}
