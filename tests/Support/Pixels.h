#pragma once

#include <filesystem>
#include <gmock/gmock.h>

#include "Engine/Render/Bitmap.h"

namespace Engine {
void PrintTo(const Color32& color, std::ostream* out);
}

/// For looking at the current world from any `WorldTest`. Frames are drawn only when asked for, so a test may run for
/// long before it looks.
namespace Testing {

/// The screen at one moment.
struct Picture {
    Engine::Bitmap bitmap;

    /// In the screen's pixels, from the bottom left.
    Engine::Color32 At(Engine::Vector2 point) const;
    /// Where the main camera sees that point of the world.
    Engine::Color32 AtWorld(Engine::Vector3 point) const;
    Engine::Color32 AtCenter() const { return bitmap.At(bitmap.width / 2, bitmap.height / 2); }
    int Count(Engine::Color color, int tolerance = 8) const;
};

/// Draws the world as the last frame left it.
Picture Look();
/// `Look`, saved as a PNG.
void Screenshot(const std::filesystem::path& file);

/// The software renderer's drawing threads in this process: none before it first draws, or when it draws on the
/// thread that asks.
int RendererThreads();

/// Red, green and blue each differ by at most `tolerance`, out of 255.
testing::Matcher<Engine::Color32> IsColor(Engine::Color color, int tolerance = 8);

}
