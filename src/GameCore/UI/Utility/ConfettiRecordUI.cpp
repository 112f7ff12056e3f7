/*
 * Plays confetti and a fanfare when the distance service reports a new record, listening from
 * OnStart on.
 */
#include "GameCore/UI/Utility/ConfettiRecordUI.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/Particles/UIParticles.h"
#include "GameCore/Tire/Services/ITireDistanceProgressService.h"

namespace Tolvane2::UI::Utility {

using namespace Engine;

void ConfettiRecordUI::Describe(Fields& field) {
    field("_particles", _particles);
    field("_fanfare", _fanfare);
    field("_playParticlesTime", _playParticlesTime);
}

void ConfettiRecordUI::OnStart() {
    _tireDistanceProgressService->ReachedNewHighDistanceWhileAlive.Add(this, &ConfettiRecordUI::OnNewRecord);
}

void ConfettiRecordUI::OnNewRecord() {
    // The limit itself does not count: 0.05 stays quiet, 0.06 rains.
    if (_tireDistanceProgressService->MaxNormalizedReachedPoint() > MIN_PROGRESS) StartRoutine(Rain());
}

Routine ConfettiRecordUI::Rain() {
    _particles->Play();
    _fanfare->Play();
    // Only the confetti is stopped after the wait; the fanfare is left alone.
    co_await Seconds(_playParticlesTime);
    _particles->Stop();
}

}
