/*
 * Plays the finish sound through the tire that enters the trigger, then finishes that tire,
 * passing itself along so that its camera can be reached.
 */
#include "GameCore/Level/FinishPoint.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Helpers/TireUtility.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/Tire.h"

namespace Tolvane2::Level {

using namespace Engine;

void FinishPoint::Describe(Fields& field) {
    field("_soundToPlay", _soundToPlay);
    field("_finishCamera", _finishCamera);
}

void FinishPoint::OnTriggerEnter(Collider& other) {
    const Ref<Tires::Tire> tire = Helpers::TireUtility::TryGetTireComponent(other);
    // Other colliders enter too, and for them there is nothing to finish.
    if (!tire) return;
    tire->GetTireSounds()->TryPlayMiscSound(_soundToPlay, 1);
    tire->Finish(*this);
}

}
