#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::Utility {

/// Lets confetti rain when the tire passes its best point, unless that was hardly past the ramp.
class ConfettiRecordUI final : public Engine::Component {
public:
    static constexpr float MIN_PROGRESS = 0.05f;

    void Construct(Engine::Ref<Tires::ITireDistanceProgressService> service) { _tireDistanceProgressService = service; }

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnNewRecord();
    Engine::Routine Rain();

    Engine::Ref<Engine::UIParticles> _particles;
    Engine::Ref<Engine::AudioSource> _fanfare;
    float _playParticlesTime = 3;  // seconds
    Engine::Ref<Tires::ITireDistanceProgressService> _tireDistanceProgressService;
};

}
