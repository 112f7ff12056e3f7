#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Particles/ParticleColor.h"

namespace Engine {

class Material;
class Mesh;
class Sprite;

enum class EmitterShapeType {
    Sphere,  // from within `radius`, outwards
    Dome,    // the upper half of that
    Cone,    // from a disc of `radius`, upwards and up to `angle` away from that
    Ring,    // from a circle of `radius`, outwards and up to `angle` upwards
    Box,     // from within `size`, upwards and up to `angle` away from that
};

/// Where particles are born and which way they leave, around the Y axis; `rotation` turns it all.
struct EmitterShape {
    struct Sample {
        Vector3 position;
        Vector3 direction;
    };

    EmitterShapeType type = EmitterShapeType::Sphere;
    float radius = 0;
    float angle = 0;  // degrees
    Vector3 size{1};
    Quaternion rotation{};

    Sample Pick(RandomGenerator& random) const;
    void Describe(Fields& field);
};

struct ParticleBurst {
    float time = 0;  // seconds into the duration
    int count = 1;

    void Describe(Fields& field);
};

enum class ParticleFacing {
    Camera,
    Velocity,  // the sprite's right points along the flight
    Up,        // lying flat, as on the ground
};

/// The fields of a `ParticleSystem`. A `Vector2` is a range to draw from, `[min, max]` or one number. Lengths are
/// metres (in the UI, its units) and grow with the object's scale; times are seconds and angles degrees.
struct ParticleSettings {
    // Emission
    float duration = 1;
    float startDelay = 0;
    bool looping = false;
    bool playOnEnable = false;
    bool unscaledTime = false;
    bool localSpace = false;  // living particles move along with the object
    int maxParticles = 64;
    float rate = 0;              // per second
    float rateOverDistance = 0;  // per metre that the object moves
    std::vector<ParticleBurst> bursts;
    EmitterShape shape;

    // At birth
    Vector2 lifetime{1};
    Vector2 speed{0};
    Vector2 size{1};  // a sprite's width; a mesh's scale
    Vector2 rotation{0};
    Vector2 spin{0};            // per second, either way round
    float inheritVelocity = 0;  // share of the object's own
    ParticleColor startColor;

    // In flight
    float gravity = 0;  // per second squared, downwards
    float drag = 0;     // speed falls by a factor of e in 1 / drag seconds
    float sway = 0;     // top speed of a leaf's swinging from side to side
    float flip = 0;     // turns per second about the sprite's own width, as paper tumbles
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;

    // Looks: a solid mesh with its material, or else a sprite
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    std::shared_ptr<const Sprite> sprite;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0;  // with `Velocity`: longer by the way that it flies in this time
    bool additive = false;
    int sortingOrder = 0;  // higher ones cover lower ones

    void Describe(Fields& field);
};

}
