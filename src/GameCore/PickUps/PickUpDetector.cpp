/*
 * Collects the pick-up found on whatever enters the trigger, and only then tells the listeners;
 * other colliders are ignored.
 */
#include "GameCore/PickUps/PickUpDetector.h"

#include "Engine/Physics/Collider.h"
#include "GameCore/PickUps/PickUp.h"

namespace Tolvane2::PickUps {

using namespace Engine;

void PickUpDetector::OnTriggerEnter(Collider& other) {
    const Ref<PickUp> pickUp = other.GetComponent<PickUp>();
    if (!pickUp) return;
    pickUp->ActivatePickUp();
    PickUpDetected.Raise(*pickUp);
}

}
