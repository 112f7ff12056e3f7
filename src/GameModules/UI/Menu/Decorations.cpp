/*
 * Lets decorations fall in a shuffled order, starting them one by one from a routine.
 */
#include "GameModules/UI/Menu/Decorations.h"

#include "Engine/Engine.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"
#include "GameModules/Helpers/Extensions.h"

using namespace Engine;

void RandomFallingObjects::Describe(Fields& field) {
    field("objectsToFall", objectsToFall);
    field("fallSpeed", fallSpeed);
    field("fallDistance", fallDistance);
    field("minDelay", minDelay);
    field("maxDelay", maxDelay);
}

void RandomFallingObjects::OnStart() {
    // A copy is shuffled, so the authored order stays as it was.
    shuffledObjects = objectsToFall;
    Kestrune::Extensions::Shuffle(shuffledObjects);
    StartRoutine(DropAll());
}

Routine RandomFallingObjects::DropAll() {
    for (const Ref<SceneObject>& object : shuffledObjects) {
        co_await Seconds(Random::Range(minDelay, maxDelay));
        Transform& falling = object->GetTransform();
        // The move is not awaited, so the next wait begins at once and falls can overlap. A
        // distance of 10 at speed 5 takes 2 seconds.
        Kestrune::CoroutineTemplate::MoveTo(*this, fallDistance / fallSpeed, falling,
                                            falling.Position() - UP * fallDistance);
    }
}
