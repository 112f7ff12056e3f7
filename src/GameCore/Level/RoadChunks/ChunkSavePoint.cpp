/*
 * Reacts to what enters the checkpoint's trigger. The first tire that is alive and rolling sets
 * _wasActivated, plays the effects and raises PlayerDetected. Creatures come through the same
 * callback, and that flag decides how soon they go.
 */
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Helpers/TireUtility.h"
#include "GameCore/Level/TireLaunchRamp.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Level::Chunks {

void ChunkSavePoint::Describe(Fields& field) {
    field("_particlesToPlay", _particlesToPlay);
    field("_soundToPlay", _soundToPlay);
    field("_ramp", _ramp);
    field("_camera", _camera);
}

void ChunkSavePoint::SetChunk(Ref<RoadChunk> chunk, bool isOnEnd) {
    _associatedChunk = chunk;
    _isOnEnd = isOnEnd;
}

void ChunkSavePoint::OnTriggerEnter(Collider& other) {
    const Ref<Tires::Tire> tire = Helpers::TireUtility::TryGetTireComponent(other);
    // A dead or stopped tire does not use up the checkpoint, so a live one can still set it off
    // later.
    if (!_wasActivated && tire && tire->IsAliveAndRolling()) {
        // Set before the event goes out, so a handler that leads back here finds the checkpoint
        // already used.
        _wasActivated = true;
        PlayVFX(*tire);
        PlayerDetected.Raise(*this);
    }

    const auto creature = other.GetComponent<Creatures::Creature>();
    if (!creature) return;
    // Behind the tire a creature goes at once; ahead of it, it gets 8 more seconds.
    if (_wasActivated)
        creature->Release();
    else
        creature->SetTotalLifeTime(CREATURE_LIFE_TIME_AFTER_PASSING);
}

void ChunkSavePoint::PlayVFX(const Tires::Tire& tire) {
    tire.GetTireSounds()->TryPlayMiscSound(_soundToPlay);
    for (const Ref<ParticleSystem>& particles : _particlesToPlay)
        if (particles) particles->Play();
}

}
