#pragma once

#include <array>

#include "Engine/Scene/Component.h"
#include "GameCore/Audio/SoundData.h"

namespace Tolvane2::Audio {

/// Plays sounds that come from no place: the interface's, and the rewards'.
class IGlobalAudioPlayer {
public:
    /// A missing sound or a multiplier of 0 is skipped.
    virtual void Play2dSound(Engine::Ref<SoundData> soundData, float volumeMultiplier = 1) = 0;
    /// The click of a button that works, or of one that refuses.
    virtual void PlayClickSound(bool isActive = true) = 0;

protected:
    ~IGlobalAudioPlayer() = default;
};

class GlobalAudioContainer final : public Engine::DataAsset {
public:
    Engine::Ref<SoundData> SuccessfulClick() const { return _successfulClick; }
    Engine::Ref<SoundData> FailedClick() const { return _failedClick; }

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<SoundData> _successfulClick;
    Engine::Ref<SoundData> _failedClick;
};

/// A ring of sources: when all are sounding, a new sound cuts off the oldest.
class GlobalAudioPlayer final : public Engine::Component, public IGlobalAudioPlayer {
public:
    static constexpr std::size_t SOUNDS_COUNT_2D = 32;

    /// Makes the sources, and from then on clicks for the buttons that ask for it.
    void Initialize();
    void Play2dSound(Engine::Ref<SoundData> soundData, float volumeMultiplier = 1) override;
    void PlayClickSound(bool isActive = true) override;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<GlobalAudioContainer> _audioContainer;
    Engine::Ref<Engine::AudioSource> _2dAudioSourcePrefab;
    std::array<Engine::Ref<Engine::AudioSource>, SOUNDS_COUNT_2D> _audioSources;
    std::size_t _nextAudioSourceIndex = 0;
};

}
