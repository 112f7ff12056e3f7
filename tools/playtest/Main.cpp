/*
 * Runs one playtest from the command line: it parses the options, plays a session and prints the
 * report as JSON. The replaced global operator new counts allocations, and the session reads that
 * count through a callback to tell which frames allocate. The exit code is 0 for success, 1 for a
 * failed run and 2 for bad arguments.
 */
#include <cstdlib>
#include <new>

#include "Engine/Core/Log.h"
#include "playtest/Session.h"

using namespace Tolvane2;

namespace {

constexpr int EXIT_BAD_USAGE = 2;

// One count for each thread, so a reader sees only the allocations of its own thread.
thread_local std::uint64_t allocationCount = 0;

/// Where the saves go without `--data-dir`: never the real player's folder.
class ScratchFolder {
public:
    ScratchFolder() : _path((std::filesystem::temp_directory_path() / "playtest-XXXXXX").string()) {
        // mkdtemp writes the real name over the X's in `_path` itself.
        if (!::mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
    }
    ~ScratchFolder() {
        // The overload with an error code reports failure without throwing, as an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while it is still in use.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

int Play(Playtest::Options options) {
    // Declared before the game and the session, so it is destroyed after them and the folder
    // outlives whatever they still write.
    std::optional<ScratchFolder> scratch;
    if (options.host.game.dataFolder.empty()) options.host.game.dataFolder = scratch.emplace().Path();
    Engine::Log::SetEchoLevel(Engine::LogLevel::Warning);

    App::Game game(options.host.game);
    Playtest::Session session(game, options, [] { return allocationCount; });
    const std::optional<std::string> failure = session.Run();
    if (failure) fmt::print(stderr, "playtest: {}\n", *failure);
    // The report goes to standard output even after a failure, whose message goes to standard
    // error, so the output stays pure JSON.
    fmt::print("{}\n", session.GetReport().ToJson());
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

}

// The sanitizer brings an allocator of its own, so that build counts nothing.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for zero bytes, which would look like a lack of memory here, so at
    // least one byte is asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so it must go back through free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

int main(int count, char** arguments) {
    Playtest::Options options;
    try {
        options = Playtest::Options::Parse({arguments + 1, arguments + count});
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "playtest: {}\nusage: playtest {}\n", error.what(), Playtest::Options::USAGE);
        return EXIT_BAD_USAGE;
    }
    if (options.host.asksForUsage) {
        fmt::print("usage: playtest {}\n", Playtest::Options::USAGE);
        return EXIT_SUCCESS;
    }
    // Catching here unwinds Play first, so the scratch folder is removed after an exception too.
    try {
        return Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
