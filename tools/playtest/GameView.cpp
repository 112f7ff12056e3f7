/*
 * Reads the running game for the players and the session. A view is a snapshot of what the scene's
 * container can resolve, so it has to be taken again after each scene load, while coins and
 * buttons are looked up afresh at each call.
 */
#include "playtest/GameView.h"

#include "Engine/Core/Interruption.h"
#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiSystem.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

namespace Tolvane2::Playtest {

using namespace Engine;
using namespace Kestrune::Modules::GameResources;

GameView GameView::OfLoadedScene() {
    Container& scene = World::Get<Scenes>().CurrentContainer();
    // TryResolve leaves a member null where the scene has no such service, and callers test `tire`
    // before they use the rest.
    return {.tire = scene.TryResolve<Tires::Tire>(),
            .launcher = scene.TryResolve<Level::TireLauncher>(),
            .revive = scene.TryResolve<Level::ITireRevive>(),
            .road = scene.TryResolve<Level::Road::IRoadCreator>(),
            .progression = scene.TryResolve<Level::Road::IRoadProgression>()};
}

bool GameView::IsRolling() const {
    // The null test must stay first. A time scale of zero counts as not rolling, so a paused game
    // gets no steering.
    return tire && tire->IsAliveAndRolling() && !tire->InDummyMode() && Time::TimeScale() > 0 &&
           !Interruption::IsActive();
}

int GameView::Coins() {
    // The purse belongs to the application's container, not the scene's.
    return World::Get<Scenes>().ApplicationContainer().Resolve<IGameResourcesService>()->GetCount(ResourceType::Coins);
}

std::vector<Ref<Button>> GameView::ReachableButtons() {
    std::vector<Ref<Button>> buttons = FindComponents<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) {
        return !button->AcceptsInput() || !World::Get<UiSystem>().IsReachable(button->GetRectTransform());
    });
    return buttons;
}

}
