#include "GameCore/Level/RoadChunks/ChunkEnterPoint.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Helpers/TireUtility.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Level::Chunks {

void ChunkEnterPoint::OnTriggerEnter(Collider& other) {
    const Ref<Tires::Tire> tire = Helpers::TireUtility::TryGetTireComponent(other);
    if (tire && tire->IsAliveAndRolling()) Enter();
    // A tire that coasts through dead is revived on the joint, which lies beyond this trigger.
    if (tire && tire->IsDead()) tire->Revived.Add(this, &ChunkEnterPoint::Enter);
    if (const auto creature = other.GetComponent<Creatures::Creature>()) creature->ChangeChunk(_roadChunk);
}

void ChunkEnterPoint::Enter() {
    if (!std::exchange(_enterInvoked, true)) PlayerEntered.Raise(*this);
}

}
