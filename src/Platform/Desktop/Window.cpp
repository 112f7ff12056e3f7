/*
 * Connects an SDL window to the engine. The constructor opens the window with its OpenGL ES
 * context, Attach hooks it up to the current world, and Run then repeats one cycle until the
 * application quits: pass on the waiting events, run a frame, show it, sleep until the next is
 * due. Handle turns SDL's events into touches, keys, text and pauses, and positions are scaled to
 * the Screen size that FitScreen keeps in step with the window.
 */
#include "Platform/Desktop/Window.h"

#include <SDL.h>
#include <thread>

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Data/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Graphics.h"
#include "Platform/Desktop/DesktopUrlOpener.h"
#include "Platform/Desktop/SoftwareRenderer.h"
#include "Platform/Desktop/StandIn.h"
#include "Platform/Desktop/WebView/WebViewHost.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr int MOUSE_TOUCH_ID = 0;
constexpr int BACKGROUND_FRAME_RATE = 20;
constexpr int SHORTEST_SIDE = 160;
constexpr std::string_view ICON = "Sprites/Icons/HeroHappy.png";

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// Portrait at 9:16. A usable height of 900 leaves 860 below the title, which gives 483 x 860.
// Without an answer from SDL the height is 960.
glm::ivec2 DefaultSize() {
    constexpr int ROOM_FOR_TITLE = 40;
    SDL_Rect usable{};
    const int height = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? Clamp(usable.h - ROOM_FOR_TITLE, 320, 960) : 960;
    return {height * 9 / 16, height};
}

// SDL's codes for printable keys are their ASCII values, with letters in lower case, so 'a' (97)
// becomes the Key of value 65. Arrows, function keys and the like lie far above 127 and give
// nothing; the keypad's Enter does too, which is why it is tested first.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_KP_ENTER) return Key::Enter;
    return code > 0 && code < 128 ? std::optional(static_cast<Key>(SDL_toupper(code))) : std::nullopt;
}

/// Desktops stretch an icon to a square, so it is centred on one.
void SetIcon(SDL_Window* window, const Bitmap& picture) {
    // The picture sits in the middle of a transparent or blank margin only where it is short: 128
    // x 96 gets a side of 128 and starts at row 16.
    const int side = std::max(picture.width, picture.height);
    Bitmap square(side, side);
    for (int row = 0; row < picture.height; ++row)
        for (int x = 0; x < picture.width; ++x)
            square.At(x + (side - picture.width) / 2, row + (side - picture.height) / 2) = picture.At(x, row);
    Bitmap icon = square.Halved();
    // The surface borrows the pixels of `icon` without copying them, so it must be freed before
    // `icon` goes out of scope.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// The pixels of the largest window that the displays can hold; 0 when they tell nothing.
int LargestDisplayPixels() {
    int pixels = 0;
    // A negative display count, SDL's sign of an error, skips the loop and leaves 0.
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0) pixels = std::max(pixels, bounds.w * bounds.h);
    }
    return pixels;
}

// Fingers get the numbers 1 to 65536, so none can be mistaken for the mouse, which is 0.
int TouchIdOf(const SDL_TouchFingerEvent& finger) {
    return MOUSE_TOUCH_ID + 1 + static_cast<int>(finger.fingerId & 0xFFFF);
}

}

// The hints come before SDL_Init because the video driver is chosen there. With touch-made mouse
// events left on, one finger would be reported twice, as itself and as the mouse. Click-through
// lets the click that focuses the window also count as a touch.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

// Runs after the context and the window are destroyed, because `_video` is the first member of
// Window and so the last to go.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SizeSoftwareRenderer(LargestDisplayPixels());

    const glm::ivec2 wanted = size.value_or(DefaultSize());
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // Covers both failures, since without a window the context is never made and stays null.
    if (!_context) Fail("Cannot open a window with OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    // Setting a limit also puts the window back where it was made, so it is shown only now.
    SDL_SetWindowMinimumSize(_window.get(), SHORTEST_SIDE, SHORTEST_SIDE);
    SDL_ShowWindow(_window.get());
}

void Window::Attach() {
    World::Provide<IUrlOpener>(std::make_unique<DesktopUrlOpener>(std::string(Setting("browser").AsText())));
    SetIcon(_window.get(), Bitmap::Decode(Assets::ReadFile(ICON)));
    FitScreen();
    World::Get<Graphics>().StartDrawing(true);
    World::Provide<IWebViewFactory>(std::make_unique<WebViewHostFactory>());
}

void Window::Run(const std::function<void(double)>& runFrame) {
    using Clock = std::chrono::steady_clock;
    Application& application = World::Get<Application>();
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!application.IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        const Clock::time_point now = Clock::now();
        // Measured from the start of one cycle to the start of the next, so the time spent on
        // swapping and sleeping is included.
        runFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        SDL_GL_SwapWindow(_window.get());

        // A target of 0 or less means 60, which also keeps the division below from dividing by
        // zero. While paused, frames go on at 20 a second at most; a target of 15 stays 15.
        const int wanted = application.TargetFrameRate() > 0 ? application.TargetFrameRate() : 60;
        const int rate = application.IsPaused() ? std::min(wanted, BACKGROUND_FRAME_RATE) : wanted;
        // Steps from the previous due time, so that small oversleeping does not add up. A late
        // frame moves the schedule to now: at 60 a second, if the due time was 17 ms and the frame
        // ends at 50 ms, the next starts at once and the lost frames are not made up.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
    application.Quitting.Raise();
}

void Window::Handle(const SDL_Event& event) {
    Input& input = World::Get<Input>();
    switch (event.type) {
        case SDL_QUIT: return World::Get<Application>().Quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Get<Application>().SetPaused(false);
            // The release of a held button or finger may never arrive once the focus is gone, so
            // open touches are cancelled here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.CancelTouches();
                World::Get<Application>().SetPaused(true);
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.ReportTouch(MOUSE_TOUCH_ID, event.button.state ? TouchPhase::Began : TouchPhase::Ended,
                                     MouseToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            // Movement without the left button held is mere hovering, which a finger cannot do.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
            return input.ReportTouch(MOUSE_TOUCH_ID, TouchPhase::Moved, MouseToScreen(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            return input.ReportTouch(TouchIdOf(event.tfinger), phase, ToScreen({event.tfinger.x, event.tfinger.y}));
        }
        case SDL_KEYDOWN:
            // A held Backspace goes on deleting; other keys act once.
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym))
                if (!event.key.repeat || key == Key::Backspace) input.ReportKeyPress(*key);
            return;
        case SDL_TEXTINPUT: return input.ReportText(event.text.text);
        default: return;
    }
}

// The drawable size is in real pixels, which on a high-density display can exceed the window size
// that the mouse is measured in.
void Window::FitScreen() {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    World::Get<Screen>().Resize(size.x, size.y);
}

// SDL counts y downwards and the screen upwards: the share (0.25, 0.25) of 800 x 600 is (200,
// 450).
Vector2 Window::ToScreen(Vector2 share) { return Vector2(share.x, 1 - share.y) * World::Get<Screen>().Size(); }

Vector2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // Aims at the middle of the unit under the pointer: x = 0 in a window 400 wide with 800 pixels
    // gives 1. The lower limit of 1 prevents a division by zero.
    return ToScreen((Vector2(x, y) + 0.5f) / Vector2(glm::max(size, 1)));
}

}
