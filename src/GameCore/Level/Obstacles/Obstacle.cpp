/*
 * Breaks an obstacle into flying fragments when it is hit. The fragments are the listed ones or,
 * if none are listed, those read from the model once in Construct, so that a hit only walks a
 * ready list. Shutter borrows a pooled part from the creator for each fragment, launches it, plays
 * the hit particles, and switches the obstacle off. Construct has to run before Shutter, which
 * uses both the creator and the particles player.
 */
#include "GameCore/Level/Obstacles/Obstacle.h"

#include "Engine/Engine.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Model.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Level/Obstacles/ObstaclePart.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/VFX/IInstancedParticlesPlayer.h"

namespace Tolvane2::Level::Obstacles {

using namespace Engine;

// Reads local values, so they are in the obstacle's space only if the transform is a direct child
// of the obstacle.
ObstaclePartData::ObstaclePartData(const Transform& transform, std::shared_ptr<const Engine::Mesh> mesh,
                                   std::shared_ptr<Engine::Material> material)
    : ObstaclePartData(std::move(mesh), std::move(material), transform.LocalPosition(), transform.LocalEulerAngles(),
                       transform.LocalScale()) {}

ObstaclePartData::ObstaclePartData(std::shared_ptr<const Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                                   Vector3 position, Vector3 rotation, Vector3 scale)
    : Position(position), Rotation(rotation), Scale(scale), Mesh(std::move(mesh)), Material(std::move(material)) {}

void ObstaclePartData::Describe(Fields& field) {
    field("Position", Position);
    field("Rotation", Rotation);
    field("Scale", Scale);
    field("Mesh", Mesh);
    field("Material", Material);
    field("ParticlesScale", ParticlesScale);
    field("Particles", Particles);
}

std::vector<ObstaclePartData> ModelFragments::ToPartsData() const {
    std::vector<ObstaclePartData> parts;
    if (!Model) return parts;
    for (const Engine::Model::Node& node : Model->nodes) {
        // A fragment node without a mesh is passed over and does not use up a burning place. Of a
        // node with several mesh parts only the first is taken.
        if (!node.name.starts_with("Fragment") || node.parts.empty()) continue;
        parts.emplace_back(node.parts.front().mesh, Material, node.position + Offset, ToEuler(node.rotation),
                           node.scale);
        // The size already includes the part just added. With BurningCount 2 the sizes 1 and 2
        // pass and burn, while 3 and above are skipped; with 0 none burns.
        if (std::ssize(parts) > BurningCount) continue;
        parts.back().ParticlesScale = Vector3(FireScale);
        parts.back().Particles = VFX::ParticlesType::SmokeAndFireTrail;
    }
    return parts;
}

void ModelFragments::Describe(Fields& field) {
    field("Model", Model);
    field("Material", Material);
    field("Offset", Offset);
    field("BurningCount", BurningCount);
    field("FireScale", FireScale);
}

void Obstacle::Construct(Ref<IObstaclesCreator> obstaclesCreator,
                         Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer) {
    _obstaclesCreator = obstaclesCreator;
    _instancedParticlesPlayer = instancedParticlesPlayer;
    // Listed parts win over the model, and a second Construct finds the list filled and keeps it.
    if (ShowPartsData() && _partsData.empty()) _partsData = _modelFragments.ToPartsData();
}

void Obstacle::Describe(Fields& field) {
    field("_hitSound", _hitSound);
    field("_coinsOnDestruction", _coinsOnDestruction);
    field("_slowForce", _slowForce);
    field("_decreaseLifeTime", _decreaseLifeTime);
    field("_shakeData", _shakeData);
    field("_hitParticlesType", _hitParticlesType);
    field("_hitParticlesColor", _hitParticlesColor);
    field("_particlesPositionData", _particlesPositionData);
    field("_partsPushForce", _partsPushForce);
    field("_partsAngularVelocityRange", _partsAngularVelocityRange);
    field("_partsData", _partsData);
    field("_modelFragments", _modelFragments);
    field("_invokeShuttered", _invokeShuttered);
}

void Obstacle::Shutter(Vector3 tirePoint, Vector3 tireVelocity, Vector3 forward) {
    for (const ObstaclePartData& data : _partsData) ThrowPart(data, tirePoint, tireVelocity);
    _instancedParticlesPlayer->PlayParticlesColored(
        _hitParticlesType, tirePoint + forward + _particlesPositionData.Position, _particlesPositionData.Rotation,
        _particlesPositionData.Scale, _hitParticlesColor);

    // Listeners and OnShuttered run while the obstacle is still active. OnShuttered runs even when
    // the event is turned off. Switching off comes last, and it is what tells other triggers that
    // the obstacle is already smashed.
    if (_invokeShuttered) Shuttered.Invoke(*this);
    OnShuttered();
    GetSceneObject().SetActive(false);
}

void Obstacle::ThrowPart(const ObstaclePartData& data, Vector3 tirePoint, Vector3 tireVelocity) {
    const Transform& transform = GetTransform();
    const Vector3 position = transform.TransformPoint(data.Position);
    ObstaclePart& part = _obstaclesCreator->CreatePart(position, transform.Rotation() * Euler(data.Rotation),
                                                       data.Scale * transform.LocalScale(), data.Mesh, data.Material);

    // What lies ahead of the tire gets the whole push, what lies beside or behind it none.
    const Vector3 away = Normalized(position - tirePoint);
    // For a tire moving along z at 20 m/s and a part in the direction (0.6, 0, 0.8), the dot
    // product is 0.8. A random push of 6 becomes 4.8, and the part leaves at (2.88, 0, 23.84). The
    // clamp keeps parts behind the tire from being pulled towards it.
    const float push = _partsPushForce.RandomValue() * Clamp01(glm::dot(Normalized(tireVelocity), away));
    part.Launch(tireVelocity + away * push, _partsAngularVelocityRange.ToRandomVector());

    if (data.Particles != VFX::ParticlesType::None)
        part.AddStickedParticles(data.Particles, *_instancedParticlesPlayer, data.ParticlesScale);
}

}
