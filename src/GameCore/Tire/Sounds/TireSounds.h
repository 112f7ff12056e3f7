#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Audio/FadingAudioSource.h"
#include "GameCore/Audio/PitchingAudioSource.h"

namespace Tolvane2::Tires {

class Tire;

/// The tire's loops (rolling, drifting, wind) and one-shots, led by its state and its sensors. Speeds are m/s.
///
/// Besides landing and take-off, two changes of state move the rolling sound, for a tire can stop and start again
/// without leaving the ground: entering or leaving dummy mode fades it out with the drift, and being unfrozen (a launch
/// or a revive) on the ground brings it back.
class TireSounds final : public Engine::Component {
    using SoundData = Audio::SoundData;
    using FadingAudioSource = Audio::DynamicAudioSources::FadingAudioSource;

public:
    void Construct(Engine::Ref<Tire> tire) { _tire = tire; }
    void Initialize();
    /// A missing sound is skipped.
    void TryPlayMiscSound(Engine::Ref<SoundData> sound, float volumeMultiplier = 1);

    Engine::Ref<SoundData> ReviveSound() const { return _reviveSound; }
    Engine::Ref<SoundData> RollOnRampSound() const { return _rollOnRampSound; }
    Engine::Ref<SoundData> LaunchSound() const { return _launchSound; }

private:
    void Describe(Engine::Fields& field) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLanded();
    void OnDied();
    void FadeRoll();
    void UpdateDriftSound();

    Engine::Ref<SoundData> _rollSound;
    Engine::Ref<SoundData> _driftSound;
    Engine::Ref<SoundData> _landSoftSound;
    Engine::Ref<SoundData> _landHardSound;
    Engine::Ref<SoundData> _windSpeedSound;
    Engine::Ref<SoundData> _launchSound;
    Engine::Ref<SoundData> _rollOnRampSound;
    Engine::Ref<SoundData> _reviveSound;
    Engine::Ref<SoundData> _deathSound;
    Engine::Ref<FadingAudioSource> _rollAudioSource;
    Engine::Ref<FadingAudioSource> _driftAudioSource;
    Engine::Ref<Audio::DynamicAudioSources::PitchingAudioSource> _pitchingAudioSource;
    Engine::Ref<Engine::AudioSource> _windAudioSource;
    Engine::Ref<Engine::AudioSource> _miscAudioSource;
    float _softLandVolumeMultiplier = 2;
    float _yVelocityToHardLand = 5;
    float _minSpeedToStartWind = 10;
    float _maxSpeedToFullWind = 24;
    Engine::Ref<Tire> _tire;
};

}
