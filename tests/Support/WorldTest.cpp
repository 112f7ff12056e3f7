/*
 * Gives each test a game in a temporary folder, with time that moves only when frames are run. The
 * constructor listens to the log before it builds the game, and the destructor checks the
 * exceptions after ending it, so that both phases are covered.
 */
#include "Support/WorldTest.h"

#include <cstdlib>

#include "Engine/Core/Files.h"

namespace Testing {

using namespace Engine;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-XXXXXX").string();
    // Replaces the six X's in place, so the pattern then holds the folder's real name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::string& name, std::string_view content) const {
    Files::Replace(_path / name, content);
    return _path / name;
}

std::optional<std::string> TemporaryFolder::Read(const std::string& name) const { return Files::Read(_path / name); }

static Ref<WorldTest> currentTest;

WorldTest::WorldTest() {
    currentTest = this;
    using namespace std::chrono;
    // A fixed seed and a fixed start at noon keep runs alike.
    _options = {.dataFolder = _data.Path(), .seed = 1, .utcAtStart = sys_days(2026y / June / 1) + 12h};
    Log::SetEchoLevel(LogLevel::Warning);
    Log::Written().Add(this, [this](LogLevel level, std::string_view message) {
        _log.emplace_back(message);
        if (level == LogLevel::Exception) _exceptions.emplace_back(message);
    });
    Restart();
}

WorldTest::~WorldTest() {
    // Ended by hand, because the lists that the log handler fills are declared after the game and
    // would be destroyed before it.
    _game.reset();
    EXPECT_THAT(_exceptions, testing::IsEmpty());
}

// The old game is destroyed before the new one is built, so the two never share the folder.
void WorldTest::Restart() { _game.emplace(_options); }

void WorldTest::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) _game->RunFrame(secondsEach);
}

void WorldTest::StepCurrent() { currentTest->Step(); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Ten seconds allow 600 frames, with the condition asked before the first and after the last.
    for (int frames = RoundToInt(seconds / FRAME); !condition(); Step())
        if (frames-- == 0) return false;
    return true;
}

SceneObject& WorldTest::Spawn(std::string_view json) { return World::Get<Scenes>().Spawn(Json::Parse(json), "test"); }

int WorldTest::CountLogged(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(_log, [part](const std::string& line) { return line.find(part) != line.npos; }));
}

}
