/*
 * Builds its `FadeableAudio` on first need and hands the calls on to it, stepping it once per
 * update. The full volume starts at 1, until a change of sound brings its own.
 */
#include "GameCore/Audio/FadingAudioSource.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"

using namespace Engine;

namespace Tolvane2::Audio::DynamicAudioSources {

void FadingAudioSource::Initialize() {
    if (!_fadeableAudio) _fadeableAudio.emplace(_audioSource, _fadeTime, _raiseTime, 1.0f);
}

FadeableAudio::FadeAudioState FadingAudioSource::State() const {
    // A const getter cannot build the fader, so until there is one it reports the fader's own
    // initial state.
    return _fadeableAudio ? _fadeableAudio->State() : FadeableAudio::FadeAudioState::RaisedIdle;
}

float FadingAudioSource::Pitch() const { return _audioSource->Pitch(); }

void FadingAudioSource::SetPitch(float pitch) { _audioSource->SetPitch(pitch); }

void FadingAudioSource::ChangeSoundImmediately(Ref<SoundData> newSound, bool playNewSound) {
    Fadeable().ChangeSoundImmediately(newSound, playNewSound);
}

void FadingAudioSource::FadeVolumeToZero(float fadeTime) {
    // Kept here as well, so that the getter agrees with the time in use.
    _fadeTime = fadeTime;
    Fadeable().FadeVolumeToZero(fadeTime);
}

void FadingAudioSource::RaiseVolumeToFull(float raiseTime) {
    _raiseTime = raiseTime;
    Fadeable().RaiseVolumeToFull(raiseTime);
}

void FadingAudioSource::Describe(Fields& field) {
    field("_audioSource", _audioSource);
    field("_fadeTime", _fadeTime);
    field("_raiseTime", _raiseTime);
}

void FadingAudioSource::OnUpdate() { Fadeable().Update(Time::DeltaTime()); }

FadeableAudio& FadingAudioSource::Fadeable() {
    // Other components may call before this one's creation, so every access makes sure of the
    // fader.
    Initialize();
    return *_fadeableAudio;
}

}
