/*
 * Finds which triggers and colliders overlap after a step, and reports the changes to the
 * components on both sides. Colliders that moved are noted beforehand; Update searches around
 * them, carries over pairs at rest, and compares the sorted result with that of the step before.
 * Pairs are identified by their colliders' serials. Ends are reported before beginnings, and
 * listeners may disable or destroy colliders during either.
 */
#include "Engine/Physics/Triggers.h"

#include "Engine/Physics/BodyProxy.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

using Motion = ColliderProxy::Motion;
using TriggerCall = void (Component::*)(Collider&);

// Bounds the cost of a long move; past this count the samples lie further apart than the shapes
// are thick.
constexpr int MAX_SAMPLES_PER_STEP = 16;
constexpr std::size_t EXPECTED_PAIRS = 256;

bool AreOneThing(const ColliderProxy& a, const ColliderProxy& b) {
    return &a.Owner().GetSceneObject() == &b.Owner().GetSceneObject() || (a.Body() && a.Body() == b.Body());
}

/// Scenery that was put down overlapping, or that is moved as a whole, does not meet.
bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) {
    if (a.Body() || b.Body()) return true;
    const bool hasMovedA = a.GetMotion() == Motion::Moved;
    const bool hasMovedB = b.GetMotion() == Motion::Moved;
    // Two movers meet only if their moves differ by over a millimetre; otherwise one of them must
    // have moved.
    return hasMovedA && hasMovedB ? a.Travel().distance(b.Travel()) > 0.001f : hasMovedA || hasMovedB;
}

/// `stepsAgo` is 0 for now and 1 for the last step.
bool OverlapAt(const ColliderProxy& a, const ColliderProxy& b, float stepsAgo) {
    // Only the relative motion matters, so b stays put and a is set back: with moves of 1 m and
    // 0.4 m along x, a stood 0.6 m further back a step ago. Rotation is taken as it is now.
    const btTransform poseA(a.Pose().getBasis(), a.Pose().getOrigin() - (a.Travel() - b.Travel()) * stepsAgo);
    return Overlap(*a.GetShape().Get(), poseA, *b.GetShape().Get(), b.Pose());
}

bool MetInPassing(const ColliderProxy& a, const ColliderProxy& b) {
    const float stride = a.GetShape().HalfThickness() + b.GetShape().HalfThickness();
    // A relative move of 2 m with half thicknesses of 0.25 each gives 4 samples, and the loop
    // tests 1/4, 2/4 and 3/4 of a step ago. The present is left out, since Examine has tested it.
    const int samples = std::min(CeilToInt(a.Travel().distance(b.Travel()) / stride), MAX_SAMPLES_PER_STEP);
    for (int sample = 1; sample < samples; ++sample)
        if (OverlapAt(a, b, static_cast<float>(sample) / static_cast<float>(samples))) return true;
    return false;
}

void TellObject(Ref<SceneObject> object, TriggerCall call, Ref<Collider> other) {
    // The conditions are checked again before each call, because a listener may destroy either
    // side, deactivate the object or change its components; an index survives that where an
    // iterator would not.
    for (std::size_t i = 0; other && object && object->IsActiveInHierarchy() && i < object->Components().size(); ++i)
        Guarded([&] { (*object->Components()[i].*call)(*other); });
}

/// Who is to hear of a collider's meetings. Noted before anyone is told, because a listener may disable the collider.
struct Audience {
    explicit Audience(const ColliderProxy& proxy) : collider(proxy.Owner()), object(collider->GetSceneObject()) {
        if (proxy.Body()) bodyObject = proxy.Body()->GetTransform().GetSceneObject();
    }
    void Tell(TriggerCall call, Ref<Collider> other) const {
        TellObject(object, call, other);
        // A collider on the body's own object is not told twice, and without a body the empty
        // reference ends the call at once.
        if (bodyObject != object) TellObject(bodyObject, call, other);
    }

    Ref<Collider> collider;
    Ref<SceneObject> object;
    Ref<SceneObject> bodyObject;
};

/// The trigger's side hears first.
void TellBoth(const ColliderProxy& a, const ColliderProxy& b, TriggerCall call) {
    const Audience first(a.IsTrigger() ? a : b);
    const Audience second(a.IsTrigger() ? b : a);
    first.Tell(call, second.collider);
    second.Tell(call, first.collider);
}

template <class Pair>
bool Holds(const std::vector<Pair>& sorted, const Pair& pair) {
    // Needs a list sorted by serials. FindPairs sorts it, and the removal in Report keeps the
    // order.
    return std::ranges::binary_search(sorted, pair.serials, {}, &Pair::serials);
}

}

// The lower serial goes first, so that serials 7 and 3 give the key {3, 7} whichever collider did
// the searching.
Triggers::Pair::Pair(ColliderProxy& a, ColliderProxy& b)
    : first(a.Serial() < b.Serial() ? a : b), second(a.Serial() < b.Serial() ? b : a) {
    serials = {first->Serial(), second->Serial()};
}

bool Triggers::Pair::IsIntact() const {
    return first && second && serials == std::pair(first->Serial(), second->Serial());
}

Triggers::Triggers(PhysicsWorld& world) : _world(world) {
    _movers.reserve(4 * EXPECTED_PAIRS);
    _pairs.reserve(EXPECTED_PAIRS);
    _previousPairs.reserve(EXPECTED_PAIRS);
}

void Triggers::NoteMotion(ColliderProxy& collider) { _movers.emplace_back(collider); }

void Triggers::Update() {
    FindPairs();
    Report();
}

void Triggers::FindPairs() {
    std::swap(_pairs, _previousPairs);
    _pairs.clear();
    // Pairs in which neither side moved are kept without a new test. Those with a mover have to be
    // found again, and those that met in passing are dropped, which brings their exit.
    for (const Pair& pair : _previousPairs)
        if (pair.IsIntact() && !pair.isOver && pair.first->GetMotion() == Motion::None &&
            pair.second->GetMotion() == Motion::None)
            _pairs.push_back(pair);

    for (const Ref<ColliderProxy>& mover : _movers)
        if (mover && mover->Serial() != 0 && mover->GetShape().Get()) SearchAround(*mover);
    // Movers settle in a loop of their own, because the searches above also read the motion and
    // travel of the other collider.
    for (const Ref<ColliderProxy>& mover : _movers)
        if (mover) mover->Settle();
    _movers.clear();

    // Two movers find each other twice; sorting puts the copies side by side for removal.
    std::ranges::sort(_pairs, {}, &Pair::serials);
    _pairs.erase(std::ranges::unique(_pairs, {}, &Pair::serials).begin(), _pairs.end());
}

void Triggers::SearchAround(ColliderProxy& mover) {
    const btBroadphaseProxy& entry = *mover.Bullet().getBroadphaseHandle();
    btVector3 min = entry.m_aabbMin;
    btVector3 max = entry.m_aabbMax;
    // Stretches the bounds back over the way travelled: 4 to 5 along x after a move of 3 becomes 1
    // to 5.
    min.setMin(entry.m_aabbMin - mover.Travel());
    max.setMax(entry.m_aabbMax - mover.Travel());
    _world.ForEachColliderIn(min, max, [&](ColliderProxy& other) { Examine(mover, other); });
}

void Triggers::Examine(ColliderProxy& mover, ColliderProxy& other) {
    if (!mover.IsTrigger() && !other.IsTrigger()) return;
    if (!_world.Matrix().Allows(mover.Layer(), other.Layer()) || AreOneThing(mover, other)) return;

    Pair pair(mover, other);
    pair.isReported = Holds(_previousPairs, pair);
    // A pair already reported skips this test, so moving both sides together does not end it.
    if (!pair.isReported && !CanMeet(mover, other)) return;
    pair.isOver = !OverlapAt(*pair.first, *pair.second, 0);
    // A new pair that only met in passing is kept but marked as over: it enters now and exits at
    // the next update. A reported pair that no longer overlaps is left out, and Report sends its
    // exit.
    if (!pair.isOver || (!pair.isReported && MetInPassing(*pair.first, *pair.second))) _pairs.push_back(pair);
}

void Triggers::Report() {
    for (const Pair& pair : _previousPairs)
        if (pair.first && pair.second && !Holds(_pairs, pair))
            TellBoth(*pair.first, *pair.second, &Component::OnTriggerExit);

    for (Pair& pair : _pairs) {
        if (pair.isReported || !pair.IsIntact()) continue;  // an earlier listener may have disabled one
        pair.isReported = true;
        TellBoth(*pair.first, *pair.second, &Component::OnTriggerEnter);
    }
    // Pairs broken before their turn were never announced, and keeping them would send an exit
    // without an enter.
    std::erase_if(_pairs, [](const Pair& pair) { return !pair.isReported; });
}

}
