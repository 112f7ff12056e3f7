#pragma once

#include <cstdint>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

struct CameraPose {
    Vector3 position{};
    Quaternion rotation{};
    float fieldOfView = 60;
};

/// The shake of the virtual camera on its object. Fields: "amplitudeGain", "frequencyGain", and what a gain of 1 means:
/// "rotationAmplitude", "positionAmplitude" and "frequency".
class CameraNoise final : public EngineComponent {
public:
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }

private:
    friend class VirtualCamera;

    void Describe(Fields& field) override;
    void Apply(CameraPose& pose, float seconds);

    float _amplitudeGain = 0;
    float _frequencyGain = 1;
    Vector3 _rotationAmplitude{0.2f, 0.12f, 0.15f};  // degrees
    Vector3 _positionAmplitude{0.01f, 0.01f, 0};     // metres
    float _frequency = 3;                            // swings per second
    float _phase = 0;
};

/// Pulls the virtual camera on its object in front of whatever hides its look-at target. Fields: "avoidObstacles",
/// "layers", "radius", "minDistance" and "returnTime".
class CameraAvoidance final : public EngineComponent {
public:
    bool AvoidObstacles() const { return _avoidObstacles; }
    void SetAvoidObstacles(bool avoidObstacles) { _avoidObstacles = avoidObstacles; }

private:
    friend class VirtualCamera;

    void Describe(Fields& field) override;
    void Apply(CameraPose& pose, Vector3 target, float seconds, bool snaps);

    bool _avoidObstacles = true;
    LayerMask _layers = LayerMask::All();
    float _radius = 0.3f;      // metres kept clear around the camera
    float _minDistance = 2;    // metres from the target, within which nothing counts
    float _returnTime = 0.4f;  // seconds
    float _pull = 0;           // metres towards the target
};

/// What the follow offset is measured in.
enum class FollowMode {
    World,
    Heading,  // the target's turn about the vertical
    Local,    // the target's whole rotation
    Dragged,  // the way from the camera to the target, as if towed on a rod
};

/// A point of view that a `CameraDriver` can show: of the enabled ones, that with the highest priority, and of equals
/// the last enabled. It moves its own object after `OnLateUpdate`; without targets it stays where it is put.
///
/// Fields: "priority", "fieldOfView", "follow", "followMode", "followOffset", "followDamping", "recenterTime",
/// "lookAt", "lookOffset", "lookDamping" and "tilt". A `CameraNoise` and a `CameraAvoidance` go on the same object.
class VirtualCamera final : public EngineComponent {
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    Ref<Transform> Follow() const { return _follow; }
    void SetFollow(Ref<Transform> target) { _follow = target; }
    void SetLookAt(Ref<Transform> target) { _lookAt = target; }
    /// Null when it has none.
    Ref<CameraNoise> Noise() const { return GetComponent<CameraNoise>(); }

    /// Puts the camera there, enabled or not; it goes on following from that pose.
    void ForceCameraPosition(Vector3 position, const Quaternion& rotation);

private:
    friend class CameraDriver;
    friend class VirtualCameras;

    static constexpr std::int64_t NEVER = -2;

    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves on by this frame's time, once however often it is asked.
    const CameraPose& Evaluate();
    Vector3 FollowPosition(float seconds, bool snaps) const;

    int _priority = 0;
    float _fieldOfView = 60;
    Ref<Transform> _follow;
    FollowMode _followMode = FollowMode::Dragged;
    Vector3 _followOffset{0, 4, -8};
    float _followDamping = 0;  // seconds to make up 63% of the way
    float _recenterTime = 0;   // the same for a dragged camera's swing behind its target; 0: it does not
    Ref<Transform> _lookAt;
    Vector3 _lookOffset{};  // in the world
    float _lookDamping = 0;
    Quaternion _tilt{};  // turned by this after aiming: [-10, 0, 0] puts the target low on the screen

    CameraPose _pose;
    std::int64_t _evaluatedFrame = NEVER;
    std::uint64_t _activation = 0;  // higher for every later enabling
    bool _isForced = false;
};

}
