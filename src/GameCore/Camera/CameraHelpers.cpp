#include "GameCore/Camera/CameraHelpers.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

using namespace Engine;

namespace Tolvane2::CameraStuff {

void CameraCollider::Describe(Fields& field) {
    field("_cameraCollider", _cameraCollider);
    field("_radius", _radius);
    field("_layers", _layers);
    field("_timeWithoutCollisionToDisable", _timeWithoutCollisionToDisable);
}

void CameraCollider::OnStart() { _cameraCollider->SetAvoidObstacles(false); }

void CameraCollider::OnUpdate() {
    std::array<Ref<Collider>, 1> nearby;
    if (Physics::OverlapSphere(GetTransform().Position(), _radius, nearby, _layers) > 0) {
        _cameraCollider->SetAvoidObstacles(true);
        _timeSinceLastCollision = 0;
    } else {
        _timeSinceLastCollision += Time::DeltaTime();
    }
    if (_timeSinceLastCollision >= _timeWithoutCollisionToDisable) _cameraCollider->SetAvoidObstacles(false);
}

void DepthCameraCopy::Describe(Fields& field) {
    field("_ownCamera", _ownCamera);
    field("_cameraToCopy", _cameraToCopy);
}

void DepthCameraCopy::CopyLens() {
    _ownCamera->SetFieldOfView(_cameraToCopy->FieldOfView());
    _ownCamera->SetFarClipPlane(_cameraToCopy->FarClipPlane());
}

}
