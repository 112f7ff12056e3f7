#pragma once

#include <optional>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Tolvane2::Tires {

class Tire;
class TireMovement;

/// Tells whether the tire is on the ground, and reports each change once; the first step counts as one. The movement
/// updates it in every physics step.
class GroundChecker final : public Engine::Component {
public:
    Engine::Event<Engine::Vector3> Landed;
    /// With the seconds that the flight took.
    Engine::Event<Engine::Vector3, float> LandedWithTime;
    Engine::Event<> StartedFlying;

    void UpdateGrounded(float deltaTime);
    bool IsGrounded() const { return _isGrounded.value_or(false); }
    // Seconds in the present phase.
    float AirTime() const { return _flyingTime; }
    float GroundTime() const { return _groundTime; }

private:
    void Describe(Engine::Fields& field) override;

    float _checkDistance = 0.55f;  // metres down from the centre
    Engine::LayerMask _layersToCheck;
    float _flyingTime = 0;
    float _groundTime = 0;
    std::optional<bool> _isGrounded;  // unknown before the first step
};

/// Reports a sudden loss of speed as an impact, with the m/s that were lost.
class CollisionDetector final : public Engine::Component {
public:
    Engine::Event<Tire&, float> ImpactDetected;

    void Construct(Engine::Ref<Tire> tire) { _tire = tire; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    float _timeStamp = 0.05f;  // seconds between samples
    float _velocityDifferenceToDetectImpact = 1;
    Engine::Ref<Tire> _tire;
    Engine::Vector3 _lastRecordedVelocity{0};
    float _stampPassedTime = 0;
};

/// Adds up the metres that the tire covers over the ground plane. Air, drift and high-speed distance are parts of the
/// traveled distance. The tire updates it in every frame of a run.
class DistanceCalculator {
public:
    explicit DistanceCalculator(Engine::Ref<Tire> tire);

    /// The next step is measured from where the tire is now.
    void Initialize() { _previousFramePosition = GroundPosition(); }
    void UpdateDistance();
    void ClearTraveledDistance();

    float TraveledDistance() const { return _traveledDistance; }
    float AirTraveledDistance() const { return _airTraveledDistance; }
    float DriftTraveledDistance() const { return _driftTraveledDistance; }
    float HighSpeedTraveledDistance() const { return _highSpeedTraveledDistance; }

    bool IsFlying() const { return !_groundChecker->IsGrounded(); }
    bool IsDrifting() const;
    bool IsHighSpeed() const;

private:
    Engine::Vector3 GroundPosition() const;

    float _traveledDistance = 0;
    float _airTraveledDistance = 0;
    float _driftTraveledDistance = 0;
    float _highSpeedTraveledDistance = 0;
    Engine::Vector3 _previousFramePosition{0};
    Engine::Ref<Tire> _tire;
    Engine::Ref<TireMovement> _movement;
    Engine::Ref<GroundChecker> _groundChecker;
};

}
