#pragma once

#include <memory>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class BodyProxy;

enum class ForceMode {
    Force,           // newtons, throughout the next physics step
    Acceleration,    // the same, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // the same, whatever the mass
};

/// Lets the simulation move its object, with the enabled colliders on it and below it as its shape. Setting the
/// transform teleports the body and keeps its velocity. Vectors are in world space, angular ones in radians a second.
///
/// During physics steps the transform holds the simulated pose; for the rest of the frame, with "interpolate", a pose
/// between the last two steps. Being disabled or made kinematic stops the body.
class Rigidbody final : public EngineComponent {
public:
    /// The fields, under these names.
    struct Settings {
        float mass = 1;                // kg
        Vector3 inertia{0};            // kg m² about its own axes; zero: from the colliders
        float linearDamping = 0;       // the share of the velocity that is lost in a second, 0 to 1
        float angularDamping = 0.05f;  // likewise
        float maxAngularSpeed = 20;    // rad/s
        bool useGravity = true;
        bool isKinematic = false;  // moved only by its transform; pushes other bodies aside
        bool interpolate = true;
        bool canSleep = true;
    };

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _settings.mass; }
    bool IsKinematic() const { return _settings.isKinematic; }
    void SetIsKinematic(bool isKinematic);

    /// Zero while kinematic; setting them then does nothing, and neither do forces.
    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;
    void SetVelocity(Vector3 velocity);
    void SetAngularVelocity(Vector3 velocity);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    /// The simulated pose, never interpolated.
    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Moves body and transform at once; triggers on the way are not entered.
    void Teleport(Vector3 position, const Quaternion& rotation);
    bool IsSleeping() const;

    void Describe(Fields& field) override;

private:
    friend class ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    void ReattachColliders(const Transform& below);

    Settings _settings;
    std::unique_ptr<BodyProxy> _proxy;
};

}
