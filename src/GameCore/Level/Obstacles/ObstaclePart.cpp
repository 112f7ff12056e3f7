/*
 * Carries one fragment from its take-over to its switch-off. SetPositionData places it, restarts
 * its clock and activates it; SetVisualData, Launch and, for burning fragments,
 * AddStickedParticles complete it, and OnUpdate counts until the lifetime is over. The reference
 * to the particles can outlast their stay on this part, so their parent is checked before they are
 * touched.
 */
#include "GameCore/Level/Obstacles/ObstaclePart.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameCore/VFX/IInstancedParticlesPlayer.h"
#include "GameCore/VFX/InstancedParticle.h"

namespace Tolvane2::Level::Obstacles {

using namespace Engine;

void ObstaclePart::Describe(Fields& field) {
    field("_lifeTime", _lifeTime);
    field("_meshRenderer", _meshRenderer);
    field("_collider", _collider);
    field("_rigidbody", _rigidbody);
}

void ObstaclePart::SetPositionData(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    RemoveStickedParticles();  // a part that is taken over early must not carry the last fragment's fire
    GetTransform().SetPositionAndRotation(position, rotation);
    GetTransform().SetLocalScale(scale);
    _lifePassedTime = 0;
    GetSceneObject().SetActive(true);
}

void ObstaclePart::SetVisualData(const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<Material>& material) {
    _meshRenderer->SetSharedMaterial(material);
    _meshRenderer->SetMesh(mesh);
    // The collider follows the drawn mesh, or the part would bounce in the shape of its previous
    // fragment.
    _collider->SetMesh(mesh);
}

void ObstaclePart::Launch(Vector3 velocity, Vector3 angularVelocity) {
    // Both velocities are set, not added, so nothing of an earlier flight remains in a reused
    // body.
    _rigidbody->SetVelocity(velocity);
    _rigidbody->SetAngularVelocity(angularVelocity);
}

void ObstaclePart::AddStickedParticles(VFX::ParticlesType type, VFX::IInstancedParticlesPlayer& particlesPlayer,
                                       Vector3 scale) {
    RemoveStickedParticles();
    Transform& transform = GetTransform();
    _stickedParticles =
        particlesPlayer.PlayParticlesSticked(type, transform, transform.Position(), transform.Rotation(), scale);
}

void ObstaclePart::RemoveStickedParticles() {
    const Ref<VFX::InstancedParticle> particles = std::exchange(_stickedParticles, nullptr);
    // Their ring may have handed them to another fragment since.
    if (!particles || particles->GetTransform().Parent() != &GetTransform()) return;
    // Detached first, so that the smoke still in the air does not move with this part or switch
    // off with it.
    particles->SetParent(nullptr);
    particles->Stop();
}

void ObstaclePart::OnUpdate() {
    _lifePassedTime += Time::DeltaTime();
    if (_lifePassedTime < _lifeTime) return;
    RemoveStickedParticles();
    GetSceneObject().SetActive(false);
}

}
