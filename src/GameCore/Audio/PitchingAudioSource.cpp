/*
 * Raises the pitch one step at each play and restarts the pause; once the pause has run out, every
 * update lowers the pitch until it is back at the bottom of the range.
 */
#include "GameCore/Audio/PitchingAudioSource.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"

using namespace Engine;

namespace Tolvane2::Audio::DynamicAudioSources {

void PitchingAudioSource::Play(Ref<SoundData> soundEffect) {
    if (!IsPlayable(soundEffect)) return;
    _delayPassedTime = 0;
    // The step comes before the sound, so with the defaults the first play from rest is at 1.05,
    // and quick repeats stop climbing at 2.
    SetPitch(_pitchRange.Clamp(_currentPitch + _addToPitchPerPlay));
    _audioSource->PlayOneShot(soundEffect->AudioClip(), soundEffect->Volume());
}

void PitchingAudioSource::SetPitch(float pitch) {
    _currentPitch = pitch;
    _audioSource->SetPitch(pitch);
}

void PitchingAudioSource::UpdatePitch(float deltaTime) {
    const float pitch = std::max(_currentPitch - deltaTime * _pitchDecayPerSecond, _pitchRange.Min);
    if (pitch != _currentPitch) SetPitch(pitch);
}

void PitchingAudioSource::Describe(Fields& field) {
    field("_audioSource", _audioSource);
    field("_addToPitchPerPlay", _addToPitchPerPlay);
    field("_pitchRange", _pitchRange);
    field("_delayBeforeDecay", _delayBeforeDecay);
}

void PitchingAudioSource::OnCreate() { SetPitch(_pitchRange.Min); }

void PitchingAudioSource::OnUpdate() {
    _delayPassedTime += Time::DeltaTime();
    if (_delayPassedTime >= _delayBeforeDecay) UpdatePitch(Time::DeltaTime());
}

}
