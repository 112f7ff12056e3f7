/*
 * Drives the game frame by frame with a player and gathers the report. The constructor subscribes
 * to the log and to scene loads before it starts the game, and each load renews the view and hooks
 * the counters to the new scene's events. Run repeats PlayFrame through PlayUntil until the levels
 * are done, the player is stuck or the time is up, then names the failure, if any. Within a frame
 * the player acts first, then the game runs under measurement, and recording and drawing follow
 * outside it.
 */
#include "playtest/Session.h"

#include <bit>
#include <ctime>

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Scenes.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/Tire/Tire.h"
#include "Platform/Desktop/Offscreen.h"

namespace Tolvane2::Playtest {

using namespace Engine;

namespace {

/// Wall-clock seconds that a request may take and still seem instant to the game: as long as the boot waits for the
/// SDK, which a real program would give it in real time.
constexpr float NETWORK_PATIENCE = 10;

// Processor time of this thread alone, so waiting and the work of other threads do not count.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Takes one 32-bit word at a time; bit_cast refuses to compile for another size. It works on exact
// bits, so the slightest difference in a float changes the hash, and so does the order of the
// calls.
template <class Word>
void Mix(std::uint64_t& hash, Word value) {
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * FNV_PRIME;
}

}

Session::Session(App::Game& game, Options options, AllocationCounter countAllocations)
    : _game(game),
      _options(std::move(options)),
      _countAllocations(countAllocations ? countAllocations : [] { return std::uint64_t{0}; }),
      _player(MakePlayer(_options.player, _options.host.game.seed)) {
    if (const auto size = _options.host.size) World::Get<Screen>().Resize(size->x, size->y);
    if (!_options.shotsFolder.empty()) _photographer.emplace(_options.shotsFolder);
    // Its mere presence makes the report list draw counts, and Draw relies on it.
    if (_options.render) _report.drawCountsMax.emplace();
    if (_options.render || _photographer) {
        Platform::Desktop::DrawOffscreen();
        World::Get<Graphics>().SetDrawsEveryFrame(false);  // drawn apart, outside the measured time
    }
    // Adds 1 for an exception and 0 for any other message.
    Log::Written().Add(this, [this](LogLevel level, auto) { _report.exceptions += level == LogLevel::Exception; });
    World::Get<Scenes>().SceneLoaded.Add(this, &Session::OnSceneLoaded);
    _game.Start();
}

void Session::OnSceneLoaded() {
    // Tells RunMeasuredFrame that the frame it is timing contained a load.
    _hasLoadedScene = true;
    _view = GameView::OfLoadedScene();
    // A scene without a tire has nothing to count. With one, the launcher and the revive are taken
    // to be there too.
    if (!_view.tire) return;
    _view.launcher->TireLaunched.Add(this, [this] { ++_report.launches; });
    _view.launcher->TireReachedCheckPoint.Add(this, [this] { ++_report.checkpoints; });
    // Counted when a revive fails, so a fall that the player is revived from is no death.
    _view.revive->ReviveFailed.Add(this, [this] { ++_report.deaths; });
    _view.revive->ReviveStarted.Add(this, [this] { ++_report.revives; });
    _view.tire->Finished.Add(this, [this] { ++_report.levelsFinished; });
    _view.tire->GetObstaclesDetector()->ObstacleDetected.Add(this, [this](Level::Obstacles::Obstacle& hit) {
        // A creature among the obstacles counts as a rider, and anything else as an obstacle.
        ++(dynamic_cast<Creatures::Creature*>(&hit) ? _report.ridersHit : _report.obstaclesHit);
    });
}

std::optional<std::string> Session::Run() {
    // Without `levels` this stays false, and the session runs to its time limit.
    const auto hasFinished = [this] { return _options.levels && _report.levelsFinished >= *_options.levels; };
    // Only the steady player is held to this; an idle or monkey session goes on regardless.
    const auto isStuck = [this] { return _options.player == PlayerKind::Steady && _player->IsStuck(); };
    std::ignore = PlayUntil([&] { return hasFinished() || isStuck(); }, _options.TimeLimit());

    // The order sets which cause is named: exceptions or a stuck player may well be why levels are
    // missing, so they come first.
    if (_report.exceptions > 0) return fmt::format("{} exceptions were logged", _report.exceptions);
    if (isStuck()) return "the player could neither roll nor press anything for a minute";
    if (_options.levels && !hasFinished())
        return fmt::format("{} of {} levels were finished", _report.levelsFinished, *_options.levels);
    return std::nullopt;
}

bool Session::PlayUntil(const std::function<bool()>& condition, double seconds) {
    // The limit is a number of frames: 120 seconds at 60 a second make 7200. The condition is
    // tested before each one, so none is played if it already holds.
    for (std::int64_t frames = std::llround(seconds * _options.fps); frames > 0 && !condition(); --frames) PlayFrame();
    _player->LetGo();
    // Tested again, because the last frame allowed may have fulfilled it.
    return condition();
}

void Session::HandOverTo(PlayerKind player) {
    // Run reads the kind from the options when it asks whether the player is stuck, so both must
    // change together.
    _options.player = player;
    _player = MakePlayer(player, _options.host.game.seed, _report.gameSeconds);
    // A monkey may have left the application in the background.
    World::Get<Application>().SetPaused(false);
}

void Session::PlayFrame() {
    // Frames take far less than their virtual time, so a real server would otherwise seem slow to the game.
    Http::WaitForCallsInFlight(NETWORK_PATIENCE);
    _player->Play(_view, _report.gameSeconds);
    RunMeasuredFrame();
    // Worked out from the frame count, not summed, so rounding errors do not pile up: frame 90 at
    // 60 a second is 1.5.
    _report.gameSeconds = static_cast<double>(++_report.frames) / _options.fps;
    RecordState();
    if (_options.render) Draw();
    if (_photographer) _photographer->Watch(_view, _report.gameSeconds);
}

void Session::RunMeasuredFrame() {
    // Read before the frame, which may end the run or replace the view.
    const bool isRolling = _view.IsRolling();
    _hasLoadedScene = false;
    const std::uint64_t allocations = _countAllocations();
    const double start = ThreadMilliseconds();
    _game.RunFrame(1.0 / _options.fps);
    const auto milliseconds = static_cast<float>(ThreadMilliseconds() - start);
    const bool hasAllocated = _countAllocations() != allocations;

    // A load would distort the figures for rolling, so its frame goes only into the load maximum.
    if (_hasLoadedScene) {
        _report.sceneLoadMsMax = std::max(_report.sceneLoadMsMax, milliseconds);
    } else if (isRolling) {
        // Growing this vector may allocate, but the count has been compared by then.
        _report.rollingFrameMs.push_back(milliseconds);
        _report.allocatingRollingFrames += hasAllocated;
    }
}

void Session::RecordState() {
    // Frames without a tire leave the hash alone, and the coins keep their last value.
    if (!_view.tire) return;
    _report.coins = GameView::Coins();
    Mix(_report.stateHash, _report.coins);
    const Vector3 position = _view.tire->Position();
    for (const float coordinate : {position.x, position.y, position.z}) Mix(_report.stateHash, coordinate);
}

void Session::Draw() {
    Graphics& graphics = World::Get<Graphics>();
    // Capture does the drawing, so the counts are read after it.
    graphics.Capture();
    DrawCounts& most = *_report.drawCountsMax;
    // Each maximum stands alone; the two may come from different frames.
    most.drawCalls = std::max(most.drawCalls, graphics.Counts().drawCalls);
    most.triangles = std::max(most.triangles, graphics.Counts().triangles);
}

}
