#pragma once

#include <optional>
#include <span>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

struct RaycastHit {
    Vector3 point{};  // on the collider
    Vector3 normal{};
    float distance = 0;  // that the ray, or the sphere's centre, has travelled
    Ref<Collider> collider;
};

enum class QueryTriggers { Ignore, Include };

/// Questions to the physics world. They see every enabled collider where its transform is now, and allocate nothing.
/// Gravity and the layers that ignore each other are in Data/Physics/Settings.json.
namespace Physics {

/// The nearest hit. A collider that holds the origin is not hit. `direction` may have any length.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  LayerMask layers = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);
std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                     LayerMask layers = LayerMask::All(),
                                     QueryTriggers triggers = QueryTriggers::Ignore);
/// Fills `results` as far as they go, and returns how many it filled.
int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers = LayerMask::All(),
                  QueryTriggers triggers = QueryTriggers::Ignore);

/// Takes over moved transforms now. Steps and queries do so by themselves.
void SyncTransforms();

}

}
