#include "Engine/Particles/Particles.h"

#include <bit>

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

struct Look {
    float size;
    Color color;
};

Look LookOf(const Particle& particle, const ParticleSettings& settings) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    return {particle.size * particle.scale * std::max(settings.sizeOverLife.Evaluate(life), 0.0f),
            particle.color * settings.colorOverLife.Evaluate(life)};
}

void AddParticleMeshes(const ParticleSystem& system, const Matrix4& matrix, DrawList& list) {
    const ParticleSettings& settings = system.Settings();
    for (const Particle& particle : system.LivingParticles()) {
        const Look look = LookOf(particle, settings);
        if (look.size <= 0) continue;
        const Matrix4 pose = Compose(particle.position, AngleAxis(particle.angle, particle.axis), Vector3(look.size));
        list.Add({.mesh = settings.mesh.get(), .material = settings.material.get(), .localToWorld = matrix * pose, .tint = look.color});
    }
}

}

float MeanScale(const Matrix4& matrix) { return (glm::length(matrix[0]) + glm::length(matrix[1]) + glm::length(matrix[2])) / 3; }

void AddParticleSprites(const ParticleSystem& system, const Matrix4& matrix, const Quaternion& view, Color tint,
                        BatchStyle style, TriangleBatches& batches) {
    const ParticleSettings& settings = system.Settings();
    const Sprite& sprite = settings.sprite ? *settings.sprite : Sprite::White();
    const TextureRegion& region = sprite.Region();
    style.texture = region.texture.get();
    style.blend = settings.additive ? BlendMode::Additive : BlendMode::Alpha;

    const bool liesFlat = settings.facing == ParticleFacing::Up;
    const Vector3 planeRight = liesFlat ? RIGHT : view * RIGHT;
    const Vector3 planeUp = liesFlat ? FORWARD : view * UP;
    const float scale = MeanScale(matrix);

    for (const Particle& particle : system.LivingParticles()) {
        const Look look = LookOf(particle, settings);
        Vector2 size = Vector2(1, sprite.Size().y / sprite.Size().x) * look.size * scale;
        if (settings.flip != 0) size.y *= std::cos((particle.age * settings.flip * 2 + particle.axis.z) * PI);

        float angle = particle.angle * DEG_TO_RAD;
        if (settings.facing == ParticleFacing::Velocity) {
            const Vector3 velocity = matrix * Vector4(particle.velocity, 0);
            const Vector2 seen{glm::dot(velocity, planeRight), glm::dot(velocity, planeUp)};
            angle = std::atan2(seen.y, seen.x);
            size.x += glm::length(seen) * settings.stretch;
        }

        const Vector3 center = matrix * Vector4(particle.position, 1);
        const Vector3 across = (planeRight * std::cos(angle) + planeUp * std::sin(angle)) * size.x;
        const Vector3 along = (planeUp * std::cos(angle) - planeRight * std::sin(angle)) * size.y;
        const auto corner = [&](float x, float y) {
            return BatchVertex{.position = center + across * (x - 0.5f) + along * (y - 0.5f), .uv = region.UvAt({x, y}), .color = look.color * tint};
        };
        batches.AddQuads(style, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
}

Particles::Particles() { World::Get<Graphics>().DrawingWorld.Add(this, &Particles::Draw); }

void Particles::Expect() {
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
        if (!system->_isSeenByCameras || system->_particles.empty() || !list.SeesLayer(system->GetSceneObject().Layer())) continue;
        const float distance = glm::distance(system->GetTransform().Position(), list.ViewPosition());
        _sorted.push_back({system->_settings.additive, system->_settings.sortingOrder, -distance, system});
    }
    std::ranges::sort(_sorted, {}, [](const SortedSystem& each) { return std::tuple(each.isAdditive, each.order, each.nearness); });

    for (const SortedSystem& each : _sorted) {
        const ParticleSystem& system = *each.system;
        const Matrix4 matrix = system._settings.localSpace ? system.GetTransform().LocalToWorld() : Matrix4(1);
        if (system._settings.mesh)
            AddParticleMeshes(system, matrix, list);
        else
            AddParticleSprites(system, matrix, list.ViewRotation(), WHITE, {}, list.Transparent());
    }
}

}
