#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class ColliderProxy;
class PhysicsWorld;

/// Keeps the pairs of a trigger and a collider that overlap, and reports those that begin and end. It looks only around
/// what has moved, along all the way that it came. Ends are reported first, then beginnings, each in the order in which
/// the colliders were enabled.
class Triggers {
public:
    explicit Triggers(PhysicsWorld& world);

    void NoteMotion(ColliderProxy& collider);
    void Update();

private:
    struct Pair {
        Pair(ColliderProxy& a, ColliderProxy& b);
        /// Both have stayed enabled since it began.
        bool IsIntact() const;

        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<ColliderProxy> first;
        Ref<ColliderProxy> second;
        bool isOver = false;  // they only met in passing, within the step
        bool isReported = false;
    };

    void FindPairs();
    void SearchAround(ColliderProxy& mover);
    void Examine(ColliderProxy& mover, ColliderProxy& other);
    void Report();

    PhysicsWorld& _world;
    std::vector<Ref<ColliderProxy>> _movers;
    // Both sorted by their serials.
    std::vector<Pair> _pairs;
    std::vector<Pair> _previousPairs;
};

}
