#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Tolvane2::Tires {

class Tire;

/// What the follow camera follows and looks at: a point near the tire that smooths out its bumps and swerves but never
/// falls behind it.
class TireCameraPoint final : public Engine::Component {
public:
    /// Enabled only with a tire.
    void SetTire(Engine::Ref<Tire> tire);

private:
    void Describe(Engine::Fields& field) override;
    void OnLateUpdate() override;

    Engine::Vector3 _offsetFromCenter{0, -1, 1};  // in the tire's unrotated frame
    float _smoothTime = 0.1f;                     // seconds
    float _maxDistanceFromTarget = 0.5f;          // metres
    Engine::Ref<Tire> _tire;
    Engine::Vector3 _velocity{0};
};

}
