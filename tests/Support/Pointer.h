#pragma once

#include <gtest/gtest.h>

#include "Engine/Math/Math.h"

namespace Engine {
class Component;
}

/// A finger on the current world's screen, reported through `Input` as a host would. Each call runs one frame for each
/// thing that the finger does. Points are pixels from the bottom left.
namespace Testing {

void PressAt(Engine::Vector2 point, int finger = 0);
void DragTo(Engine::Vector2 point, int finger = 0);
void ReleaseAt(Engine::Vector2 point, int finger = 0);
void TapAt(Engine::Vector2 point);

/// The middle of the component's rectangle.
Engine::Vector2 CenterOf(const Engine::Component& component);

/// Taps the middle of a button or another pointer handler. Fails without tapping when it is off the screen, hidden or
/// covered: `ASSERT_TRUE(Click(*button))`.
[[nodiscard]] testing::AssertionResult Click(const Engine::Component& handler);

}
