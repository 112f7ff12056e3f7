#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "GameCore/Camera/ShakeData.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/NonAllocEvent.h"
#include "GameCore/Helpers/RangeFloat.h"
#include "GameCore/Utility/LocalTransformData.h"
#include "GameCore/VFX/ParticlesType.h"

namespace Tolvane2::Level::Obstacles {

class IObstaclesCreator;

/// One fragment of an obstacle, in the obstacle's space.
struct ObstaclePartData {
    Engine::Vector3 Position{0};
    Engine::Vector3 Rotation{0};  // Euler degrees
    Engine::Vector3 Scale{1};
    std::shared_ptr<const Engine::Mesh> Mesh;
    std::shared_ptr<Engine::Material> Material;
    Engine::Vector3 ParticlesScale{1};
    VFX::ParticlesType Particles = VFX::ParticlesType::None;  // they fly along with it

    ObstaclePartData() = default;
    ObstaclePartData(const Engine::Transform& transform, std::shared_ptr<const Engine::Mesh> mesh,
                     std::shared_ptr<Engine::Material> material);
    ObstaclePartData(std::shared_ptr<const Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                     Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale);

    void Describe(Engine::Fields& field);
};

/// Takes an obstacle's fragments from the "Fragment" nodes of its model, so that no prefab has to list them.
struct ModelFragments {
    std::shared_ptr<const Engine::Model> Model;
    std::shared_ptr<Engine::Material> Material;
    Engine::Vector3 Offset{0};  // of the model within the obstacle
    int BurningCount = 0;       // the first so many trail smoke and fire
    float FireScale = 0.5f;

    std::vector<ObstaclePartData> ToPartsData() const;
    void Describe(Engine::Fields& field);
};

/// Something that bursts into fragments when the tire, or a destroyer, touches its collider. It also says what the hit
/// costs and pays; the tire's detector and services apply that.
class Obstacle : public Engine::Component {
public:
    /// Only while `InvokeShuttered`.
    Helpers::NonAllocEvent<Obstacle&> Shuttered;

    void Construct(Engine::Ref<IObstaclesCreator> obstaclesCreator,
                   Engine::Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer);

    /// Whether it is meant to have fragments.
    virtual bool ShowPartsData() const { return true; }

    Engine::Vector3 Position() const { return GetTransform().Position(); }
    int CoinsOnDestruction() const { return _coinsOnDestruction; }
    float SlowForce() const { return _slowForce; }
    const CameraStuff::ShakeData& GetShakeData() const { return _shakeData; }
    float DecreaseLifeTime() const { return _decreaseLifeTime; }
    Engine::Ref<Audio::SoundData> HitSound() const { return _hitSound; }
    bool InvokeShuttered() const { return _invokeShuttered; }
    void SetInvokeShuttered(bool invokeShuttered) { _invokeShuttered = invokeShuttered; }

    /// Throws the fragments along with the tire, plays the particles at `tirePoint + forward` and switches off.
    void Shutter(Engine::Vector3 tirePoint, Engine::Vector3 tireVelocity, Engine::Vector3 forward);

protected:
    void Describe(Engine::Fields& field) override;
    virtual void OnShuttered() {}

private:
    void ThrowPart(const ObstaclePartData& data, Engine::Vector3 tirePoint, Engine::Vector3 tireVelocity);

    Engine::Ref<Audio::SoundData> _hitSound;
    int _coinsOnDestruction = 10;
    float _slowForce = 2;         // m/s taken from the tire
    float _decreaseLifeTime = 1;  // seconds taken from its life
    CameraStuff::ShakeData _shakeData{.Power = 3, .Time = 0.1f};
    VFX::ParticlesType _hitParticlesType = VFX::ParticlesType::None;
    Engine::Color _hitParticlesColor = Engine::WHITE;
    Helpers::LocalTransformData _particlesPositionData;
    Helpers::RangeFloat _partsPushForce{5, 7};                // m/s
    Helpers::RangeFloat _partsAngularVelocityRange{-10, 10};  // rad/s about each axis
    std::vector<ObstaclePartData> _partsData;
    ModelFragments _modelFragments;  // used when no parts are listed

    Engine::Ref<IObstaclesCreator> _obstaclesCreator;
    Engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    bool _invokeShuttered = false;
};

}
