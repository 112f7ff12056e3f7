/*
 * Works out a virtual camera's pose for the frame. `Evaluate` moves the object after its follow
 * target and turns it to its look-at target, then lets `CameraAvoidance` and `CameraNoise` change
 * a copy. The next frame's damping thus starts from a transform without pull or shake. The copy is
 * kept for the rest of the frame, so asking again does not make time pass twice.
 */
#include "Engine/Cameras/VirtualCamera.h"

#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"

namespace Engine {
namespace {

/// The share of the remaining way to go in this frame, the same at any frame rate.
float CatchUpShare(float damping, float seconds) { return damping > 0 ? 1 - std::exp(-seconds / damping) : 1; }

/// Three independent swings, -1 to 1.
Vector3 Swings(float phase, float row) {
    // The noise is stretched so that 0.5 becomes 0, no swing. Each axis reads another place in it,
    // so the three do not move together.
    return Vector3(PerlinNoise(phase, row), PerlinNoise(phase + 0.3f, row + 7), PerlinNoise(phase + 0.6f, row + 13)) *
               2.0f -
           1.0f;
}

/// A turn about the vertical to face that way.
Quaternion Heading(Vector3 direction) { return LookRotation(ProjectOnPlane(direction, UP)); }

}

void CameraNoise::Describe(Fields& field) {
    field("amplitudeGain", _amplitudeGain);
    field("frequencyGain", _frequencyGain);
    field("rotationAmplitude", _rotationAmplitude);
    field("positionAmplitude", _positionAmplitude);
    field("frequency", _frequency);
}

void CameraNoise::Apply(CameraPose& pose, float seconds) {
    constexpr float LONGEST_PHASE = 4096;  // beyond it a float's steps would show
    // The phase is added up rather than taken from the clock, so a change of frequency alters the
    // speed without a jump.
    _phase = Repeat(_phase + seconds * _frequency * _frequencyGain, LONGEST_PHASE);
    // The shift is along the camera's own axes, and uses the rotation before it is shaken.
    pose.position += pose.rotation * (Swings(_phase, 0.5f) * _positionAmplitude * _amplitudeGain);
    // Rows far from those of the shift keep the turn independent of it.
    pose.rotation *= Euler(Swings(_phase, 31.5f) * _rotationAmplitude * _amplitudeGain);
}

void CameraAvoidance::Describe(Fields& field) {
    field("avoidObstacles", _avoidObstacles);
    field("layers", _layers);
    field("radius", _radius);
    field("minDistance", _minDistance);
    field("returnTime", _returnTime);
}

void CameraAvoidance::Apply(CameraPose& pose, Vector3 target, float seconds, bool snaps) {
    const Vector3 outwards = Normalized(pose.position - target);
    // With the camera 8 m away and a minimum of 2, the room is 6. A hit after 4 m needs a pull of
    // 2, which leaves the camera 6 m from the target.
    const float room = std::max(glm::distance(pose.position, target) - _minDistance, 0.0f);
    float needed = 0;
    if (_avoidObstacles && IsEnabled() && room > 0)
        if (const auto hit = Physics::SphereCast(target + outwards * _minDistance, _radius, outwards, room, _layers))
            needed = room - hit->distance;

    // In at once, so that nothing is ever seen from inside; out gently.
    _pull = snaps || needed > _pull ? needed : Lerp(_pull, needed, CatchUpShare(_returnTime, seconds));
    // A pull left from a longer distance may exceed the room; the limit keeps the camera from
    // passing the minimum distance.
    pose.position -= outwards * std::min(_pull, room);
}

void VirtualCamera::ForceCameraPosition(Vector3 position, const Quaternion& rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    // Keeps the next `Evaluate` from snapping, so that damping starts from this pose even after a
    // time without updates.
    _isForced = true;
}

void VirtualCamera::Describe(Fields& field) {
    field("priority", _priority);
    field("fieldOfView", _fieldOfView);
    field("follow", _follow);
    field("followMode", _followMode);
    field("followOffset", _followOffset);
    field("followDamping", _followDamping);
    field("recenterTime", _recenterTime);
    field("lookAt", _lookAt);
    field("lookOffset", _lookOffset);
    field("lookDamping", _lookDamping);
    field("tilt", _tilt);
}

void VirtualCamera::OnEnable() {
    auto& cameras = World::Get<VirtualCameras>();
    cameras._cameras.push_back(this);
    _activation = ++cameras._activations;
    // Makes the first evaluation snap to its targets. -2 works even in frame 0, whose predecessor
    // would be -1.
    _evaluatedFrame = NEVER;
}

void VirtualCamera::OnDisable() { std::erase(World::Get<VirtualCameras>()._cameras, this); }

const CameraPose& VirtualCamera::Evaluate() {
    if (_evaluatedFrame == Time::FrameCount()) return _pose;
    // After a time of not being kept up there is no motion to smooth.
    const bool snaps = _evaluatedFrame != Time::FrameCount() - 1 && !_isForced;
    const float seconds = Time::DeltaTime();
    _evaluatedFrame = Time::FrameCount();
    _isForced = false;

    Transform& transform = GetTransform();
    // Following comes before aiming, which needs the new position.
    if (_follow) transform.SetPosition(FollowPosition(seconds, snaps));
    const Vector3 target = _lookAt ? _lookAt->Position() + _lookOffset : Vector3(0);
    if (_lookAt) {
        const Quaternion aimed = LookRotation(target - transform.Position()) * _tilt;
        transform.SetRotation(Slerp(transform.Rotation(), aimed, snaps ? 1 : CatchUpShare(_lookDamping, seconds)));
    }

    _pose = {transform.Position(), transform.Rotation(), _fieldOfView};
    // Obstacles are searched for from the look-at target outwards, so without one there is nothing
    // to avoid.
    if (const auto avoidance = GetComponent<CameraAvoidance>(); avoidance && _lookAt)
        avoidance->Apply(_pose, target, seconds, snaps);
    if (const auto noise = Noise(); noise && noise->IsEnabled()) noise->Apply(_pose, seconds);
    return _pose;
}

Vector3 VirtualCamera::FollowPosition(float seconds, bool snaps) const {
    const Vector3 current = GetTransform().Position();
    Quaternion frame{};
    switch (_followMode) {
        case FollowMode::World: break;
        case FollowMode::Heading: frame = Heading(_follow->Forward()); break;
        case FollowMode::Local: frame = _follow->Rotation(); break;
        // With an offset of (8, 0, 0) and the camera already 8 m along X from its target, both
        // headings point along -X and cancel, so the camera stays put.
        case FollowMode::Dragged:
            // The second turn keeps an offset to the side from winding the camera round its target.
            frame = Heading(_follow->Position() - current) * glm::conjugate(Heading(-_followOffset));
            // The swing builds up over frames, because the next heading is taken from the position
            // that this one leads to.
            if (_recenterTime > 0)
                frame = Slerp(frame, Heading(_follow->Forward()), CatchUpShare(_recenterTime, seconds));
            break;
    }
    // With a damping of 0.5 and a frame of 0.1 seconds the share is 1 - exp(-0.2), about 18% of
    // the remaining way.
    return Lerp(current, _follow->Position() + frame * _followOffset,
                snaps ? 1 : CatchUpShare(_followDamping, seconds));
}

}
