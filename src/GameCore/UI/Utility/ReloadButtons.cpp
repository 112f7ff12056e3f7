/*
 * Wires two buttons to the levels service: one click reloads the main level, the other clears the
 * saves first. Clicks are connected in OnStart, so the button must be set by then, and the
 * services before a click.
 */
#include "GameCore/UI/Utility/ReloadButtons.h"

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "GameModules/Core/LevelsService/LevelsService.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

namespace Tolvane2::UI::Utility {

using namespace Engine;
using Kestrune::Modules::Levels::ILevelsService;
using Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem;

void RestartButton::Describe(Fields& field) { field("_button", _button); }

void RestartButton::OnStart() {
    Log::Info("Restart Start");
    _button->Clicked.Add(this, &RestartButton::RestartLevel);
}

void RestartButton::RestartLevel() { _levelService->LoadMainLevel(); }

void ClearSavesButton::Construct(Ref<ISaveLoadSystem> saveLoadSystem, Ref<ILevelsService> levelsService) {
    _saveLoadSystem = saveLoadSystem;
    _levelService = levelsService;
}

void ClearSavesButton::Describe(Fields& field) { field("_button", _button); }

void ClearSavesButton::OnStart() { _button->Clicked.Add(this, &ClearSavesButton::ClearSavesAndRestart); }

void ClearSavesButton::ClearSavesAndRestart() {
    // Cleared before loading, so that the level does not start up from the old records.
    _saveLoadSystem->ClearAll();
    _levelService->LoadMainLevel();
}

}
