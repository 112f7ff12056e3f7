#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

/// Keeps its object at the tire without turning it. The cameras of checkpoints and the finish hang below one, so that
/// they frame the tire wherever it coasts to.
class TireCameraRig final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> tire) { _tire = tire; }

private:
    void OnLateUpdate() override;

    Engine::Ref<Tires::Tire> _tire;
};

}
