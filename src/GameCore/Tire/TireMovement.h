#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {

class GroundChecker;
class Tire;

/// The steering schemes; `Old` is the joystick.
enum class TireInputType { Old, Horizontal, TapZones };

/// Turns the player's input into forces on the tire's body, once in every physics step: steering or a drift, a motor,
/// and two torques that keep the tire upright and rolling the way the camera looks. Speeds are m/s, forces newtons.
///
/// The "unrotated" frame is the tire's without its spin: right is the axle, and forward is the level direction of
/// rolling that leads away from the camera.
class TireMovement final : public Engine::Component {
public:
    static constexpr float DEAD_INPUT_ZONE = 0.1f;
    static constexpr float MIN_Y_TO_DRIFT = -0.3f;
    static constexpr float MIN_AVAILABLE_CAMERA_DOT = 0.2f;

    Engine::Event<TireMovement&, TireInputType> InputTypeChanged;

    void Construct(Engine::Ref<CameraStuff::ICameraController> cameraController, Engine::Ref<Tire> mainTire);
    void Initialize();

    /// Ignored while the tire is dead or frozen. The joystick drifts by its own direction and not by `isDrifting`.
    void SetInput(Engine::Vector2 input, bool isDrifting);
    void SetInputType(TireInputType inputType);
    void Launch();
    /// The body keeps its velocity.
    void TeleportTo(Engine::Vector3 position, const Engine::Quaternion& rotation);
    void AddForce(Engine::Vector3 force, Engine::ForceMode mode) { _rigidbody->AddForce(force, mode); }

    Engine::Vector3 UnrotatedRight() const { return _unrotatedRight; }
    Engine::Vector3 UnrotatedUp() const { return _unrotatedUp; }
    Engine::Vector3 UnrotatedForward() const { return _unrotatedForward; }
    Engine::Quaternion UnrotatedRotation() const { return Engine::LookRotation(_unrotatedForward, _unrotatedUp); }
    /// From the unrotated frame to the world's directions.
    Engine::Vector3 TransformOffset(Engine::Vector3 offset) const;
    Engine::Vector3 Position() const { return GetTransform().Position(); }
    Engine::Vector3 FrontPoint() const { return Position() + 0.5f * _unrotatedForward; }

    // As of the last frame.
    Engine::Vector3 Velocity() const { return _velocity; }
    float VelocityMagnitude() const { return _velocityMagnitude; }
    Engine::Vector3 AngularVelocity() const { return _angularVelocity; }

    TireInputType InputType() const { return _inputType; }
    Engine::Vector2 CurrentInput() const { return _currentInput; }
    bool IsDrifting() const { return _isDrifting; }
    float DriftPower() const { return _driftPower; }
    Engine::Ref<Engine::Rigidbody> RigidBody() const { return _rigidbody; }
    Engine::Ref<GroundChecker> GetGroundChecker() const { return _groundChecker; }
    Engine::Ref<CameraStuff::ICameraController> CameraController() const { return _cameraController; }

    /// The speed below which the motor pushes.
    float DesiredForwardVelocity() const { return _desiredForwardVelocity; }
    void SetDesiredForwardVelocity(float speed) { _desiredForwardVelocity = speed; }
    bool EnableAutoAcceleration() const { return _enableAutoAcceleration; }
    void SetEnableAutoAcceleration(bool enable) { _enableAutoAcceleration = enable; }
    bool EnableStabilization() const { return _enableStabilization; }
    void SetEnableStabilization(bool enable) { _enableStabilization = enable; }
    bool EnableFacingCameraStabilization() const { return _enableFacingCameraStabilization; }
    void SetEnableFacingCameraStabilization(bool enable) { _enableFacingCameraStabilization = enable; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void CalculateUnrotatedVectors();
    void ClearInput();
    void StopDrifting();
    void Steer();
    void SteerByJoystick();
    float SteeringSide() const { return _currentInput.x > 0 ? 1 : -1; }
    /// False once the tire has swung so far to that side of the view that it would spin out.
    bool CanTurnFurther(float side) const;
    void RegularTurn();
    void DriftTurn(float power);
    void Accelearate();
    void Stabilize();
    void StabilizeFacingCamera();
    /// Turns `axis` towards `target`, from where the present spin is about to carry it.
    void Align(Engine::Vector3 axis, Engine::Vector3 target, float stability, float speed);

    TireInputType _inputType = TireInputType::Horizontal;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<GroundChecker> _groundChecker;
    float _initialForce = 10;  // the speed of a launch
    bool _enableAutoAcceleration = true;
    float _desiredForwardVelocity = 20;
    float _accelerationForce = 80;
    float _desiredTorqueMagniture = 30;  // rad/s
    float _torqueAcceleration = 10;      // newton metres
    float _turnRightForce = 30;
    float _turnPushForce = 10;
    float _driftTurnForce = 100;
    float _driftPushForce = 120;
    float _backwardStopVelocity = 120;  // the drift's braking force
    bool _enableStabilization = true;
    float _stability = 0.3f;
    float _stabilitySpeed = 2;
    bool _enableFacingCameraStabilization = true;
    float _facingCameraStability = 0.3f;
    float _facingCameraStabilitySpeed = 2;
    Engine::Vector2 _bestDriftInput{0.70710677f, -0.70710677f};

    Engine::Vector3 _velocity{0};
    float _velocityMagnitude = 0;
    Engine::Vector3 _angularVelocity{0};
    Engine::Vector3 _unrotatedRight = Engine::RIGHT;
    Engine::Vector3 _unrotatedUp = Engine::UP;
    Engine::Vector3 _unrotatedForward = Engine::FORWARD;
    Engine::Vector2 _currentInput{0};
    bool _isDrifting = false;
    float _driftPower = 0;
    Engine::Ref<CameraStuff::ICameraController> _cameraController;
    Engine::Ref<Tire> _mainTire;
};

}
