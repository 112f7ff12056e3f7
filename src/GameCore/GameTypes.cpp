#include "GameCore/GameTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Utility/Rotators.h"
#include "GameCore/Utility/ChangePickUpsToSpawnPoints.h"

namespace Tolvane2 {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    types.Add<SinRotation, RotateByX>();
    types.Add<Utilities::ChangePickUpsToSpawnPoints>();
}

}
