/*
 * Turns the tire's motion and the road ahead into places for the finger. Steer asks Decide for a
 * move at fixed steps of virtual time, queues it until the reaction time has passed, then holds
 * the finger there. Decide aims at the road's centre, or at prey close to the way there, and turns
 * the angle into a sideways share of the screen. Reset drops the queue, the clock and the last
 * heading between runs.
 */
#include "playtest/Driver.h"

#include <array>

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"

namespace Tolvane2::Playtest {

using namespace Engine;

namespace {

constexpr float LOOK_INTERVAL = 0.1f;  // seconds
constexpr float REACTION_TIME = 0.2f;
constexpr float AIM_TIME = 0.9f;          // how far ahead it aims
constexpr float ANTICIPATION = 0.6f;      // how long it expects the present turn to go on
constexpr float MIN_AIM_DISTANCE = 8;     // metres
constexpr float MAX_DETOUR = 2.5f;        // sideways from the line that it is on
constexpr float MAX_OFF_CENTER = 3.8f;    // of the road
constexpr float FULL_STEERING_ERROR = 7;  // degrees
constexpr float DRIFT_ERROR = 28;
constexpr float HAND_TREMOR = 0.08f;  // a share of full steering

// Places on the screen, as shares of half its width, and of its height.
constexpr float STEERING_FROM = 0.1f;
constexpr float STEERING_FULL = 0.5f;
constexpr float DRIFTING = 0.8f;
constexpr float FINGER_HEIGHT = 0.22f;

Vector3 Flat(Vector3 vector) { return {vector.x, 0, vector.z}; }

/// The nearest point of the centre line, on the current piece or the next.
Vector3 RoadCenterNear(const GameView& game, Vector3 point) {
    const int current = game.progression->CurrentChunk()->ChunkIndex();
    std::optional<Vector3> nearest;
    for (const auto& [groupIndex, group] : game.road->AllChunkGroups()) {
        for (const auto& chunk : group->AllChunks()) {
            if (chunk->ChunkIndex() != current && chunk->ChunkIndex() != current + 1) continue;
            Vector3 center, forward;
            chunk->FindClosestPointInChunk(point, center, forward);
            if (!nearest || glm::distance(center, point) < glm::distance(*nearest, point)) nearest = center;
        }
    }
    // With neither piece in the road's groups the point counts as its own centre, so it is never
    // off the road.
    return nearest.value_or(point);
}

/// The coin, obstacle or rider around `aim` that asks for the least swerving.
std::optional<Vector3> PreyNear(const GameView& game, Vector3 aim, Vector3 from, Vector3 heading) {
    std::array<Ref<Collider>, 32> found;
    // The sphere reaches from about halfway to the aim to as far again beyond it: with the aim 18
    // m away, from 9 m to 27 m.
    const float radius = glm::distance(from, aim) / 2;
    const int count = Physics::OverlapSphere(aim, radius, found, LayerMask::Of({"PickUp", "Obstacle", "Rider"}),
                                             QueryTriggers::Include);
    std::optional<Vector3> prey;
    float leastDetour = MAX_DETOUR;
    for (const Ref<Collider>& collider : std::span(found).first(count)) {
        const Vector3 place = collider->GetTransform().Position();
        const float detour = std::abs(glm::dot(place - from, glm::cross(UP, heading)));
        // The cheap sideways test comes first and spares the walk over the road's pieces. Height
        // is left out of the distance from the centre.
        if (detour >= leastDetour || glm::length(Flat(place - RoadCenterNear(game, place))) > MAX_OFF_CENTER) continue;
        leastDetour = detour;
        prey = place;
    }
    return prey;
}

}

void Driver::Steer(const GameView& game, Finger& finger, double now) {
    if (!_nextLookAt) _nextLookAt = now;
    if (now >= *_nextLookAt) {
        // Due times count from the planned look, not from the frame that made it, so they rise
        // evenly and the front of the queue is the earliest.
        _moves.push_back({*_nextLookAt + REACTION_TIME, Decide(game)});
        *_nextLookAt += LOOK_INTERVAL;
    }
    for (; !_moves.empty() && _moves.front().dueAt <= now; _moves.pop_front())
        finger.HoldAt(Finger::OnScreen({0.5f + _moves.front().outwards / 2, FINGER_HEIGHT}));
}

void Driver::Reset() {
    _moves.clear();
    _nextLookAt.reset();
    _lastHeading = {};
}

float Driver::Decide(const GameView& game) {
    const Vector3 velocity = Flat(game.tire->Movement()->Velocity());
    const Vector3 heading = Normalized(velocity);
    // The exchange also stores this heading for the next look. Dividing by the interval holds only
    // because looks are that far apart.
    const float turnRate = SignedAngle(std::exchange(_lastHeading, heading), heading, UP) / LOOK_INTERVAL;

    // The move takes effect only after the reaction time, so it is planned from where the tire
    // will be by then.
    const Vector3 from = game.tire->Position() + velocity * REACTION_TIME;
    const float reach = std::max(glm::length(velocity) * AIM_TIME, MIN_AIM_DISTANCE);
    const Vector3 center = RoadCenterNear(game, from + heading * reach);
    const Vector3 aim = PreyNear(game, center, from, heading).value_or(center);

    const float offAim = SignedAngle(heading, Flat(aim - from), UP);
    // A turn under way will do part of the work. With the aim 10 degrees off and a turn of 20
    // degrees a second, 10 - 20 * 0.6 / 2 leaves 4 to steer.
    const float error = offAim - turnRate * ANTICIPATION / 2;
    // It drifts only towards the aim. A large error of the opposite sign comes from turning too
    // fast, and gets ordinary counter-steering.
    if (std::abs(error) > DRIFT_ERROR && error * offAim > 0) return std::copysign(DRIFTING, error);
    const float steering = error / FULL_STEERING_ERROR + _random.Range(-HAND_TREMOR, HAND_TREMOR);
    // An error of 3.5 degrees without tremor gives 0.5, hence 0.1 + 0.4 * 0.5 = 0.3 outwards,
    // which Steer puts at 0.65 of the width.
    return std::copysign(Lerp(STEERING_FROM, STEERING_FULL, std::abs(steering)), steering);
}

}
