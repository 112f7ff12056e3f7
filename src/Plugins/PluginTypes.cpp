/*
 * Adds the spline components to the engine's type registry in one call. `SplineMesh` is left out
 * because it is abstract; the concrete meshes made from it are listed instead.
 */
#include "Plugins/PluginTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Plugins/SplinesGeneration/SplinePedestal.h"
#include "Plugins/SplinesGeneration/SplineRoad.h"
#include "Plugins/SplinesGeneration/SplineRoadZones.h"
#include "Plugins/SplinesGeneration/SplineRoadside.h"
#include "Plugins/SplinesGeneration/SplineSampler.h"

namespace Tolvane2 {

void RegisterPluginTypes(Engine::TypeRegistry& types) {
    using namespace SplinesGeneration;
    types.Add<SplineSampler, SplineRoad, SplineRoadWidthMultiplier, SplineRoadNoiseModifier, SplinePedestal,
              SplineRoadside>();
}

}
