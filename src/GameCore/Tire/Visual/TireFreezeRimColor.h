#pragma once

#include "Engine/Scene/Component.h"

namespace Tolvane2::Tires {

class Tire;

/// Fades the tire's rim light out while it is frozen. Enabled only during a change.
class TireFreezeRimColor final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    float TargetRim() const;

    Engine::Ref<Tire> _tire;
    float _freezedRim = 1.6f;
    float _changeSpeed = 2;  // per second
    float _currentRim = 0;
    float _unfreezedRim = 0;
};

}
