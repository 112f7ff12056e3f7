/*
 * Draws birth positions and directions from an emitter's shape, and maps the settings to named
 * fields. `EmitterShape::Pick` samples the shape around the Y axis and only then turns the result,
 * so the cases for the shapes can ignore `rotation`. `ParticleSettings::Describe` also checks
 * values that simulation and drawing rely on.
 */
#include "Engine/Particles/ParticleSettings.h"

#include "Engine/Data/Fields.h"
#include "Engine/Math/Random.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

/// `from` turned towards `to`, which is at a right angle to it.
Vector3 Lean(Vector3 from, Vector3 to, float degrees) {
    // The result has unit length when both inputs do: 0 degrees gives `from`, 90 gives `to`.
    return from * std::cos(degrees * DEG_TO_RAD) + to * std::sin(degrees * DEG_TO_RAD);
}

EmitterShape::Sample PickUnturned(const EmitterShape& shape, RandomGenerator& random) {
    const Vector3 outwards = Lean(RIGHT, FORWARD, random.Range(0.0f, 360.0f));
    // The area within a radius grows with its square, so a draw of 0.25 must reach half the
    // radius, which encloses a quarter of the disc.
    const float reach = std::sqrt(random.Value());  // even over a disc
    switch (shape.type) {
        // One `reach` sets both place and lean, so the centre goes straight up and the rim leaves
        // at the full `angle`.
        case EmitterShapeType::Cone: return {outwards * reach * shape.radius, Lean(UP, outwards, reach * shape.angle)};
        case EmitterShapeType::Ring: return {outwards * shape.radius, Lean(outwards, UP, reach * shape.angle)};
        case EmitterShapeType::Box: {
            const Vector3 point{random.Value(), random.Value(), random.Value()};
            return {(point - 0.5f) * shape.size, Lean(UP, outwards, reach * shape.angle)};
        }
        case EmitterShapeType::Sphere:
        case EmitterShapeType::Dome: break;
    }
    Vector3 direction = random.OnUnitSphere();
    // Mirrors the lower half upwards, so a single draw is enough.
    if (shape.type == EmitterShapeType::Dome) direction.y = std::abs(direction.y);
    return {direction * reach * shape.radius, direction};
}

}

EmitterShape::Sample EmitterShape::Pick(RandomGenerator& random) const {
    const Sample sample = PickUnturned(*this, random);
    return {rotation * sample.position, rotation * sample.direction};
}

void EmitterShape::Describe(Fields& field) {
    field("type", type);
    field("radius", radius);
    field("angle", angle);
    field("size", size);
    field("rotation", rotation);
}

void ParticleBurst::Describe(Fields& field) {
    field("time", time);
    field("count", count);
}

void ParticleSettings::Describe(Fields& field) {
    field("duration", duration);
    field("startDelay", startDelay);
    field("looping", looping);
    field("playOnEnable", playOnEnable);
    field("unscaledTime", unscaledTime);
    field("localSpace", localSpace);
    field("maxParticles", maxParticles);
    field("rate", rate);
    field("rateOverDistance", rateOverDistance);
    field("bursts", bursts);
    field("shape", shape);

    field("lifetime", lifetime);
    field("speed", speed);
    field("size", size);
    field("rotation", rotation);
    field("spin", spin);
    field("inheritVelocity", inheritVelocity);
    field("startColor", startColor);

    field("gravity", gravity);
    field("drag", drag);
    field("sway", sway);
    field("flip", flip);
    field("sizeOverLife", sizeOverLife);
    field("colorOverLife", colorOverLife);

    field("mesh", mesh);
    field("material", material);
    field("sprite", sprite);
    field("facing", facing);
    field("stretch", stretch);
    field("additive", additive);
    field("sortingOrder", sortingOrder);

    if (!field.IsFilling()) return;
    // `Spawn` divides by the duration and `RunEmission` takes a remainder by it, and neither works
    // with 0.
    if (duration <= 0) throw DataError("duration must be above 0");
    // `OnCreate` casts this to an unsigned size, where a negative number would become a huge
    // reservation.
    if (maxParticles < 0) throw DataError("maxParticles must not be negative");
    if (mesh && !material) throw DataError("a mesh needs a material");
}

}
