#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Audio/FadingAudioSource.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

class TireLauncher;

/// The level's music: silent on the ramp, and raised by the first launch.
class LevelMusic final : public Engine::Component {
public:
    void Construct(Engine::Ref<Chunks::ILevelDataProvider> levelDataProvider, Engine::Ref<Tires::Tire> tire,
                   Engine::Ref<TireLauncher> tireLauncher);

    /// That of the level's environment, else the default.
    Engine::Ref<Audio::SoundData> GetMusicData() const;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<Audio::SoundData> _musicData;
    Engine::Ref<Audio::DynamicAudioSources::FadingAudioSource> _musicSource;
    Engine::Ref<Chunks::ILevelDataProvider> _levelDataProvider;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<TireLauncher> _tireLauncher;
};

}
