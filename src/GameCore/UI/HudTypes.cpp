/*
 * Registers the components of the run's interface and of the settings screen with the type
 * registry. The call chosen for a type depends on how it gets its collaborators: plain Add for one
 * that needs none handed to it, AddInjected for one that receives them through a Construct method.
 */
#include "GameCore/UI/HudTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/UI/DynamicVelocityLabels/DynamicTireLabels.h"
#include "GameCore/UI/Indicators/ImpactVisual.h"
#include "GameCore/UI/Indicators/InterstitialTimerDisplay.h"
#include "GameCore/UI/Indicators/LowSpeedVisual.h"
#include "GameCore/UI/Indicators/MaxReachedPointDisplay.h"
#include "GameCore/UI/Indicators/SpeedBlur.h"
#include "GameCore/UI/Indicators/TirePowerProgressDisplay.h"
#include "GameCore/UI/LevelEnemiesUI/LevelEnemiesDisplay.h"
#include "GameCore/UI/LevelProgressUI/CheckPointDisplay.h"
#include "GameCore/UI/LevelProgressUI/PassedDistanceLabel.h"
#include "GameCore/UI/LevelProgressUI/TireRoadProgress.h"
#include "GameCore/UI/SettingsUI/SettingsScreen.h"
#include "GameCore/UI/Utility/ConfettiRecordUI.h"
#include "GameCore/UI/Utility/PickUpNotices.h"
#include "GameCore/UI/Utility/ReloadButtons.h"
#include "GameCore/UI/Utility/SimpleMessageDisplay.h"
#include "GameCore/UI/Utility/TireVelocityDisplay.h"

namespace Tolvane2::UI {

void RegisterHudTypes(Engine::TypeRegistry& types) {
    types.Add<LevelProgress::ChunkProgressDisplay, LevelProgress::CheckPointDisplay, LevelProgress::FullRoadProgress>();
    types.AddInjected<LevelProgress::TireRoadProgress, LevelProgress::PassedDistanceLabel>();
    types.Add<LevelEnemies::EnemyDisplay, LevelEnemies::LevelEnemiesProgress>();
    types.AddInjected<LevelEnemies::LevelEnemiesDisplay>();
    types.Add<DynamicVelocityLabels::DynamicVelocityLabel>();
    types.AddInjected<DynamicVelocityLabels::DynamicTireLabels>();
    // Has no Construct: it looks up the tire's movement itself in OnStart, so there is nothing to
    // inject.
    types.Add<SpeedBlur>();
    // These keep what Construct hands them and use it from OnStart or OnUpdate without a check, so
    // moving one to plain Add would leave its references empty.
    types.AddInjected<ImpactVisual, LowSpeedVisual, MaxReachedPointDisplay>();
    types.AddInjected<TirePowerProgressDisplay>();
    types.AddInjected<InterstitialTimerDisplay, Settings::SettingsScreen, Utility::ClearSavesButton>();
    // The method is passed explicitly because it is spelled Consrtuct and not Construct like the
    // others; renaming it means changing this line too.
    types.AddInjectedThrough<Utility::RestartButton>(&Utility::RestartButton::Consrtuct);
    types.AddInjected<Utility::TireVelocityDisplay>();
    types.AddInjected<Utility::ConfettiRecordUI>();
    types.AddInjected<Utility::RecentlyGainedStars, Utility::SimpleResourcePopUpMessage>();
    types.Add<Utility::SimpleMessageDisplay>();
}

}
