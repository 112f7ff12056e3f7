#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// What a collider says about its shape, before any scale.
struct ShapeRecipe {
    enum class Kind { Sphere, Box, Capsule, Cylinder, Hull, Triangles };

    Kind kind = Kind::Sphere;
    float radius = 0;
    float height = 0;
    Axis axis = Axis::Y;
    Vector3 size{};
    const Mesh* mesh = nullptr;
};

}
