/*
 * Adds the component and configuration types of the game modules to the engine's type registry in
 * one pass. The list is kept by hand: nothing here discovers types, so one that is left out is not
 * registered by this function. Most are named directly, and two groups are handed on to functions
 * of their own, which receive the same registry.
 */
#include "GameModules/ModuleTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameModules/Core/AssetProvider/AssetProvider.h"
#include "GameModules/Core/Haptic/HapticService.h"
#include "GameModules/Core/Input/InputServices.h"
#include "GameModules/Core/LevelsService/LevelsService.h"
#include "GameModules/Core/Pooling/PoolService.h"
#include "GameModules/Core/SaveSystem/SaveLoadSystem.h"
#include "GameModules/Core/SceneFader/SteppedFaders.h"
#include "GameModules/Core/SceneFader/TweenedFaders.h"
#include "GameModules/Core/TimeService/TimeService.h"
#include "GameModules/DevTools/DevToolsTypes.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesConfig.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "GameModules/Optimization/AdaptivePerformanceService.h"
#include "GameModules/UI/CoinsUI.h"
#include "GameModules/UI/PopUpService/PopUpService.h"
#include "GameModules/UI/PopUpText/PopUpTextService.h"
#include "GameModules/UI/RatePopup/CustomRatePopupUI.h"
#include "GameModules/UI/SafeArea/SafeArea.h"
#include "GameModules/UI/UiKitTypes.h"
#include "GameModules/UberBRP/CustomColorTint.h"

namespace Kestrune {

void RegisterModuleTypes(Engine::TypeRegistry& types) {
    types.Add<UberBRP::CustomColorTint>();
    // Two ways of adding are in use, and the choice is made for each type.
    // AdaptivePerformanceService, for example, receives its services through a Construct method
    // and goes through AddInjected, while its installer has no such method and goes through Add.
    types.AddInjected<Modules::TimeService::TimeService>();
    types.Add<Modules::TimeService::TimeServiceInstaller>();
    types.Add<Modules::SaveLoadSystem::SaveSystemInstaller>();
    types.Add<Modules::GameResources::GameResourcesServiceInstaller>();
    // Add takes one type or several, so the controller and its nine animations are spread over
    // five calls merely to keep the lines short.
    types.Add<SceneFader::SceneFaderController, SceneFader::FaderBlackScreenAnimation>();
    types.Add<SceneFader::FaderScrollingAnimation, SceneFader::FaderCircleAnimation>();
    types.Add<SceneFader::FaderLogosScaleAnimation, SceneFader::FaderUpToDownAnimation>();
    types.Add<SceneFader::FaderCloudAnimation, SceneFader::FaderWaveAnimation>();
    types.Add<SceneFader::FaderRandomSquareAnimation, SceneFader::FaderWaveSquareAnimation>();
    types.Add<Modules::Levels::LevelsServiceInstaller>();
    types.Add<Modules::GameResources::GameResourcesConfig>();
    types.AddInjected<Modules::AdaptivePerformance::AdaptivePerformanceService>();
    types.Add<Modules::AdaptivePerformance::AdaptivePerformanceInstaller>();
    types.Add<SafeArea::SafeAreaLayout, SafeArea::SafeAreaVisualizer>();
    types.AddInjected<UI::CoinsUI>();
    types.Add<Features::RatePopup::CustomRatePopupUI, Features::RatePopup::StarAnimator>();
    types.Add<Features::RatePopup::RatePopupAutoShower>();
    types.Add<Modules::Core::Haptic::HapticInstaller>();
    types.Add<Modules::Core::AssetProvider::AssetProviderInstaller>();
    // Core without Modules in front is a different namespace from the Modules::Core of the two
    // lines above, so the prefixes cannot be swapped. The same goes for UI and Modules::UI.
    types.Add<Core::Input::InputInstaller>();
    types.Add<Pooling::PoolConfiguration, Pooling::Pool, Pooling::PoolInstaller>();
    // The service is split from the other pooling types because it needs the injected form; PopUp
    // below is split from its installer in the same way.
    types.AddInjected<Pooling::PoolService>();
    types.Add<Modules::UI::PopUpService::PopUpServiceInstaller>();
    types.AddInjected<Modules::UI::PopUpService::PopUp>();
    types.Add<Modules::PopUpText::PopUpText, Modules::PopUpText::PopUpTextService>();
    types.Add<Modules::PopUpText::PopUpTextInstaller>();
    // The developer tools and the UI kit keep their own lists, so their types are added there and
    // not here.
    DeveloperUtilities::RegisterDevToolsTypes(types);
    UI::RegisterUiKitTypes(types);
}

}
