#pragma once

#include <memory>

#include "Engine/Data/Assets.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/RangeFloat.h"

namespace Tolvane2::Audio {

/// A clip with the way it is played.
class SoundData final : public Engine::DataAsset {
public:
    const std::shared_ptr<const Engine::AudioClip>& AudioClip() const { return _audioClip; }
    Engine::Ref<Engine::AudioMixerGroup> AudioMixerGroup() const { return _audioMixerGroup; }
    bool Loop() const { return _loop; }
    float Volume() const { return _volume; }
    /// A fresh draw at every call.
    float RandomPitch() const;

private:
    void Describe(Engine::Fields& field) override;

    std::shared_ptr<const Engine::AudioClip> _audioClip;
    Engine::Ref<Engine::AudioMixerGroup> _audioMixerGroup;
    bool _loop = false;
    float _volume = 1;
    Helpers::RangeFloat _pitchRange{0.9f, 1.1f};
};

/// The sound exists and has a clip.
inline bool IsPlayable(Engine::Ref<SoundData> sound) { return sound && sound->AudioClip(); }

namespace AudioExtensions {

/// Loads the sound into the source without starting it. Does nothing when either is missing, or the clip.
void SetSoundData(Engine::Ref<Engine::AudioSource> audioSource, Engine::Ref<SoundData> soundData,
                  float volumeMultiplier = 1);

}

}
