/*
 * Makes a material with default values, has the asset reader fill it from a path, and names its
 * two fields.
 */
#include "Engine/Physics/PhysicsMaterial.h"

#include "Engine/Data/Assets.h"

namespace Engine {

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Load(const std::string& path) {
    auto material = std::make_shared<PhysicsMaterial>();
    Assets::ReadInto(*material, path);
    return material;
}

void PhysicsMaterial::Describe(Fields& field) {
    field("friction", friction);
    field("bounciness", bounciness);
}

}
