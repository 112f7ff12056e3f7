#include "GameCore/UI/HudTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/UI/Indicators/InterstitialTimerDisplay.h"
#include "GameCore/UI/SettingsUI/SettingsScreen.h"
#include "GameCore/UI/Utility/ReloadButtons.h"
#include "GameCore/UI/Utility/SimpleMessageDisplay.h"

namespace Tolvane2::UI {

void RegisterHudTypes(Engine::TypeRegistry& types) {
    types.AddInjected<InterstitialTimerDisplay, Settings::SettingsScreen, Utility::ClearSavesButton>();
    types.AddInjectedThrough<Utility::RestartButton>(&Utility::RestartButton::Consrtuct);
    types.Add<Utility::SimpleMessageDisplay>();
}

}
