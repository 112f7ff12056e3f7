#pragma once

#include "Support/SdkTest.h"
#include "playtest/Session.h"

namespace Tolvane2::Level::Chunks {
class RoadChunk;
}

namespace Testing {

/// The whole game on the headless player's session. `Step`, `RunFor` and `RunUntil` run it with nobody at the pointer;
/// `PlayUntil` lets the player of `_play` loose.
class PlayTest : public SdkTest {
protected:
    /// Saves of a player who is past the intro and the first tutorials, with life for a minute.
    void SaveVeteran(int coins = 0, int shields = 0) const;
    /// Starts the game anew on the same data folder, and waits until its scene is uncovered and the road is built.
    void Boot();
    /// `Boot` in which the clock stands still until `hasAnswered`, for a real server is slower than virtual time.
    void BootOnline(const std::function<bool()>& hasAnswered = HasRemoteConfig);
    static bool HasRemoteConfig();
    /// Until the game scene has been loaded again, as the end screen has it after a death or the finish.
    void Reload();
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds) {
        return _session->PlayUntil(condition, seconds);
    }

    /// Presses the reachable button of that name, once there is one.
    [[nodiscard]] testing::AssertionResult Press(std::string_view name);
    /// Presses the launch button, and waits until the tire rolls.
    void Launch();
    /// Puts the rolling tire, with its camera, some metres before that point of the road, heading for it.
    void Approach(const Engine::Transform& target, float metres = 10);
    /// `Approach` the end of the current group, and wait until the tire is through.
    void ReachCheckpoint();
    void ReachFinish();

    Tolvane2::Tires::Tire& Tire() const { return *_session->View().tire; }
    Tolvane2::Level::TireLauncher& Launcher() const { return *_session->View().launcher; }
    const Tolvane2::Playtest::Report& Report() const { return _session->GetReport(); }
    int CurrentGroup() const;
    static int Coins() { return Tolvane2::Playtest::GameView::Coins(); }
    static int Shields();
    /// The save file of that id as it is on the disk.
    Engine::Json Saved(const std::string& id) const;
    /// Some text on the screen reads exactly this.
    static bool Shows(std::string_view text);

    Tolvane2::Playtest::Options _play;
    std::optional<Tolvane2::Playtest::Session> _session;
};

}
