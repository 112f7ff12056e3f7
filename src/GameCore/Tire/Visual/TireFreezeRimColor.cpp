/*
 * Slides one material value between a frozen and an unfrozen level. The freeze event switches the
 * updates on, and they switch themselves off on arrival.
 */
#include "GameCore/Tire/Visual/TireFreezeRimColor.h"

#include "Engine/Engine.h"
#include "Engine/Render/Material.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/Visual/TireVisual.h"

using namespace Engine;

namespace Tolvane2::Tires {
namespace {

constexpr std::string_view RIM_MIN = "_RimMin";

}

void TireFreezeRimColor::Describe(Fields& field) {
    field("_tire", _tire);
    field("_freezedRim", _freezedRim);
    field("_changeSpeed", _changeSpeed);
}

void TireFreezeRimColor::OnStart() {
    Material& material = _tire->Visual()->MainMaterial();
    // Read before the first write below, or the material's own value would be lost as the level to
    // return to.
    _unfreezedRim = material.GetFloat(RIM_MIN);
    _currentRim = TargetRim();
    material.SetFloat(RIM_MIN, _currentRim);
    _tire->IsFrozenChanged.Add(this, [this] { SetEnabled(true); });
    SetEnabled(false);
}

void TireFreezeRimColor::OnUpdate() {
    _currentRim = MoveTowards(_currentRim, TargetRim(), _changeSpeed * Time::DeltaTime());
    _tire->Visual()->MainMaterial().SetFloat(RIM_MIN, _currentRim);
    // The exact comparison relies on MoveTowards returning the target itself once it is within a
    // step. If the freeze flips midway, the value turns back from where it is.
    if (_currentRim == TargetRim()) SetEnabled(false);
}

float TireFreezeRimColor::TargetRim() const { return _tire->IsFrozen() ? _freezedRim : _unfreezedRim; }

}
