/*
 * Fills one reusable portrait: Show binds it to a launcher, ActivateCross marks that launcher's
 * creature as down, and Disable frees it for a later Show.
 */
#include "GameCore/UI/LevelEnemiesUI/EnemyDisplay.h"

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"

namespace Tolvane2::UI::LevelEnemies {

using namespace Engine;

void EnemyDisplay::Describe(Fields& field) {
    field("_icon", _icon);
    field("_cross", _cross);
}

void EnemyDisplay::Show(std::shared_ptr<Sprite> icon, bool isEliminated,
                        Ref<Creatures::CreatureLauncher> creatureLauncher) {
    _icon->SetSprite(std::move(icon));
    _cross->SetActive(isEliminated);
    _creatureLauncher = creatureLauncher;
    GetSceneObject().SetActive(true);
}

void EnemyDisplay::ActivateCross(std::shared_ptr<Sprite> icon) {
    _icon->SetSprite(std::move(icon));
    _cross->SetActive(true);
}

void EnemyDisplay::Disable() {
    // Unbinds the launcher so that a search by launcher cannot match a hidden portrait.
    _creatureLauncher = nullptr;
    GetSceneObject().SetActive(false);
}

}
