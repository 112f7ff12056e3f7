#include "GameCore/Level/TireCameraRig.h"

#include "Engine/Engine.h"
#include "GameCore/Tire/Tire.h"

namespace Tolvane2::Level {

void TireCameraRig::OnLateUpdate() {
    // A frozen tire is being carried somewhere else, and the view must not jump along.
    if (!_tire->IsFrozen()) GetTransform().SetPosition(_tire->Position());
}

}
