#include "GameCore/Level/RoadChunks/ChunkEnterPoint.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace Tolvane2::Level::Chunks {

void ChunkEnterPoint::OnTriggerEnter(Collider&) { (void)_enterInvoked; }

}
