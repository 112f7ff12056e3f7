/*
 * Parses the command line, then opens the window and runs the game in it until the window's loop
 * returns. The exit code is 0 for success or --help, 2 for bad options and 1 for a failure while
 * playing.
 */
#include <fmt/format.h>

#include "App/CommandLine.h"
#include "Engine/Audio/Audio.h"
#include "Platform/Desktop/Window.h"

using namespace Tolvane2::App;

namespace {

constexpr int EXIT_BAD_USAGE = 2;

void Play(const CommandLine& line) {
    // Declared before the game so that it outlives it: locals are destroyed in reverse order.
    Platform::Desktop::Window window("Tolvane", line.size);
    Game game(line.game);
    window.Attach();
    Engine::World::Get<Engine::Audio>().OpenDevice();
    game.Start();
    window.Run([&game](double seconds) { game.RunFrame(seconds); });
}

}

int main(int count, char** arguments) {
    CommandLine line;
    try {
        line = CommandLine::Parse({arguments + 1, arguments + count});
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "tolvane: {}\nusage: tolvane {}\n", error.what(), CommandLine::USAGE);
        return EXIT_BAD_USAGE;
    }
    if (line.asksForUsage) {
        fmt::print("usage: tolvane {}\n", CommandLine::USAGE);
        return EXIT_SUCCESS;
    }
    try {
        Play(line);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolvane: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
