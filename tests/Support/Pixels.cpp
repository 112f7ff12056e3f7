/*
 * Draws the current world without a window and compares the colours of its pixels. Look captures a
 * Picture, whose methods look up single points or count matching pixels, and IsColor makes the
 * same comparison available as a matcher.
 */
#include "Support/Pixels.h"

#include <fstream>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Platform/Desktop/Offscreen.h"

void Engine::PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

namespace Testing {

using namespace Engine;

namespace {

// Each channel is compared by itself, and alpha is ignored.
bool IsNear(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

MATCHER_P2(IsNearColor, color, tolerance, "is near " + testing::PrintToString(color)) {
    return IsNear(arg, color, tolerance);
}

}

Color32 Picture::At(Vector2 point) const {
    if (!Rect{{0, 0}, {bitmap.width, bitmap.height}}.Contains(point))
        throw std::out_of_range("The point is off the screen");
    // The bitmap's rows run from the top, but points are measured from the bottom: at a height of
    // 100, y = 0.5 reads row 99.
    return bitmap.At(FloorToInt(point.x), bitmap.height - 1 - FloorToInt(point.y));
}

Color32 Picture::AtWorld(Vector3 point) const { return At(Camera::Main()->WorldToScreenPoint(point)); }

int Picture::Count(Color color, int tolerance) const {
    const Color32 wanted = color;
    int count = 0;
    for (const Color32 pixel : bitmap.pixels) count += IsNear(pixel, wanted, tolerance);
    return count;
}

Picture Look() {
    Graphics& graphics = World::Get<Graphics>();
    // Only the first look at a world sets up drawing. Frames between looks then stay undrawn, and
    // Capture draws on demand.
    if (!graphics.IsDrawing()) {
        Platform::Desktop::DrawOffscreen();
        graphics.SetDrawsEveryFrame(false);
    }
    return {graphics.Capture()};
}

int RendererThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        // A thread that ends during the listing leaves the name empty, and so is not counted.
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name.starts_with("llvmpipe-");  // as the renderer names them
    }
    return count;
}

void Screenshot(const std::filesystem::path& file) { Look().bitmap.SavePng(file); }

testing::Matcher<Color32> IsColor(Color color, int tolerance) { return IsNearColor(Color32(color), tolerance); }

}
