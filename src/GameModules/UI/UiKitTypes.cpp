/*
 * Enters the UI types in the type registry group by group: basic controls and HUD, settings,
 * result screens, then menu layouts and decorations. Within a group the types are split between
 * Add and AddInjected, so a new type must go into the list that matches how it gets its
 * dependencies. The function keeps no state of its own.
 */
#include "GameModules/UI/UiKitTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameModules/UI/Buttons.h"
#include "GameModules/UI/Hud.h"
#include "GameModules/UI/Menu/Decorations.h"
#include "GameModules/UI/Menu/DynamicLayoutUI.h"
#include "GameModules/UI/Menu/ResourcePanelUI.h"
#include "GameModules/UI/Menu/ResourcesUI.h"
#include "GameModules/UI/Menu/SelectionScreen.h"
#include "GameModules/UI/SettingsUI/SettingRows.h"
#include "GameModules/UI/SettingsUI/SettingsUiService.h"
#include "GameModules/UI/Templates/ResultScreens.h"
#include "GameModules/UI/Templates/StarsUI.h"

namespace Kestrune::UI {

void RegisterUiKitTypes(Engine::TypeRegistry& types) {
    using namespace NewUI;
    using namespace SettingsUI;
    using namespace ::UI::UIElements::Layouts;

    types.Add<BaseUI, FadingText, OpenButton, CloseButton, Hud, HudInstaller, StartUIInstaller>();
    types.AddInjected<SettingsButton, StartUI>();
    // States both the injection method and the registered name outright. The prefix keeps this
    // entry apart from the other class with the same short name, so it must stay.
    types.AddInjectedThrough<RestartButton>(&RestartButton::Construct,
                                            "Kestrune.RestartButton");  // the game has one too

    types.Add<SettingUI, GraphicsSettings, SettingsUiService, SettingsPanelUIConfig, SettingsUiInstaller>();
    types.AddInjected<MusicSettings, SoundSettings, VibrationSetting>();

    types.Add<ScreensInstaller, StarsUI, ResourceRewardPanel, ResultWindow>();
    types.AddInjected<WinUI, LoseUI, LevelPanel>();

    types.Add<DynamicLayoutItemHolder, DynamicLayoutUI, ResourcePanelUI, SelectionScreen, SelectionScreenPanel>();
    types.Add<RandomFallingObjects, BannerAnimation, SettingsWindowResizer>();
    types.AddInjected<ResourcesUI>();
}

}
