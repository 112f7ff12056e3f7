#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "GameCore/Audio/SoundData.h"

using namespace Engine;

namespace Tolvane2::Level::Chunks {

void ChunkSavePoint::Describe(Fields& field) {
    field("_particlesToPlay", _particlesToPlay);
    field("_soundToPlay", _soundToPlay);
    field("_camera", _camera);
}

void ChunkSavePoint::SetChunk(Ref<RoadChunk> chunk, bool isOnEnd) {
    _associatedChunk = chunk;
    _isOnEnd = isOnEnd;
}

void ChunkSavePoint::OnTriggerEnter(Collider&) { (void)_wasActivated; }

}
