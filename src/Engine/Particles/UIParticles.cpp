/*
 * Gathers the particle systems at and below its object once, on creation, and at each painting
 * turns their living particles into textured quads for the canvas.
 */
#include "Engine/Particles/UIParticles.h"

#include "Engine/Particles/ParticleLook.h"
#include "Engine/UI/Painter.h"

namespace Engine {

void UIParticles::Paint(Painter& painter) {
    for (const Ref<ParticleSystem>& system : _systems) {
        if (!system || system->LivingParticles().empty()) continue;
        // Leads from the system's space to this object's. The walk stops before this object's own
        // transform, so for a system on this very object it stays the identity.
        Matrix4 toGraphic(1);
        for (const Transform* step = &system->GetTransform(); step && step != &GetTransform(); step = step->Parent())
            toGraphic = Compose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * toGraphic;

        const ParticleQuads quads(system->Settings(), toGraphic, {});
        painter.SetBlend(IsAdditive() || system->Settings().additive ? BlendMode::Additive : BlendMode::Alpha);
        for (const Particle& particle : system->LivingParticles()) {
            std::array<BatchVertex, 4> corners = quads.Corners(particle, GetColor());
            for (BatchVertex& corner : corners) corner.position.z = 0;
            painter.DrawQuad(quads.GetTexture(), corners);
        }
    }
}

void UIParticles::OnCreate() {
    // The only search, so systems that are added below later are not painted.
    _systems = GetComponentsInChildren<ParticleSystem>(true);
    for (const Ref<ParticleSystem>& system : _systems) system->HideFromCameras();
}

}
