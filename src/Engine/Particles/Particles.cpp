/*
 * Steps the particle systems that are awake and draws them in a fixed order. `OnEffects` simulates
 * the listed systems and drops those with nothing left to do. `Draw`, registered with `Graphics`,
 * filters the list into `_sorted`, orders it and hands each system to the mesh or the sprite path.
 * Systems add and remove themselves as they wake and are disabled.
 */
#include "Engine/Particles/Particles.h"

#include <bit>

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleLook.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Graphics.h"

namespace Engine {
namespace {

/// Shrinks what is about to pass the camera, or a speck of dust would fill the screen.
Particle AsSeenFrom(Vector3 eye, Particle particle, const Matrix4& matrix) {
    constexpr float GONE = 1;   // metres
    constexpr float WHOLE = 4;  // metres
    // At 2.5 metres from the eye the size is halved. `particle` is a copy, so the simulated one
    // keeps its size.
    particle.size *= InverseLerp(GONE, WHOLE, glm::distance(eye, Vector3(matrix * Vector4(particle.position, 1))));
    return particle;
}

void DrawMeshes(const ParticleSystem& system, const Matrix4& matrix, DrawList& list) {
    const ParticleSettings& settings = system.Settings();
    for (const Particle& particle : system.LivingParticles()) {
        const ParticleLook look = LookOf(AsSeenFrom(list.ViewPosition(), particle, matrix), settings);
        if (look.size <= 0) continue;
        const Matrix4 pose = Compose(particle.position, AngleAxis(particle.angle, particle.axis), Vector3(look.size));
        list.Add({.mesh = settings.mesh.get(),
                  .material = settings.material.get(),
                  .localToWorld = matrix * pose,
                  .tint = look.color});
    }
}

void DrawSprites(const ParticleSystem& system, const Matrix4& matrix, DrawList& list) {
    const ParticleQuads quads(system.Settings(), matrix, list.ViewRotation());
    const BatchStyle style{.texture = quads.GetTexture(),
                           .blend = system.Settings().additive ? BlendMode::Additive : BlendMode::Alpha};
    for (const Particle& particle : system.LivingParticles())
        list.Transparent().AddQuads(style, quads.Corners(AsSeenFrom(list.ViewPosition(), particle, matrix)));
}

}

Particles::Particles() { World::Get<Graphics>().DrawingWorld.Add(this, &Particles::Draw); }

void Particles::Expect() {
    // Rounding up to a power of two, say 5 to 8, spares the lists a reallocation for each new
    // system.
    const std::size_t room = std::bit_ceil(++_systemCount);
    _awake.reserve(room);
    _sorted.reserve(room);
}

void Particles::OnEffects() {
    std::erase_if(_awake, [](ParticleSystem* system) { return !system->Simulate(); });
}

void Particles::Draw(DrawList& list) {
    _sorted.clear();
    for (const ParticleSystem* system : _awake) {
        if (!system->_isSeenByCameras || system->_particles.empty() ||
            !list.SeesLayer(system->GetSceneObject().Layer()))
            continue;
        const float distance = glm::distance(system->GetTransform().Position(), list.ViewPosition());
        _sorted.push_back({system->_settings.additive, system->_settings.sortingOrder, -distance, system});
    }
    // Additive systems come after all the others, whatever their `sortingOrder`. Within one order
    // the farthest goes first: 10 metres gives -10, which sorts before the -3 of 3 metres.
    // Particles within a system are not sorted.
    std::ranges::sort(_sorted, {},
                      [](const SortedSystem& each) { return std::tuple(each.isAdditive, each.order, each.nearness); });

    for (const SortedSystem& each : _sorted) {
        const ParticleSystem& system = *each.system;
        // World-space particles already had the object's transform applied at birth, and a second
        // time would misplace them.
        const Matrix4 matrix = system._settings.localSpace ? system.GetTransform().LocalToWorld() : Matrix4(1);
        if (system._settings.mesh)
            DrawMeshes(system, matrix, list);
        else
            DrawSprites(system, matrix, list);
    }
}

}
