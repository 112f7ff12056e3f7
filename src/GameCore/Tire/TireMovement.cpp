/*
 * Applies steering, motor and balancing forces to the tire's body. SetInput only stores the
 * player's wish; OnPhysicsStep turns it into forces, after refreshing the ground check and the
 * unrotated frame that those forces are aimed by. OnUpdate caches the body's velocities for
 * readers elsewhere, while the motor and the balancing read the body directly. Drift state is set
 * by SetInput for the other schemes but by SteerByJoystick for the joystick.
 */
#include "GameCore/Tire/TireMovement.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires {
namespace {

Vector3 Leveled(Vector3 direction) { return Normalized(ProjectOnPlane(direction, UP)); }

}

void TireMovement::Construct(Ref<CameraStuff::ICameraController> cameraController, Ref<Tire> mainTire) {
    _cameraController = cameraController;
    _mainTire = mainTire;
}

void TireMovement::Initialize() {
    CalculateUnrotatedVectors();
    // Died is raised with the tire already dead, when SetInput refuses changes, so the last input
    // has to be cleared directly.
    _mainTire->Died.Add(this, &TireMovement::ClearInput);
}

void TireMovement::SetInput(Vector2 input, bool isDrifting) {
    if (_mainTire->IsDead() || _mainTire->IsFrozen()) return;
    _currentInput = ClampLength(input, 1);
    // The joystick's drift flag is left alone here, because SteerByJoystick works it out from the
    // stick in each physics step.
    if (_inputType == TireInputType::Old) return;
    _isDrifting = isDrifting;
    if (!isDrifting) _driftPower = 0;
}

void TireMovement::SetInputType(TireInputType inputType) {
    _inputType = inputType;
    InputTypeChanged.Raise(*this, inputType);
}

void TireMovement::Launch() { _rigidbody->SetVelocity(GetTransform().Forward() * _initialForce); }

void TireMovement::TeleportTo(Vector3 position, const Quaternion& rotation) {
    // Only the cached readings are cleared; the next OnUpdate fetches them from the body again.
    _velocity = _angularVelocity = Vector3(0);
    _velocityMagnitude = 0;
    _rigidbody->Teleport(position, rotation);
    Physics::SyncTransforms();
    CalculateUnrotatedVectors();
}

Vector3 TireMovement::TransformOffset(Vector3 offset) const {
    return _unrotatedRight * offset.x + _unrotatedUp * offset.y + _unrotatedForward * offset.z;
}

void TireMovement::OnUpdate() {
    _velocity = _rigidbody->Velocity();
    _velocityMagnitude = glm::length(_velocity);
    _angularVelocity = _rigidbody->AngularVelocity();
    CalculateUnrotatedVectors();
}

void TireMovement::OnPhysicsStep() {
    _groundChecker->UpdateGrounded(Time::DeltaTime());
    // Done for a dead tire as well, since the death push takes its axle and direction from this
    // frame.
    CalculateUnrotatedVectors();
    if (_mainTire->IsDead() || _mainTire->IsFrozen()) return;

    Steer();
    if (!_isDrifting && _enableAutoAcceleration) Accelearate();
    if (_enableStabilization) Stabilize();
    if (_enableFacingCameraStabilization) StabilizeFacingCamera();
}

// The axle does not move as the wheel spins about it, so the frame is built from it: up is the
// vertical made perpendicular to the axle, and forward is right cross up. For an axle along
// (1,0,0) and up (0,1,0) that gives (0,0,1). An axle that is itself vertical leaves no up to
// project.
void TireMovement::CalculateUnrotatedVectors() {
    _unrotatedRight = GetTransform().Right();
    _unrotatedUp = Normalized(ProjectOnPlane(UP, _unrotatedRight));
    _unrotatedForward = Normalized(glm::cross(_unrotatedRight, _unrotatedUp));
    // Right and forward flip together, a half turn about up, so the frame keeps its handedness and
    // the player's right stays right whichever way round the wheel stands. The flip cannot build
    // up, as each call starts from the transform.
    if (_cameraController && glm::dot(_unrotatedForward, _cameraController->VerticalForward()) <= 0) {
        _unrotatedRight = -_unrotatedRight;
        _unrotatedForward = -_unrotatedForward;
    }
}

void TireMovement::ClearInput() {
    StopDrifting();
    _currentInput = Vector2(0);
}

void TireMovement::StopDrifting() {
    _isDrifting = false;
    _driftPower = 0;
}

void TireMovement::Steer() {
    const bool usesJoystick = _inputType == TireInputType::Old;
    if (glm::length(_currentInput) < DEAD_INPUT_ZONE) {
        // In the other schemes a drift outlasts an idle input and ends when SetInput says so.
        if (usesJoystick) StopDrifting();
    } else if (usesJoystick) {
        SteerByJoystick();
    } else if (_isDrifting) {
        DriftTurn(std::abs(_currentInput.x));
    } else {
        RegularTurn();
    }
}

void TireMovement::SteerByJoystick() {
    const float sideways = std::abs(_currentInput.x);
    if (_currentInput.y < MIN_Y_TO_DRIFT) {
        _isDrifting = true;
        const float power = glm::dot(glm::abs(_currentInput), glm::abs(_bestDriftInput));
        // The sideways factor fades the drift out near the middle, where SteeringSide jumps from
        // one side to the other. An input of (0.05, -0.9) has a dot of about 0.67, halved to 0.34
        // because 0.05 is half the dead zone; straight down gives 0.
        DriftTurn(power * std::min(sideways / DEAD_INPUT_ZONE, 1.0f));
        return;
    }
    StopDrifting();
    if (sideways >= DEAD_INPUT_ZONE) RegularTurn();
}

bool TireMovement::CanTurnFurther(float side) const {
    const float swing = glm::dot(_cameraController->VerticalRight() * side, Leveled(_unrotatedForward));
    // Turning is refused once the swing passes 0.8, about 53 degrees off the view. A swing to the
    // opposite side is negative and clamps to 0, so steering back is still allowed.
    return 1 - Clamp01(swing) >= MIN_AVAILABLE_CAMERA_DOT;
}

void TireMovement::RegularTurn() {
    const Vector3 sideways = _unrotatedRight * _currentInput.x;
    // Pushing above the front both turns the tire and leans it into the turn.
    if (CanTurnFurther(SteeringSide()))
        _rigidbody->AddForceAtPosition(sideways * _turnRightForce, FrontPoint() + 0.5f * _unrotatedUp);
    // The sideways push goes on even when further turning is refused.
    _rigidbody->AddForce(sideways * _turnPushForce);
}

void TireMovement::DriftTurn(float power) {
    _driftPower = std::abs(power);
    const float side = SteeringSide();
    if (CanTurnFurther(side))
        _rigidbody->AddForceAtPosition(_unrotatedRight * side * Clamp01(_driftPower) * _driftTurnForce, FrontPoint());

    // Push and brake follow the camera's axes, not the tire's, so a drift slides across the view
    // wherever the tire points. At power 0.5 the defaults give a push of 65, midway between 10 and
    // 120, and a brake of 60.
    const Vector3 push = _cameraController->VerticalRight() * side * Lerp(_turnPushForce, _driftPushForce, _driftPower);
    const Vector3 brake = _cameraController->VerticalForward() * -_driftPower * _backwardStopVelocity;
    _rigidbody->AddForce(push + brake);
}

void TireMovement::Accelearate() {
    // Push and spin cut out separately, each at its own limit, and neither asks whether the tire
    // is on the ground.
    if (glm::length(_rigidbody->Velocity()) < _desiredForwardVelocity)
        _rigidbody->AddForce(_unrotatedForward * _accelerationForce);
    if (glm::length(_rigidbody->AngularVelocity()) < _desiredTorqueMagniture)
        _rigidbody->AddTorque(_unrotatedRight * _torqueAcceleration);
}

// The target is the axle's own level direction, so this corrects lean and leaves the heading to
// StabilizeFacingCamera.
void TireMovement::Stabilize() { Align(_unrotatedRight, Leveled(_unrotatedRight), _stability, _stabilitySpeed); }

void TireMovement::StabilizeFacingCamera() {
    Align(_unrotatedForward, _cameraController->VerticalForward(), _facingCameraStability, _facingCameraStabilitySpeed);
}

void TireMovement::Align(Vector3 axis, Vector3 target, float stability, float speed) {
    const Vector3 spin = _rigidbody->AngularVelocity();
    // With stability 0.3 and speed 2, a spin of 2 rad/s turns the axis ahead by 0.3 rad, about 17
    // degrees. Aiming from there makes the torque ease off before the target is reached, which
    // damps swinging.
    const Vector3 predicted = AngleAxis(glm::length(spin) * RAD_TO_DEG * stability / speed, spin) * axis;
    // For unit vectors the cross product's length is the sine of the angle between them, so the
    // torque vanishes on alignment. Speed counts squared: doubling it makes this factor four times
    // as strong.
    _rigidbody->AddTorque(glm::cross(predicted, target) * speed * speed);
}

// Lists the body, the ground checker and the tuning values; input, drift state and cached readings
// are left out.
void TireMovement::Describe(Fields& field) {
    field("_inputType", _inputType);
    field("_rigidbody", _rigidbody);
    field("_groundChecker", _groundChecker);
    field("_initialForce", _initialForce);
    field("_enableAutoAcceleration", _enableAutoAcceleration);
    field("_desiredForwardVelocity", _desiredForwardVelocity);
    field("_accelerationForce", _accelerationForce);
    field("_desiredTorqueMagniture", _desiredTorqueMagniture);
    field("_torqueAcceleration", _torqueAcceleration);
    field("_turnRightForce", _turnRightForce);
    field("_turnPushForce", _turnPushForce);
    field("_driftTurnForce", _driftTurnForce);
    field("_driftPushForce", _driftPushForce);
    field("_backwardStopVelocity", _backwardStopVelocity);
    field("_enableStabilization", _enableStabilization);
    field("_stability", _stability);
    field("_stabilitySpeed", _stabilitySpeed);
    field("_enableFacingCameraStabilization", _enableFacingCameraStabilization);
    field("_facingCameraStability", _facingCameraStability);
    field("_facingCameraStabilitySpeed", _facingCameraStabilitySpeed);
    field("_bestDriftInput", _bestDriftInput);
}

}
