/*
 * Turns a living particle into what is drawn: a size and colour at its age and, for sprites, the
 * four corners of a quad. `ParticleQuads` works out once what the particles of a system share, and
 * `Corners` lays out each one from that. It keeps a reference to the settings, which must outlive
 * it.
 */
#include "Engine/Particles/ParticleLook.h"

#include "Engine/Render/Sprite.h"

namespace Engine {

ParticleLook LookOf(const Particle& particle, const ParticleSettings& settings) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    return {particle.size * particle.scale * std::max(settings.sizeOverLife.Evaluate(life), 0.0f),
            particle.color * settings.colorOverLife.Evaluate(life)};
}

float MeanScale(const Matrix4& matrix) {
    return (glm::length(matrix[0]) + glm::length(matrix[1]) + glm::length(matrix[2])) / 3;
}

// The object's scale enters once: world-space particles carry it in `particle.scale` and come with
// an identity matrix, while local ones keep 1 and get it from `matrix`. A 64 by 32 sprite at a
// mean scale of 2 has a unit size of 2 by 1.
ParticleQuads::ParticleQuads(const ParticleSettings& settings, const Matrix4& matrix, const Quaternion& view)
    : _settings(settings),
      _sprite(settings.sprite ? *settings.sprite : Sprite::White()),
      _matrix(matrix),
      _unitSize(_sprite.Size() / _sprite.Size().x * MeanScale(matrix)),
      _right(settings.facing == ParticleFacing::Up ? RIGHT : view * RIGHT),
      _up(settings.facing == ParticleFacing::Up ? FORWARD : view * UP) {}

const Texture* ParticleQuads::GetTexture() const { return _sprite.Region().texture.get(); }

std::array<BatchVertex, 4> ParticleQuads::Corners(const Particle& particle, Color tint) const {
    const ParticleLook look = LookOf(particle, _settings);
    Vector2 size = _unitSize * look.size;
    // A negative cosine mirrors the quad, as if it were seen from behind.
    if (_settings.flip != 0) size.y *= std::cos((particle.age * _settings.flip * 2 + particle.axis.z) * PI);

    float angle = particle.angle * DEG_TO_RAD;
    if (_settings.facing == ParticleFacing::Velocity) {
        const Vector3 velocity = _matrix * Vector4(particle.velocity, 0);
        const Vector2 seen{glm::dot(velocity, _right), glm::dot(velocity, _up)};
        angle = std::atan2(seen.y, seen.x);
        // A seen speed of 3 with a stretch of 0.1 adds 0.3 to the width, half of it at either end.
        size.x += glm::length(seen) * _settings.stretch;
    }

    const Vector3 center = _matrix * Vector4(particle.position, 1);
    const Vector3 across = (_right * std::cos(angle) + _up * std::sin(angle)) * size.x;
    const Vector3 along = (_up * std::cos(angle) - _right * std::sin(angle)) * size.y;
    const TextureRegion& region = _sprite.Region();
    const Color32 color = look.color * tint;
    const auto corner = [&](float x, float y) {
        return BatchVertex{
            .position = center + across * (x - 0.5f) + along * (y - 0.5f), .uv = region.UvAt({x, y}), .color = color};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}
