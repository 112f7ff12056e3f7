/*
 * Describes a sound's settings and copies them into a source in one go.
 */
#include "GameCore/Audio/SoundData.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"

using namespace Engine;

namespace Tolvane2::Audio {

float SoundData::RandomPitch() const { return _pitchRange.RandomValue(); }

void SoundData::Describe(Fields& field) {
    field("_audioClip", _audioClip);
    field("_audioMixerGroup", _audioMixerGroup);
    field("_loop", _loop);
    field("_volume", _volume);
    field("_pitchRange", _pitchRange);
}

void AudioExtensions::SetSoundData(Ref<AudioSource> audioSource, Ref<SoundData> soundData, float volumeMultiplier) {
    // Checked before anything is set, so a refused sound leaves the source exactly as it was.
    if (!audioSource || !IsPlayable(soundData)) return;
    audioSource->SetClip(soundData->AudioClip());
    audioSource->SetMixerGroup(soundData->AudioMixerGroup());
    audioSource->SetLoop(soundData->Loop());
    audioSource->SetVolume(soundData->Volume() * volumeMultiplier);
    // Drawn once per load, so replaying the source without loading again repeats the same pitch.
    audioSource->SetPitch(soundData->RandomPitch());
}

}
