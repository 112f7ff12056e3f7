/*
 * Runs the game as a separate process, sends it input with xdotool and reads its picture from the
 * display's screen dump. `UseScene` and `UsePrefab` put changed assets into the test's folder and
 * let `CopyProgram` link the rest, so they belong before `Launch`. `Launch` stores the window's id
 * and size, which the input methods and `Window` rely on afterwards.
 */
#include "Support/EndToEndTest.h"

#include "Engine/Core/Files.h"

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Without a line break `find` gives npos, and the whole text is returned.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

/// The top left of the screen from the server's dump of it: big-endian header words, a colour map, then BGRX rows.
Bitmap ReadScreenDump(const std::string& dump, glm::ivec2 size) {
    // These are indices of 4-byte words, not byte offsets: word 12 is at bytes 48 to 51.
    enum Word { HEADER_SIZE = 0, BYTES_PER_ROW = 12, COLOR_COUNT = 19 };
    constexpr std::size_t COLOR_ENTRY_SIZE = 12;
    // Made unsigned so that bytes above 127 do not turn negative when combined. `at` throws if the
    // dump is cut short.
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(dump.at(offset)); };
    const auto word = [&](std::size_t index) {
        std::size_t value = 0;
        // The highest byte comes first: 0, 0, 1, 44 becomes 300.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | byte(4 * index + i);
        return value;
    };
    Bitmap bitmap(size.x, size.y, BLACK);
    for (int row = 0; row < size.y; ++row) {
        // With a header of 160 bytes and 256 colours, the pixels begin at 160 + 256 * 12 = 3232.
        // Rows are as long as the header says, since the screen may be wider than the window.
        std::size_t offset = word(HEADER_SIZE) + word(COLOR_COUNT) * COLOR_ENTRY_SIZE + row * word(BYTES_PER_ROW);
        for (int x = 0; x < size.x; ++x, offset += 4) {
            Color32& pixel = bitmap.At(x, row);
            pixel.b = byte(offset);
            pixel.g = byte(offset + 1);
            pixel.r = byte(offset + 2);
        }
    }
    return bitmap;
}

}

void EndToEndTest::UseScene(std::string_view json) {
    const fs::path project = Tolvane2::App::Game::ProjectFolder();
    // Starts from the project's own settings, so that everything but the application and the
    // scenes stays as shipped.
    Json settings = Json::Parse(*Files::Read(project / "assets/Project.json"));
    settings.Set("application", "Application.json");
    settings.Set("scenes", Json::Array{Json("Scene.json")});
    _folder.Write("assets/Project.json", settings.ToString());
    _folder.Write("assets/Application.json", R"({"name": "Application"})");
    _folder.Write("assets/Scene.json", json);
    CopyProgram();
}

void EndToEndTest::UsePrefab(const std::string& name, std::string_view json) {
    _folder.Write("assets/Prefabs/" + name, json);
    // `CopyProgram` links only what "assets" lacks, and "Prefabs" now exists, so its other files
    // have to be copied here. `skip_existing` keeps the file just written.
    fs::copy(Tolvane2::App::Game::ProjectFolder() / "assets/Prefabs", _folder.Path() / "assets/Prefabs",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    CopyProgram();
}

// Works once per test: making the "config" link a second time throws, so a test uses either
// `UseScene` or `UsePrefab`.
void EndToEndTest::CopyProgram() {
    const fs::path project = Tolvane2::App::Game::ProjectFolder();
    fs::create_symlink(project / "config", _folder.Path() / "config");
    for (const fs::directory_entry& entry : fs::directory_iterator(project / "assets"))
        if (const fs::path link = _folder.Path() / "assets" / entry.path().filename(); !fs::exists(link))
            fs::create_symlink(entry, link);
    fs::copy_file(_program, _folder.Path() / "tolvane");
    // Needs the old `_program` to find its neighbour, so the path is switched only afterwards.
    fs::create_symlink(_program.parent_path() / "tolvane-webview", _folder.Path() / "tolvane-webview");
    _program = _folder.Path() / "tolvane";
}

void EndToEndTest::Launch(glm::ivec2 size, const std::vector<std::string>& moreArguments) {
    // `env` takes the variables up to the first argument that is no assignment, so `_environment`
    // has to stand before the program.
    std::vector<std::string> arguments{"env", "SDL_VIDEODRIVER=x11"};
    arguments.insert(arguments.end(), _environment.begin(), _environment.end());
    arguments.insert(arguments.end(),
                     {_program, "--data-dir", _folder.Path() / "data", "--size", fmt::format("{}x{}", size.x, size.y)});
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    _game.emplace(arguments, _folder.Path() / "game.log");
    _size = size;

    // Also stops waiting when the game has ended, so that a crash at the start is reported at once
    // with the game's output.
    const bool isShown = Eventually([this] {
        Process search({"xdotool", "search", "--onlyvisible", "--name", "^Tolvane$"}, _folder.Path() / "search.log");
        _windowId = search.Wait() == 0 ? FirstLine(search.Output()) : "";
        return !_windowId.empty() || !_game->IsRunning();
    });
    if (!isShown || _windowId.empty()) throw std::runtime_error("The game opened no window: " + _game->Output());
    // In the screen's corner, window and screen coordinates are the same, which both `MoveTo` and
    // `ReadScreenDump` depend on.
    Xdotool({"windowmove", _windowId, "0", "0"});
    SetFocused(true);
}

void EndToEndTest::MoveTo(Vector2 point) {
    // X counts rows from the top: in a window 480 high, y = 0 becomes 479 and y = 479 becomes 0.
    Xdotool({"mousemove", std::to_string(FloorToInt(point.x)), std::to_string(_size.y - 1 - FloorToInt(point.y))});
}

void EndToEndTest::Press(Vector2 point) {
    MoveTo(point);
    Xdotool({"mousedown", "1"});
}

void EndToEndTest::Click(Vector2 point) {
    Press(point);
    Release();
}

void EndToEndTest::Resize(glm::ivec2 size) {
    Xdotool({"windowsize", _windowId, std::to_string(size.x), std::to_string(size.y)});
    // Kept in step with the window, since `MoveTo` flips y by it and `Window` reads that many
    // pixels.
    _size = size;
}

void EndToEndTest::SetFocused(bool isFocused) {
    // Focus is taken away by giving it to the root window, the one found at depth 0.
    Xdotool({"windowfocus", isFocused ? _windowId : FirstLine(Xdotool({"search", "--maxdepth", "0", "--name", ""}))});
}

std::string EndToEndTest::Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(arguments, _folder.Path() / "xdotool.log");
    if (xdotool.Wait() != 0) throw std::runtime_error("xdotool " + arguments.at(1) + ": " + xdotool.Output());
    return xdotool.Output();
}

Picture EndToEndTest::Window() const { return {ReadScreenDump(_folder.Read("Xvfb_screen0").value(), _size)}; }

}
