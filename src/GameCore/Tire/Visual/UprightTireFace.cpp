#include "GameCore/Tire/Visual/UprightTireFace.h"

#include "Engine/Engine.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires {

void UprightTireFace::Describe(Fields& field) { field("_tire", _tire); }

void UprightTireFace::OnLateUpdate() {
    // A tire on its side has no upright, so a dead one keeps the turn that it died with.
    if (_tire->IsFrozen()) {
        GetTransform().SetLocalRotation(Quaternion());
    } else if (_tire->IsAlive()) {
        const Vector3 up = _tire->GetTransform().InverseTransformDirection(UP);
        GetTransform().SetLocalRotation(AngleAxis(std::atan2(up.z, up.y) * RAD_TO_DEG, RIGHT));
    }
}

}
