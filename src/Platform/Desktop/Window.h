#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Platform::Desktop {

/// The game's resizable window with its OpenGL ES 3 context. The mouse is a finger, and losing the focus is going to
/// the background. It has to outlive the world that draws into it.
class Window {
public:
    /// Without a size: portrait, as large as fits the display up to 540 x 960. Throws when there is no display or no
    /// OpenGL ES 3.
    Window(const std::string& title, std::optional<glm::ivec2> size);

    /// Gives the current world this window's size and has it draw here.
    void Attach();
    /// Calls `runFrame` with the real seconds since the last, at the application's frame rate, until it quits.
    void Run(const std::function<void(double)>& runFrame);

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void FitScreen();
    /// From a share of the window, measured from its top left, to the screen's pixels.
    static Engine::Vector2 ToScreen(Engine::Vector2 share);
    Engine::Vector2 MouseToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}
