#pragma once

#include "Support/Pixels.h"
#include "Support/Process.h"
#include "Support/VirtualDisplay.h"
#include "Support/WorldTest.h"

namespace Testing {

/// The real program in a real window, on an X display of its own without a window manager. Points are the window's
/// pixels from its bottom left. Nothing here waits for the game to react: wrap what you expect in `Eventually`.
class EndToEndTest : public testing::Test {
protected:
    /// Has later launches run a copy of the program whose only scene is this one.
    void UseScene(std::string_view json);
    /// Has later launches run a copy of the program in which this file of "assets/Prefabs" reads `json`.
    void UsePrefab(const std::string& name, std::string_view json);
    /// Starts the program on this test's data folder, and returns once its window is there and has the focus.
    void Launch(glm::ivec2 size = {270, 480}, const std::vector<std::string>& moreArguments = {});
    /// Closes it as the user would, and returns its exit code.
    int Quit() { return _game->Stop(); }

    void Press(Engine::Vector2 point);
    void MoveTo(Engine::Vector2 point);
    void Release() { Xdotool({"mouseup", "1"}); }
    void Click(Engine::Vector2 point);
    void Type(const std::string& text) { Xdotool({"type", text}); }
    void Resize(glm::ivec2 size);
    void SetFocused(bool isFocused);
    /// Returns what it printed; throws when it fails.
    std::string Xdotool(std::vector<std::string> arguments);

    /// What the window shows now.
    Picture Window() const;

    TemporaryFolder _folder;  // the game's data is in "data"
    std::vector<std::string> _environment{"ALSOFT_DRIVERS=null"};
    std::filesystem::path _program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tolvane";

private:
    /// Into the test's folder. Whatever is not yet in its "assets" is linked to the project's.
    void CopyProgram();

    VirtualDisplay _display{_folder.Path()};
    std::string _windowId;
    glm::ivec2 _size{};

protected:
    std::optional<Process> _game;  // last, so that it ends before its display
};

}
