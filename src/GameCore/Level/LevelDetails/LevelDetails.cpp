/*
 * Applies the current level's environment to the scene. A shared base looks the environment up in
 * the level data, and two components build on it: one sets sunlight, sky, fog and surroundings,
 * the other starts the ambient sound.
 */
#include "GameCore/Level/LevelDetails/LevelDetails.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Level/RoadChunks/LevelChunksData.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Level/RoadChunks/LevelEnvironmentData.h"

using namespace Engine;
using Tolvane2::Level::Chunks::LevelEnvironmentData;

namespace Tolvane2::Level {

void LevelDetail::Describe(Fields& field) { field("_defaultEnvironmentData", _defaultEnvironmentData); }

const LevelEnvironmentData& LevelDetail::CurrentEnvironment() const {
    const Ref<LevelEnvironmentData> environment = _levelDataProvider->CurrentLevelData()->EnvironmentData();
    // A level without an environment of its own uses the authored default, which therefore has to
    // be set.
    return environment ? *environment : *_defaultEnvironmentData;
}

void LevelVisualUpdater::Describe(Fields& field) {
    LevelDetail::Describe(field);
    field("_sunLight", _sunLight);
}

void LevelVisualUpdater::SetEnviornment(const LevelEnvironmentData& environment) {
    _sunLight->SetColor(environment.SunColor());
    _sunLight->SetColorTemperature(environment.SunTemperature());
    // Held by reference, so the assignments below change the renderer's own settings and not a
    // copy.
    Atmosphere& atmosphere = World::Get<Graphics>().atmosphere;
    atmosphere.skybox = environment.SkyMaterial();
    atmosphere.fogColor = environment.FogColor();

    // The old surroundings go even if the new environment has none to put in their place.
    Destroy(_surroundings);
    if (environment.Surroundings()) _surroundings = Instantiate(environment.Surroundings(), GetTransform());
}

void LevelAmbient::Describe(Fields& field) {
    LevelDetail::Describe(field);
    field("_audioSource", _audioSource);
}

void LevelAmbient::OnStart() {
    Audio::AudioExtensions::SetSoundData(_audioSource, CurrentEnvironment().AmbianceSound());
    _audioSource->Play();
}

}
