/*
 * Turns requests to play into entries in the list of playbacks held by `Audio`. The source keeps
 * no playing state of its own: its queries search that list for entries that point back to it.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Engine.h"

namespace Engine {

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    auto& audio = World::Get<Audio>();
    // The old playback goes first, since `PlaybackTime` reports the first entry that is not a
    // one-shot.
    audio.Stop(*this, false);
    audio._playbacks.push_back({.source = this, .clip = _clip});
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    // Nothing is stopped here, so one-shots overlap.
    World::Get<Audio>()._playbacks.push_back(
        {.source = this, .clip = clip, .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() { World::Get<Audio>().Stop(*this, true); }

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(World::Get<Audio>()._playbacks,
                               [this](const Audio::Playback& playback) { return playback.source == this; });
}

// While only one-shots sound, this is 0 although `IsPlaying` is true.
float AudioSource::PlaybackTime() const {
    for (const Audio::Playback& playback : World::Get<Audio>()._playbacks)
        if (playback.source == this && !playback.isOneShot) return playback.time;
    return 0;
}

void AudioSource::Describe(Fields& field) {
    field("clip", _clip);
    field("mixerGroup", _mixerGroup);
    field("loop", _loop);
    field("playOnEnable", _playOnEnable);
    field("volume", _volume);
    field("pitch", _pitch);
    field("spatialBlend", _spatialBlend);
    field("minDistance", _minDistance);
    field("maxDistance", _maxDistance);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

}
