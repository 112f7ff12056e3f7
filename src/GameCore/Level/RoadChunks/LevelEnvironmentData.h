#pragma once

#include <memory>

#include "Engine/Data/Assets.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::Chunks {

enum class EnvironmentType { Forest = 0, Desert = 1, WinterForest = 2 };

/// The look and the sound of a level.
class LevelEnvironmentData final : public Engine::DataAsset {
public:
    EnvironmentType GetEnvironmentType() const { return _environmentType; }
    const std::shared_ptr<Engine::Material>& SkyMaterial() const { return _skyMaterial; }
    float SunTemperature() const { return _sunTemperature; }
    Engine::Color SunColor() const { return _sunColor; }
    Engine::Color FogColor() const { return _fogColor; }
    Engine::Ref<Audio::SoundData> AmbianceSound() const { return _ambianceSound; }
    Engine::Ref<Audio::SoundData> LevelMusic() const { return _levelMusic; }
    /// A prefab of what belongs to no road piece: the horizon, and the land behind the start. May be null.
    Engine::Ref<Engine::SceneObject> Surroundings() const { return _surroundings; }

private:
    void Describe(Engine::Fields& field) override;

    EnvironmentType _environmentType = EnvironmentType::Forest;
    std::shared_ptr<Engine::Material> _skyMaterial;
    float _sunTemperature = 11136;  // kelvin
    Engine::Color _sunColor = Engine::WHITE;
    Engine::Color _fogColor = Engine::WHITE;
    Engine::Ref<Audio::SoundData> _ambianceSound;
    Engine::Ref<Audio::SoundData> _levelMusic;
    Engine::Ref<Engine::SceneObject> _surroundings;
};

}
