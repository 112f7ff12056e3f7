#pragma once

#include <array>

#include "GameCore/UI/DynamicVelocityLabels/DynamicVelocityLabel.h"

namespace Tolvane2::UI::DynamicVelocityLabels {

/// The three stunt counters near the tire: drift, flight and high speed. They are for show; the income is reckoned from
/// the distances.
class DynamicTireLabels final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> tire, Engine::Ref<MainCanvas> mainCanvas);

    // The whole group.
    void Show() { _displayer->Show(); }
    void Hide() { _displayer->Hide(); }
    void HideImmediate() { _displayer->HideImmediate(); }

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<DynamicVelocityLabel> _driftVelocityLabel;
    Engine::Ref<DynamicVelocityLabel> _flyingVelocityLabel;
    Engine::Ref<DynamicVelocityLabel> _highSpeedVelocityLabel;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;

    Engine::Ref<Tires::Tire> _tire;
    std::array<Engine::Ref<DynamicVelocityLabel>, 3> _allDynamicLabels;
};

}
