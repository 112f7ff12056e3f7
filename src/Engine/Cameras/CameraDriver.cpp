/*
 * Chooses a virtual camera each frame and has the enabled drivers show it, by a cut or a blend.
 * `OnCameras` evaluates the cameras first, then calls `Show`, which may add a shot, and `Advance`,
 * which folds the shots from oldest to newest into one pose for the driver's object.
 */
#include "Engine/Cameras/CameraDriver.h"

#include "Engine/Engine.h"
#include "Engine/Render/Camera.h"

namespace Engine {
namespace {

constexpr std::size_t USUAL_SHOTS = 8;

/// Turns by heading and pitch apart, which keeps the horizon level where the shortest turn would roll it.
Quaternion BlendRotations(const Quaternion& from, const Quaternion& to, float weight) {
    const Vector3 start = ToEuler(from);
    const Vector3 end = ToEuler(to);
    // From a heading of 350 to one of 10 this gives a turn of 20, not -340.
    const Vector3 turn{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
    return Euler(start + turn * weight);
}

CameraPose Blend(const CameraPose& from, const CameraPose& to, float weight) {
    return {Lerp(from.position, to.position, weight), BlendRotations(from.rotation, to.rotation, weight),
            Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

}

void CameraDriver::Describe(Fields& field) { field("defaultBlendTime", _defaultBlendTime); }

void CameraDriver::OnEnable() {
    _shots.reserve(USUAL_SHOTS);
    World::Get<VirtualCameras>()._drivers.push_back(this);
}

void CameraDriver::OnDisable() {
    _shots.clear();
    std::erase(World::Get<VirtualCameras>()._drivers, this);
}

void CameraDriver::Show(VirtualCamera& camera, std::optional<float> blendTime) {
    // The activation is compared too, so a camera that was disabled and enabled again counts as a
    // new shot.
    if (LiveCamera().Get() == &camera && _shots.back().activation == camera._activation) return;
    // The first shot has nothing to blend from, so it cuts.
    const float seconds = _shots.empty() ? 0 : blendTime.value_or(_defaultBlendTime);
    _shots.push_back({.camera = camera, .activation = camera._activation, .blendTime = seconds});
}

void CameraDriver::Advance() {
    if (_shots.empty()) return;
    auto firstSeen = _shots.begin();
    for (auto shot = _shots.begin(); shot != _shots.end(); ++shot) {
        shot->elapsed += Time::DeltaTime();
        if (shot->camera) shot->pose = shot->camera->Evaluate();
        // A complete shot hides those before it, so the last such shot becomes the front. The ones
        // behind it are all unfinished and have a blend time above 0, which `smoothstep` needs.
        if (shot->IsComplete()) firstSeen = shot;
    }
    _shots.erase(_shots.begin(), firstSeen);

    CameraPose pose = _shots.front().pose;
    for (const Shot& shot : std::span(_shots).subspan(1))
        pose = Blend(pose, shot.pose, glm::smoothstep(0.0f, shot.blendTime, shot.elapsed));
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

void VirtualCameras::Override(Ref<VirtualCamera> camera, float blendTime) {
    _override = camera;
    _overrideBlendTime = blendTime;
}

void VirtualCameras::OnCameras() {
    VirtualCamera* highest = nullptr;
    for (VirtualCamera* camera : _cameras) {
        // Cameras that are not shown are kept up as well, so their damping does not snap when they
        // go live.
        camera->Evaluate();
        if (!highest || camera->Priority() >= highest->Priority()) highest = camera;
    }
    for (CameraDriver* driver : _drivers) {
        if (_override)
            driver->Show(*_override, _overrideBlendTime);
        else if (highest)
            driver->Show(*highest, std::nullopt);
        driver->Advance();
    }
    Moved.Raise();
}

}
