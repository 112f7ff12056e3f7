/*
 * Enters the level data, the road pieces with their triggers, the road components and the level's
 * visual and music types in the engine's type registry.
 */
#include "GameCore/Level/Road/RoadTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Level/LevelDetails/LevelDetails.h"
#include "GameCore/Level/LevelDetails/LevelMusic.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/Road/RoadLoader.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/ChunkEnterPoint.h"
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"
#include "GameCore/Level/RoadChunks/ChunkWallColliders.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Level/RoadChunks/LevelEnvironmentData.h"

using namespace Tolvane2::Level::Chunks;

namespace Tolvane2::Level::Road {

void RegisterRoadTypes(Engine::TypeRegistry& types) {
    types.Add<LevelChunksData, LevelEnvironmentData>();
    types.Add<RoadChunk, ConnectionPoint, ChunkEnterPoint, ChunkSavePoint, ChunkWallColliders>();
    // RoadSnapper has no fields or behaviour of its own, but it is a component like the other
    // three and is registered with them.
    types.Add<RoadCreator, RoadLoader, RoadProgression, RoadSnapper>();
    types.AddInjected<LevelDataProvider, LevelVisualUpdater, LevelAmbient, LevelMusic>();
}

}
