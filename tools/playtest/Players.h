#pragma once

#include <memory>

#include "playtest/Finger.h"
#include "playtest/GameView.h"
#include "playtest/Options.h"

namespace Tolvane2::Playtest {

/// Someone at the screen. A player reads the game to decide, and acts only through the pointer. Each has a random
/// generator of its own, so that its choices leave the game's numbers alone.
class Player {
public:
    virtual ~Player() = default;

    /// Before every frame. `now` is in virtual seconds.
    virtual void Play(const GameView& game, double now) = 0;
    /// For too long it has had nothing to steer and nothing to press.
    virtual bool IsStuck() const { return false; }
    void LetGo() { _finger.Lift(); }

protected:
    Finger _finger;
};

std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed, double now = 0);

}
