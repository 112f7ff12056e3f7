#pragma once

#include "Engine/Scene/Component.h"

/// Drops its objects once each, in a random order and after random waits. World units and scaled seconds.
class RandomFallingObjects final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    Engine::Routine DropAll();

    std::vector<Engine::Ref<Engine::SceneObject>> objectsToFall;
    float fallSpeed = 5;
    float fallDistance = 10;
    float minDelay = 0.5f;
    float maxDelay = 2;
    std::vector<Engine::Ref<Engine::SceneObject>> shuffledObjects;
};

// These two mark where a game may animate its banner or resize its settings window; they do nothing themselves.
class BannerAnimation final : public Engine::Component {};
class SettingsWindowResizer final : public Engine::Component {};
