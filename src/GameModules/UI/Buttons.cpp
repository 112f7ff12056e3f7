/*
 * Ties button clicks to actions: showing or hiding a panel, loading the main level, or opening the
 * settings. The handlers read their target at the click, so it has to be set by then, not at the
 * hookup.
 */
#include "GameModules/UI/Buttons.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Button.h"
#include "GameModules/Core/LevelsService/LevelsService.h"
#include "GameModules/UI/SettingsUI/SettingsUiService.h"

namespace Kestrune::UI {

using namespace Engine;

void BaseButton::Describe(Fields& field) { field("_button", _button); }

void OpenButton::Describe(Fields& field) {
    BaseButton::Describe(field);
    field("_ui", _ui);
}

void OpenButton::Initialize() {
    _button->Clicked.Add(this, [this] { _ui->Show(); });
}

void RestartButton::Initialize() {
    _button->Clicked.Add(this, [this] { _levelsService->LoadMainLevel(); });
}

void SettingsButton::Initialize() {
    _button->Clicked.Add(this, [this] { _settingsUi->Show({}); });
}

void CloseButton::Describe(Fields& field) {
    // Listed here directly, since CloseButton does not derive from BaseButton.
    field("_button", _button);
    field("_closeUI", _closeUI);
}

void CloseButton::OnStart() {
    _button->Clicked.Add(this, [this] { _closeUI->Hide(); });
}

}
