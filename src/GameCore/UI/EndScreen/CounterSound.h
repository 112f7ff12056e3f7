#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Audio {
class SoundData;
}

namespace Tolvane2::UI::End {

/// The ticking loop of a count, rising in pitch. Times are scaled seconds.
class CounterSound final : public Engine::Component {
public:
    void Initialize();

    float NormalPlayTime() const { return _normalPlayTime; }
    float ExtendedPlayTime() const { return _extendedPlayTime; }
    /// Up to whole loops of the clip.
    float GetRoundedPlayTime(float playTime) const;

    void Play(float playTime);
    void Stop(bool stopImmediate);

private:
    void Describe(Engine::Fields& field) override;
    Engine::Routine RaisePitch(float duration);

    Engine::Ref<Audio::SoundData> _couningSound;
    Engine::Ref<Audio::DynamicAudioSources::FadingAudioSource> _audioSource;
    float _targetPitch = 1.2f;
    float _normalPlayTime = 3;
    float _extendedPlayTime = 5;
};

}
