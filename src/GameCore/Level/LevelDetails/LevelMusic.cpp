/*
 * Picks a track when the component starts, begins it at zero volume and raises the volume whenever
 * the launcher reports a launch. Construct has to run before the start, because OnStart goes
 * straight through the data provider and the launcher.
 */
#include "GameCore/Level/LevelDetails/LevelMusic.h"

#include "Engine/Engine.h"
#include "GameCore/Level/RoadChunks/LevelChunksData.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Level/RoadChunks/LevelEnvironmentData.h"
#include "GameCore/Level/TireLauncher.h"

using namespace Engine;

namespace Tolvane2::Level {

void LevelMusic::Construct(Ref<Chunks::ILevelDataProvider> levelDataProvider, Ref<Tires::Tire> tire,
                           Ref<TireLauncher> tireLauncher) {
    _levelDataProvider = levelDataProvider;
    _tire = tire;
    _tireLauncher = tireLauncher;
}

void LevelMusic::Describe(Fields& field) {
    field("_musicData", _musicData);
    field("_musicSource", _musicSource);
}

void LevelMusic::OnStart() {
    _musicSource->Initialize();
    _musicSource->ChangeSoundImmediately(GetMusicData(), false);
    _musicSource->JumpToZeroVolume();
    _tireLauncher->TireLaunched.Add(this, [this] { _musicSource->RaiseVolumeToFull(); });
}

Ref<Audio::SoundData> LevelMusic::GetMusicData() const {
    const auto environment = _levelDataProvider->CurrentLevelData()->EnvironmentData();
    // A level without an environment and an environment without a track both end at the default.
    // The level data itself has to exist.
    return environment && environment->LevelMusic() ? environment->LevelMusic() : _musicData;
}

}
