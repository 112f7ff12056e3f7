#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Audio/SoundData.h"

namespace Tolvane2::Audio::DynamicAudioSources {

/// One-shots whose pitch climbs with each play and sinks back after a pause: a row of coins plays a scale.
class PitchingAudioSource final : public Engine::Component {
public:
    /// Takes the sound's clip and volume, but neither its pitch nor its mixer group.
    void Play(Engine::Ref<SoundData> soundEffect);
    void SetPitch(float pitch);
    /// One step of the sinking.
    void UpdatePitch(float deltaTime);

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::AudioSource> _audioSource;
    float _addToPitchPerPlay = 0.05f;
    Helpers::RangeFloat _pitchRange{1, 2};
    float _delayBeforeDecay = 0.5f;  // seconds
    float _pitchDecayPerSecond = 1;
    float _currentPitch = 1;
    float _delayPassedTime = 0;
};

}
