/*
 * Declares a portrait that remembers which launcher it stands for, so that its owner can find it
 * again when that creature is eliminated.
 */
#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::LevelEnemies {

/// One rider's portrait on the riders panel, crossed out once the rider is down.
class EnemyDisplay final : public Engine::Component {
public:
    Engine::Ref<Creatures::CreatureLauncher> CreatureLauncher() const { return _creatureLauncher; }

    // The icon is not derived from `isEliminated`; the caller has to pass a matching pair.
    void Show(std::shared_ptr<Engine::Sprite> icon, bool isEliminated,
              Engine::Ref<Creatures::CreatureLauncher> creatureLauncher);
    void ActivateCross(std::shared_ptr<Engine::Sprite> icon);
    void Disable();

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::SceneObject> _cross;
    // Null until Show and again after Disable.
    Engine::Ref<Creatures::CreatureLauncher> _creatureLauncher;
};

}
