/*
 * Runs each volume change as a timed animation: a fade or a rise records its start, target and
 * length, and `Update` moves the source until the time is up, then settles in an idle state and
 * raises the event. A queued sound is swapped in at the end of a fade, which starts a rise at
 * once.
 */
#include "GameCore/Audio/FadeableAudio.h"

#include "Engine/Audio/AudioSource.h"

using namespace Engine;

namespace Tolvane2::Audio::DynamicAudioSources {

void FadeableAudio::Update(float deltaTime) {
    if (_state == FadeAudioState::RaisedIdle || _state == FadeAudioState::FadedIdle) return;
    _passedTime += deltaTime;
    // A time of 0 fails this test at once, so it jumps to the target and never divides by zero.
    // Fading from 0.8 over 2 s, the volume after 0.5 s is 0.6.
    if (_passedTime < _animationTime) {
        _audioSource->SetVolume(Lerp(_startVolume, _targetVolume, _passedTime / _animationTime));
        return;
    }

    _audioSource->SetVolume(_targetVolume);
    if (_state == FadeAudioState::Raising) {
        _state = FadeAudioState::RaisedIdle;
        FullyRaised.Raise(*this);
    } else {
        _state = FadeAudioState::FadedIdle;
        // The swap precedes the event, so with a sound queued the listeners of `Faded` already
        // find the state at `Raising`.
        if (_nextSound) ChangeSoundToNext();
        Faded.Raise(*this);
    }
}

void FadeableAudio::ChangeSoundSmooth(Ref<SoundData> newSound) {
    _fullVolume = newSound->Volume();
    _nextSound = newSound;
    FadeVolumeToZero();
}

void FadeableAudio::ChangeSoundImmediately(Ref<SoundData> newSound, bool playNewSound) {
    _fullVolume = newSound->Volume();
    _state = FadeAudioState::RaisedIdle;
    _nextSound = nullptr;
    _audioSource->Stop();
    AudioExtensions::SetSoundData(_audioSource, newSound);
    if (playNewSound) _audioSource->Play();
}

void FadeableAudio::FadeVolumeToZero() { StartVolumeAnimation(ZERO_VOLUME, _fadeTime, FadeAudioState::Fading); }

void FadeableAudio::FadeVolumeToZero(float fadeTime) {
    _fadeTime = fadeTime;
    FadeVolumeToZero();
}

void FadeableAudio::JumpToZeroVolume() {
    _state = FadeAudioState::FadedIdle;
    _audioSource->SetVolume(ZERO_VOLUME);
    _audioSource->Stop();
}

void FadeableAudio::RaiseVolumeToFull() {
    if (!_audioSource->IsPlaying()) _audioSource->Play();
    StartVolumeAnimation(_fullVolume, _raiseTime, FadeAudioState::Raising);
}

void FadeableAudio::RaiseVolumeToFull(float raiseTime) {
    _raiseTime = raiseTime;
    RaiseVolumeToFull();
}

void FadeableAudio::ChangeSoundToNext() {
    _audioSource->Stop();
    AudioExtensions::SetSoundData(_audioSource, std::exchange(_nextSound, nullptr));
    // Loading a sound also sets its volume, so the source is silenced again before the rise takes
    // its start from there.
    _audioSource->SetVolume(ZERO_VOLUME);
    RaiseVolumeToFull();
}

void FadeableAudio::StartVolumeAnimation(float targetVolume, float animationTime, FadeAudioState newState) {
    _state = newState;
    _startVolume = _audioSource->Volume();
    _targetVolume = targetVolume;
    _animationTime = animationTime;
    _passedTime = 0;
}

}
