#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

/// A component that presents the current level's environment when it starts, or a default if the level has none.
class LevelDetail : public Engine::Component {
public:
    void Construct(Engine::Ref<Chunks::ILevelDataProvider> provider) { _levelDataProvider = provider; }

protected:
    void Describe(Engine::Fields& field) override;
    const Chunks::LevelEnvironmentData& CurrentEnvironment() const;

private:
    Engine::Ref<Chunks::LevelEnvironmentData> _defaultEnvironmentData;
    Engine::Ref<Chunks::ILevelDataProvider> _levelDataProvider;
};

/// Sets the sun, the sky and the fog, and puts the environment's surroundings under its object.
class LevelVisualUpdater final : public LevelDetail {
public:
    void SetEnviornment(const Chunks::LevelEnvironmentData& environment);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override { SetEnviornment(CurrentEnvironment()); }

    Engine::Ref<Engine::Light> _sunLight;
    Engine::Ref<Engine::SceneObject> _surroundings;
};

/// Plays the environment's ambience.
class LevelAmbient final : public LevelDetail {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<Engine::AudioSource> _audioSource;
};

}
