/*
 * Decides after each frame whether a picture is due, and saves it. The paths of the reachable
 * buttons, strung together, identify a screen, and two looks in a row must agree before it counts
 * as settled.
 */
#include "playtest/Photographer.h"

#include "Engine/Engine.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Button.h"

namespace Tolvane2::Playtest {

using namespace Engine;

void Photographer::Watch(const GameView& game, double now) {
    constexpr double LOOK_INTERVAL = 0.25;
    constexpr double RUN_INTERVAL = 5;
    if (now < _nextLookAt) return;
    _nextLookAt += LOOK_INTERVAL;

    std::string screen;
    for (const Ref<Button>& button : GameView::ReachableButtons()) screen += button->GetSceneObject().Path();
    const bool hasSettled = screen == std::exchange(_seenScreen, screen);

    // `_shotScreen` changes only once a screen has settled. A settled screen without buttons
    // clears it, so the screen before it is shot again when it returns.
    if (hasSettled && screen != std::exchange(_shotScreen, screen) && !screen.empty())
        Shoot("screen", now);
    else if (now - _lastShotAt >= RUN_INTERVAL)
        Shoot(game.IsRolling() ? "run" : "wait", now);
}

void Photographer::Shoot(std::string_view subject, double now) {
    // Any picture restarts the wait for the next timed one.
    _lastShotAt = now;
    // Zeros pad the time to seven characters, as in "0012.50-run.png", so that names sort by time.
    World::Get<Graphics>().Capture().SavePng(_folder / fmt::format("{:07.2f}-{}.png", now, subject));
}

}
