#pragma once

#include <functional>

#include "playtest/Photographer.h"
#include "playtest/Players.h"
#include "playtest/Report.h"

namespace Tolvane2::Playtest {

/// The host of a headless game: it starts it, runs its frames on a virtual clock with a player at the pointer, and
/// keeps the report. An answer from the network comes in the frame after its request, if it comes within 10 s on the
/// wall clock. The game must outlive it.
class Session final : public Engine::Object {
public:
    /// How often this thread has called `operator new` so far.
    using AllocationCounter = std::uint64_t (*)();

    Session(App::Game& game, Options options, AllocationCounter countAllocations = nullptr);

    /// Plays to the end that the options set. Returns what went wrong, if anything did.
    std::optional<std::string> Run();
    /// Plays until `condition` holds; false if it does not within `seconds`.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds);
    /// Another player takes the game as it is, and brings it to the front.
    void HandOverTo(PlayerKind player);

    const GameView& View() const { return _view; }
    const Report& GetReport() const { return _report; }

private:
    void OnSceneLoaded();
    void PlayFrame();
    void RunMeasuredFrame();
    void RecordState();
    void Draw();

    App::Game& _game;
    Options _options;
    AllocationCounter _countAllocations;
    std::unique_ptr<Player> _player;
    std::optional<Photographer> _photographer;
    GameView _view;
    Report _report;
    bool _hasLoadedScene = false;  // in this frame
};

}
