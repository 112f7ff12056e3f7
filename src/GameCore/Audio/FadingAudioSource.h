#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "GameCore/Audio/FadeableAudio.h"

namespace Tolvane2::Audio::DynamicAudioSources {

/// A `FadeableAudio` as a component, running in scaled time: music, and loops that come and go.
class FadingAudioSource final : public Engine::Component {
public:
    /// Takes over the fade and raise times. Only the first call counts, and creation or any use makes it.
    void Initialize();

    FadeableAudio::FadeAudioState State() const;
    float Pitch() const;
    void SetPitch(float pitch);
    float FadeTime() const { return _fadeTime; }
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }
    float RaiseTime() const { return _raiseTime; }
    void SetRaiseTime(float raiseTime) { _raiseTime = raiseTime; }

    void ChangeSoundSmooth(Engine::Ref<SoundData> newSound) { Fadeable().ChangeSoundSmooth(newSound); }
    void ChangeSoundImmediately(Engine::Ref<SoundData> newSound, bool playNewSound);
    void FadeVolumeToZero() { Fadeable().FadeVolumeToZero(); }
    void FadeVolumeToZero(float fadeTime);
    void JumpToZeroVolume() { Fadeable().JumpToZeroVolume(); }
    void RaiseVolumeToFull() { Fadeable().RaiseVolumeToFull(); }
    void RaiseVolumeToFull(float raiseTime);

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override { Initialize(); }
    void OnUpdate() override;
    FadeableAudio& Fadeable();

    Engine::Ref<Engine::AudioSource> _audioSource;
    float _fadeTime = 1;      // seconds
    float _raiseTime = 0.5f;  // seconds
    std::optional<FadeableAudio> _fadeableAudio;
};

}
