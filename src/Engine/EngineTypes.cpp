#include "Engine/EngineTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Tween/TweenAnimation.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    types.Add<TweenAnimation>();
}

}
