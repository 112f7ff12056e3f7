/*
 * Finds the tire that a collider belongs to, looking on the collider's own object first and then
 * one level up, on its parent.
 */
#include "GameCore/Helpers/TireUtility.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Helpers::TireUtility {

Ref<Tires::Tire> TryGetTireComponent(const Collider& collider) {
    if (const auto tire = collider.GetComponent<Tires::Tire>()) return tire;
    const Transform* parent = collider.GetTransform().Parent();
    return parent ? parent->GetComponent<Tires::Tire>() : nullptr;
}

}
