/*
 * Lists the sky, sun, fog, sound and surroundings settings of a level's environment under their
 * field names; beyond that the asset has only getters.
 */
#include "GameCore/Level/RoadChunks/LevelEnvironmentData.h"

#include "Engine/Engine.h"
#include "Engine/Render/Material.h"
#include "GameCore/Audio/SoundData.h"

using namespace Engine;

namespace Tolvane2::Level::Chunks {

void LevelEnvironmentData::Describe(Fields& field) {
    field("_environmentType", _environmentType);
    field("_skyMaterial", _skyMaterial);
    field("_sunTemperature", _sunTemperature);
    field("_sunColor", _sunColor);
    field("_fogColor", _fogColor);
    field("_ambianceSound", _ambianceSound);
    field("_levelMusic", _levelMusic);
    field("_surroundings", _surroundings);
}

}
