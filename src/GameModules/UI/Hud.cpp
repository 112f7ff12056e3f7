/*
 * Sets up the in-play HUD and the start panel. Both put their own panel into its first state
 * through BaseUI before their buttons get handlers.
 */
#include "GameModules/UI/Hud.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Ui.h"
#include "GameInfrastructure/StateMachine/GameplayStateMachine.h"
#include "GameModules/UI/Buttons.h"

namespace Kestrune::UI {

using namespace Engine;

void Hud::Describe(Fields& field) {
    BaseUI::Describe(field);
    field("_buttons", _buttons);
}

void Hud::Initialize() {
    BaseUI::Initialize();
    for (const Ref<BaseButton>& button : _buttons) button->Initialize();
}

void StartUI::Describe(Fields& field) {
    BaseUI::Describe(field);
    field("_startButton", _startButton);
    field("_continueText", _continueText);
}

void StartUI::Initialize() {
    BaseUI::Initialize();
    _startButton->Clicked.Add(this, [this] {
        // Play starts before the fade. Hide is ignored unless the panel is fully shown, but the
        // state is entered either way.
        _gameplayStateMachine->Enter<Infrastructure::StateMachine::Game::GameState>();
        Hide();
    });
}

void HudInstaller::Describe(Fields& field) { field("_hud", _hud); }

void StartUIInstaller::Describe(Fields& field) { field("_startUI", _startUI); }

}
