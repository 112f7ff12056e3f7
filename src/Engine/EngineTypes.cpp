#include "Engine/EngineTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Engine/Tween/TweenAnimation.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<TweenAnimation>();
}

}
