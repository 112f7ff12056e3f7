#pragma once

#include <memory>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip, and any number of one-shots on top of it, in real time. Disabling it stops them all.
///
/// Fields: "clip", "mixerGroup", "loop", "playOnEnable", "volume", "pitch", "spatialBlend" (0, the default: the same
/// everywhere; 1: heard from its place by the main camera), "minDistance" and "maxDistance".
class AudioSource final : public EngineComponent {
public:
    /// From the start, cutting off the clip that was playing. Does nothing without a clip or while disabled.
    void Play();
    /// Follows the source's volume, pitch and place.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// The clip or a one-shot.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it does not play.
    float PlaybackTime() const;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// For the next `Play`.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    Ref<AudioMixerGroup> MixerGroup() const { return _mixerGroup; }
    void SetMixerGroup(Ref<AudioMixerGroup> group) { _mixerGroup = group; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }

private:
    friend class Audio;

    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<const AudioClip> _clip;
    Ref<AudioMixerGroup> _mixerGroup;
    bool _loop = false;
    bool _playOnEnable = false;
    float _volume = 1;
    float _pitch = 1;
    float _spatialBlend = 0;
    float _minDistance = 8;   // metres; full volume within
    float _maxDistance = 60;  // metres; silent beyond
};

}
