#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Data/Assets.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/RangeFloat.h"
#include "GameCore/VFX/ParticlesType.h"

namespace Tolvane2::Level::Environment {

/// What is heard and seen when the tire runs through scenery with a certain tag at a certain speed.
class TagImpactData {
public:
    const std::string& Tag() const { return _tag; }
    Helpers::RangeFloat VelocityToActivate() const { return _velocityToActivate; }
    Engine::Ref<Audio::SoundData> ImpactSound() const { return _impactSound; }
    Engine::Color ParticlesColor() const { return _particlesColor; }
    VFX::ParticlesType ImpactParticles() const { return _impactParticles; }
    Engine::Vector3 Rotation() const { return _rotation; }
    float Scale() const { return _scale; }
    Engine::Vector3 ScaleVector() const { return Engine::Vector3(_scale); }

    void Describe(Engine::Fields& field);

private:
    std::string _tag;
    Helpers::RangeFloat _velocityToActivate{3, 100};  // m/s, both included
    Engine::Ref<Audio::SoundData> _impactSound;
    Engine::Color _particlesColor = Engine::WHITE;
    VFX::ParticlesType _impactParticles = VFX::ParticlesType::None;
    Engine::Vector3 _rotation{0};  // Euler degrees
    float _scale = 1;
};

class EnvironmentImpactDataContainer final : public Engine::DataAsset {
public:
    /// The first entry that fits, or null.
    const TagImpactData* TryGetImpactDataFor(Engine::Ref<Engine::SceneObject> object, float velocity) const;

private:
    void Describe(Engine::Fields& field) override;

    std::vector<TagImpactData> _allImpactData;
};

/// Looks up the scenery that enters its trigger on the tire, whatever state the tire is in.
class EnvironmentDetector final : public Engine::Component {
public:
    Engine::Event<const TagImpactData&> DetectedEnvironmentImpact;

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<EnvironmentImpactDataContainer> _allEnvironmentImpacts;
};

}
