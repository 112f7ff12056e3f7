#pragma once

#include <array>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/TriangleBatches.h"

namespace Engine {

/// A particle's size and colour at its age.
struct ParticleLook {
    float size;
    Color color;
};

ParticleLook LookOf(const Particle& particle, const ParticleSettings& settings);

/// How much larger the matrix makes things, on average over its axes.
float MeanScale(const Matrix4& matrix);

/// Lays out the sprites of one system, for the world and the UI alike.
class ParticleQuads {
public:
    /// `matrix` leads from the particles' space to that of the corners, in which the viewer is turned by `view`.
    ParticleQuads(const ParticleSettings& settings, const Matrix4& matrix, const Quaternion& view);

    const Texture* GetTexture() const;
    std::array<BatchVertex, 4> Corners(const Particle& particle, Color tint = WHITE) const;

private:
    const ParticleSettings& _settings;
    const Sprite& _sprite;
    Matrix4 _matrix;
    Vector2 _unitSize;
    Vector3 _right;
    Vector3 _up;
};

}
