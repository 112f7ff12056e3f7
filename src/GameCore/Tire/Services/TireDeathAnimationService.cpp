/*
 * Circles a camera round the tire once a revive has failed. StartOrbit puts the turntable on the
 * tire, hands the view to the death camera and enables the component; from then on OnUpdate
 * follows the tire and turns faster up to a limit.
 */
#include "GameCore/Tire/Services/TireDeathAnimationService.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires {

void TireDeathAnimationService::Construct(Ref<Tire> tire, Ref<Level::ITireRevive> tireRevive,
                                          Ref<CameraStuff::ICameraController> cameraController) {
    _tire = tire;
    _tireRevive = tireRevive;
    _cameraController = cameraController;
}

void TireDeathAnimationService::Describe(Fields& field) {
    field("_deathCamera", _deathCamera);
    field("_cameraChangeTime", _cameraChangeTime);
    field("_rotationGrowSpeed", _rotationGrowSpeed);
    field("_rotationSpeed", _rotationSpeed);
    field("_moveSmoothTime", _moveSmoothTime);
}

void TireDeathAnimationService::OnStart() {
    _tireRevive->ReviveFailed.Add(this, &TireDeathAnimationService::StartOrbit);
}

void TireDeathAnimationService::OnUpdate() {
    const float seconds = Time::DeltaTime();
    // At a growth of 10 and a limit of 50, the full speed is reached after 5 s.
    _currentRotationSpeed = std::min(_currentRotationSpeed + _rotationGrowSpeed * seconds, _rotationSpeed);
    Transform& turntable = GetTransform();
    // The smoothing keeps its speed in _velocity between frames, so nothing else should write to
    // it.
    turntable.SetPosition(SmoothDamp(turntable.Position(), _tire->Position(), _velocity, _moveSmoothTime, seconds));
    turntable.Rotate(UP * _currentRotationSpeed * seconds);
}

void TireDeathAnimationService::StartOrbit() {
    _currentRotationSpeed = 0;
    _tire->Collider()->ActivateHighFrictionMaterial();
    // Takes only the heading, so that a leaning tire does not tilt the turntable and the camera's
    // circle with it.
    GetTransform().SetPositionAndRotation(_tire->Position(), Euler(0, ToEuler(_tire->UnrotatedRotation()).y, 0));
    _deathCamera->GetSceneObject().SetActive(true);
    _cameraController->ActivateCamera(_deathCamera, _cameraChangeTime);
    SetEnabled(true);
}

}
