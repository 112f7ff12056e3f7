/*
 * Makes the developer and QA components known to the engine's type registry, grouped by the tool
 * they belong to. Plain components and those with injected dependencies are added through separate
 * calls.
 */
#include "GameModules/DevTools/DevToolsTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameModules/DevTools/FpsCounter.h"
#include "GameModules/DevTools/PerfomanceTester.h"
#include "GameModules/QA/QAHideContent.h"
#include "GameModules/QA/SceneCheatsHelper.h"

namespace Kestrune::DeveloperUtilities {

void RegisterDevToolsTypes(Engine::TypeRegistry& types) {
    types.Add<FpsCounter, FpsDisplay, FpsCounterActivator, VersionDisplay>();
    types.Add<AccessPanel, DeveloperPanel, DebugConsoleEnabler, GameCheats, QaInstaller>();
    types.Add<PerfomanceTester, PerfomanceTesterButton, PerfomanceTesterSlider>();
    types.Add<QAHideCanvasContent, QAHideObjectContent, QAHideGraphicElementContent>();
    // DeveloperPanelEnabler, for one, receives its panel through Construct.
    types.AddInjected<DeveloperPanelEnabler, QAConsole, SceneCheatsHelper, PerfomanceDirectionalLight,
                      PerfomancePPVolume>();
}

}
