/*
 * Gives three velocity labels a condition each and updates them every frame. `Construct` must run
 * before `OnStart`, because it fills the array that `OnStart` and `OnUpdate` go through.
 */
#include "GameCore/UI/DynamicVelocityLabels/DynamicTireLabels.h"

#include "Engine/Engine.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireSensors.h"

namespace Tolvane2::UI::DynamicVelocityLabels {

using namespace Engine;
using Tires::DistanceCalculator;

void DynamicTireLabels::Construct(Ref<Tires::Tire> tire, Ref<MainCanvas> mainCanvas) {
    _tire = tire;
    // Builds the condition for one label: the tire is driven and the given state holds. The
    // calculator is fetched anew at each call, and the closure holds `this`, so the component must
    // outlive every use of it.
    const auto whileRolling = [this](bool (DistanceCalculator::*isInState)() const) {
        return [this, isInState] { return _tire->IsDriven() && (_tire->GetDistanceCalculator().*isInState)(); };
    };
    _driftVelocityLabel->Construct(whileRolling(&DistanceCalculator::IsDrifting), tire, mainCanvas);
    _flyingVelocityLabel->Construct(whileRolling(&DistanceCalculator::IsFlying), tire, mainCanvas);
    _highSpeedVelocityLabel->Construct(whileRolling(&DistanceCalculator::IsHighSpeed), tire, mainCanvas);
    _allDynamicLabels = {_driftVelocityLabel, _flyingVelocityLabel, _highSpeedVelocityLabel};
}

void DynamicTireLabels::Describe(Fields& field) {
    field("_driftVelocityLabel", _driftVelocityLabel);
    field("_flyingVelocityLabel", _flyingVelocityLabel);
    field("_highSpeedVelocityLabel", _highSpeedVelocityLabel);
    field("_displayer", _displayer);
}

void DynamicTireLabels::OnStart() {
    _displayer->Initialize();
    for (const Ref<DynamicVelocityLabel>& label : _allDynamicLabels) {
        label->Initialize();
        // Each label starts hidden on its own, whatever state the group's displayer is in.
        label->HideImmediate();
    }
}

void DynamicTireLabels::OnUpdate() {
    for (const Ref<DynamicVelocityLabel>& label : _allDynamicLabels) label->UpdateVelocity(Time::DeltaTime());
}

}
