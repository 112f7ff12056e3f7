#pragma once

#include "Engine/Scene/Transform.h"
#include "GameCore/Utility/LocalTransformData.h"
#include "GameCore/VFX/ParticlesType.h"

namespace Tolvane2::VFX {

class InstancedParticle;

/// Plays short effects at a pose in the world, without creating anything. `None` plays nothing.
class IInstancedParticlesPlayer {
public:
    virtual void PlayParticles(ParticlesType type, Engine::Vector3 position, const Engine::Quaternion& rotation,
                               Engine::Vector3 scale) = 0;
    virtual void PlayParticles(ParticlesType type, const Helpers::LocalTransformData& positionData) = 0;
    /// `color` multiplies the effect's own colours.
    virtual void PlayParticlesColored(ParticlesType type, Engine::Vector3 position, const Engine::Quaternion& rotation,
                                      Engine::Vector3 scale, Engine::Color color) = 0;
    virtual void PlayParticlesColored(ParticlesType type, const Helpers::LocalTransformData& positionData,
                                      Engine::Color color) = 0;
    /// The effect stays on `parent` until the caller detaches it, and may be handed out again before that.
    virtual Engine::Ref<InstancedParticle> PlayParticlesSticked(ParticlesType type,
                                                                Engine::Ref<Engine::Transform> parent,
                                                                Engine::Vector3 position,
                                                                const Engine::Quaternion& rotation,
                                                                Engine::Vector3 scale) = 0;

protected:
    ~IInstancedParticlesPlayer() = default;
};

}
