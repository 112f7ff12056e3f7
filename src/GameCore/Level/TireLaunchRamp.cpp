/*
 * Rolls the tire to a ramp's start point with two tweens, one for position and one for rotation,
 * and keeps their handles so that a launch can cut the roll short.
 */
#include "GameCore/Level/TireLaunchRamp.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "GameCore/Tire/Tire.h"

namespace Tolvane2::Level {

using namespace Engine;

void TireLaunchRamp::Describe(Fields& field) {
    field("_tireStartPoint", _tireStartPoint);
    field("_tirePreviewCamera", _tirePreviewCamera);
    field("_launchStartCamera", _launchStartCamera);
    field("_rampParts", _rampParts);
    field("_animationStartPoint", _animationStartPoint);
    field("_rollTime", _rollTime);
    field("_moveCurve", _moveCurve);
    field("_rotateCurve", _rotateCurve);
}

void TireLaunchRamp::PlayRollAnimation(Tires::Tire& tire) {
    // Ends a roll that is still under way, so that an old pair of tweens does not pull at the
    // transform beside the new one.
    StopTireAnimation();
    SetRampVisible(true);
    // The roll begins at the animation's start point, so the tire must be there before the tweens
    // are made.
    tire.TeleportTo(_animationStartPoint->Position(), _animationStartPoint->Rotation());
    Transform& transform = tire.GetTransform();
    _moveAnimation = Tweens::Move(transform, _tireStartPoint->Position(), _rollTime).SetEase(_moveCurve);
    _rotateAnimation = Tweens::Rotate(transform, _tireStartPoint->Rotation(), _rollTime).SetEase(_rotateCurve);
}

void TireLaunchRamp::StopTireAnimation() {
    _moveAnimation.Kill();
    _rotateAnimation.Kill();
}

void TireLaunchRamp::SetRampVisible(bool isVisible) {
    for (const Ref<SceneObject>& part : _rampParts) part->SetActive(isVisible);
}

}
