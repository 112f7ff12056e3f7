#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"
#include "GameCore/Camera/CameraShake.h"

namespace Tolvane2::CameraStuff {

/// The game's view: which virtual camera is live, how it shakes, and where it looks.
class ICameraController {
public:
    /// The view's directions laid flat on the ground, of length 1; zero when there is nothing left of them.
    virtual Engine::Vector3 VerticalForward() const = 0;
    virtual Engine::Vector3 VerticalRight() const = 0;
    virtual Engine::Quaternion CameraRotation() const = 0;
    virtual CameraShake& Shake() = 0;
    virtual Engine::Ref<Engine::VirtualCamera> TireFollowCamera() const = 0;
    /// A blend time of 0 cuts. The live camera is restarted only with `forceOverride`.
    virtual void ActivateCamera(Engine::Ref<Engine::VirtualCamera> newCamera, float blendTime,
                                bool forceOverride = false) = 0;
    virtual void SetBlendTime(float blendTime) = 0;
    virtual Engine::Vector3 ScreenToViewportPoint(Engine::Vector3 screenPoint) const = 0;
    /// x and y are 0 to 1 on the screen; z is the distance in front of the camera.
    virtual Engine::Vector3 WorldToViewportPoint(Engine::Vector3 worldPosition) const = 0;

protected:
    ~ICameraController() = default;
};

}
