#pragma once

#include <filesystem>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

#include "App/Game.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"

// The everyday matchers. The whole of `testing` cannot be used: it has a `Ref` and an `Action` of its own.
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::FloatNear, testing::HasSubstr,
    testing::IsEmpty, testing::Not, testing::SizeIs, testing::ThrowsMessage;

namespace Testing {

/// A folder that is removed with all its content.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Returns the file's full path.
    std::filesystem::path Write(const std::string& name, std::string_view content) const;
    std::optional<std::string> Read(const std::string& name) const;

private:
    std::filesystem::path _path;
};

/// An empty world with the game's types and assets, its own data folder and a virtual clock at 60 frames a second.
/// A test fails if an exception is logged that it does not take with `TakeExceptions`.
class WorldTest : public testing::Test, public Engine::Object {
public:
    /// One frame of the running test's world, for helpers outside the fixture.
    static void StepCurrent();

protected:
    static constexpr double FRAME = 1.0 / 60;

    WorldTest();
    ~WorldTest() override;

    /// Quits and makes a new, empty world on the same data folder.
    void Restart();
    /// Builds only the application context, for tests of things that need its services.
    static void StartApplicationContext() { Engine::World::Get<Engine::Scenes>().StartApplication(); }

    void Step(int frames = 1, double secondsEach = FRAME);
    void RunFor(double seconds) { Step(Engine::RoundToInt(seconds / FRAME)); }
    /// Runs frames until `condition` holds; false if it does not within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Adds objects from the JSON of a prefab, such as `{"prefab": "Prefabs/Tire.json"}`.
    static Engine::SceneObject& Spawn(std::string_view json);
    /// `Spawn`, then the first `T` in the tree.
    template <class T>
    static T& Spawn(std::string_view json) {
        return *Spawn(json).GetComponentInChildren<T>(true);
    }
    static Engine::TypeRegistry& Types() { return Engine::World::Get<Engine::TypeRegistry>(); }
    static Engine::Container& Services() { return Engine::World::Get<Engine::Scenes>().CurrentContainer(); }

    int CountLogged(std::string_view part) const;
    std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

    TemporaryFolder _data;
    Tolvane2::App::GameOptions _options;
    std::optional<Tolvane2::App::Game> _game;

private:
    std::vector<std::string> _log;
    std::vector<std::string> _exceptions;
};

}
