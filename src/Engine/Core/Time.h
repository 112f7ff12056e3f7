#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// The frame's clocks, in seconds. The `World` advances them by what its host says has passed, so on a virtual clock
/// they are all virtual. Scaled time runs at `TimeScale`; real time ignores it.
class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    static constexpr float MAX_DELTA_TIME = 1.0f / 3.0f;

    /// Scaled length of this frame, 0 in the background; inside a physics step, the length of the step.
    static float DeltaTime() { return _state.isInPhysicsStep ? FIXED_DELTA_TIME : _state.deltaTime; }
    static float UnscaledDeltaTime() { return _state.unscaledDeltaTime; }
    /// Scaled time since the start.
    static double GameTime() { return _state.gameTime; }
    /// Real time since the start. Unlike the frame's delta it is not capped, so it covers a stay in the background.
    static double RealTime() { return _state.realTime; }
    static std::chrono::system_clock::time_point UtcNow();
    static std::int64_t FrameCount() { return _state.frameCount; }
    /// How far this frame is between the last physics step and the next, 0 to 1.
    static float PhysicsBlend() { return static_cast<float>(_state.unsimulatedTime) / FIXED_DELTA_TIME; }

    static float TimeScale() { return _state.timeScale; }
    /// Takes effect from the next frame. Anything outside 0 to 100 is clamped; NaN counts as 0.
    static void SetTimeScale(float scale);

private:
    friend class World;

    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        double gameTime = 0;
        double realTime = 0;
        double unsimulatedTime = 0;
        std::int64_t frameCount = 0;
        bool isInPhysicsStep = false;
        std::chrono::system_clock::time_point utcAtStart;
    };

    static void Reset(std::chrono::system_clock::time_point utcAtStart);
    static void BeginFrame(double realSeconds);
    /// Enters the next physics step if one is due, else leaves the physics phase.
    static bool NextPhysicsStep();

    static State _state;
};

}
