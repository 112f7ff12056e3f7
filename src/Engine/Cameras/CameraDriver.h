#pragma once

#include <optional>
#include <vector>

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/World.h"

namespace Engine {

/// Gives the `Camera` on its object the pose and lens of the live virtual camera, blending from one to the next in
/// scaled time. Field: "defaultBlendTime".
class CameraDriver final : public EngineComponent {
public:
    /// Seconds of easing in and out for every change from now on; 0 cuts.
    float DefaultBlendTime() const { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { _defaultBlendTime = seconds; }

    /// As of the last frame.
    Ref<VirtualCamera> LiveCamera() const { return _shots.empty() ? nullptr : _shots.back().camera; }

private:
    friend class VirtualCameras;

    /// Each is blended over the mix of those before it, so a change in the middle of a blend is smooth.
    struct Shot {
        Ref<VirtualCamera> camera;
        std::uint64_t activation = 0;
        float blendTime = 0;
        float elapsed = 0;
        CameraPose pose{};  // outlasts the camera

        bool IsComplete() const { return elapsed >= blendTime; }
    };

    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(VirtualCamera& camera, std::optional<float> blendTime);
    void Advance();

    float _defaultBlendTime = 1;
    std::vector<Shot> _shots;
};

/// Picks the live virtual camera and runs the drivers, after `OnLateUpdate`.
class VirtualCameras final : public System {
public:
    /// Shows `camera` whatever the priorities, enabled or not, until it is called with null.
    void Override(Ref<VirtualCamera> camera, float blendTime = 0);

    /// Every frame, once the cameras have their poses. What is pinned to a point of the world is placed now: in
    /// `OnLateUpdate` it would be projected through the last frame's camera, and slip by a frame's travel.
    Event<> Moved;

private:
    friend class CameraDriver;
    friend class VirtualCamera;

    void OnCameras() override;

    std::vector<VirtualCamera*> _cameras;  // in the order of enabling
    std::vector<CameraDriver*> _drivers;
    std::uint64_t _activations = 0;
    Ref<VirtualCamera> _override;
    float _overrideBlendTime = 0;
};

}
