#pragma once

#include "Engine/Scene/Component.h"

namespace Tolvane2::Tires {

class Tire;

/// The outermost of three nested layers of motion between the tire's body and its tread (this, FakeTireShaking,
/// FakeTireRotating), none of which touches the physics.
/// Takes the body's own spin out of the model below it, so that the face stays upright while the tire turns and leans.
class UprightTireFace final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnLateUpdate() override;

    Engine::Ref<Tire> _tire;
};

}
