#pragma once

#include "Engine/Core/Event.h"
#include "GameCore/Audio/SoundData.h"

namespace Tolvane2::Audio::DynamicAudioSources {

/// Moves one source's volume linearly to silence or to full, always from where it is. A faded source plays on, so that
/// a loop comes back where it would be. Its owner calls `Update`; times are seconds.
class FadeableAudio {
public:
    enum class FadeAudioState { RaisedIdle, FadedIdle, Fading, Raising };

    static constexpr float ZERO_VOLUME = 0;

    Engine::Event<FadeableAudio&> Faded;
    Engine::Event<FadeableAudio&> FullyRaised;

    FadeableAudio(Engine::Ref<Engine::AudioSource> audioSource, float fadeTime, float raiseTime, float fullVolume)
        : _audioSource(audioSource), _fadeTime(fadeTime), _raiseTime(raiseTime), _fullVolume(fullVolume) {}

    FadeAudioState State() const { return _state; }
    float FadeTime() const { return _fadeTime; }
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }
    float RaiseTime() const { return _raiseTime; }
    void SetRaiseTime(float raiseTime) { _raiseTime = raiseTime; }
    float FullVolume() const { return _fullVolume; }
    void SetFullVolume(float fullVolume) { _fullVolume = fullVolume; }

    void Update(float deltaTime);
    /// Fades out, then raises the new sound.
    void ChangeSoundSmooth(Engine::Ref<SoundData> newSound);
    void ChangeSoundImmediately(Engine::Ref<SoundData> newSound, bool playNewSound);
    void FadeVolumeToZero();
    /// Keeps the time for later fades.
    void FadeVolumeToZero(float fadeTime);
    /// Also stops the source.
    void JumpToZeroVolume();
    /// Starts the source if it does not play.
    void RaiseVolumeToFull();
    /// Keeps the time for later rises.
    void RaiseVolumeToFull(float raiseTime);

private:
    void ChangeSoundToNext();
    void StartVolumeAnimation(float targetVolume, float animationTime, FadeAudioState newState);

    Engine::Ref<Engine::AudioSource> _audioSource;
    float _fadeTime;
    float _raiseTime;
    float _fullVolume;
    Engine::Ref<SoundData> _nextSound;
    FadeAudioState _state = FadeAudioState::RaisedIdle;
    float _startVolume = 0;
    float _targetVolume = 0;
    float _passedTime = 0;
    float _animationTime = 0;
};

}
