/*
 * Plays the tire's sounds in answer to its events and its speed. Initialize starts the lasting
 * sounds at zero volume and subscribes to the ground checker, the tire and its detectors. Roll and
 * drift are then raised and faded, and wind follows the speed on each update. Hits, landings and
 * death are one-shots on a shared source, while pick-ups have a source of their own.
 */
#include "GameCore/Tire/Sounds/TireSounds.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "GameCore/Level/Environment/EnvironmentDetector.h"
#include "GameCore/Level/Obstacles/Obstacle.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/PickUps/PickUp.h"
#include "GameCore/PickUps/PickUpDetector.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Utility/MathUtility.h"

using namespace Engine;

namespace Tolvane2::Tires {

void TireSounds::Initialize() {
    // Both sources get their sound and start silent, so that later code only has to raise or fade
    // them.
    for (const auto& [source, sound] : {std::pair(_rollAudioSource, _rollSound), {_driftAudioSource, _driftSound}}) {
        source->Initialize();
        source->ChangeSoundImmediately(sound, false);
        source->JumpToZeroVolume();
    }
    // The wind plays from the start at volume 0; OnUpdate alone decides how loud it is.
    Audio::AudioExtensions::SetSoundData(_windAudioSource, _windSpeedSound, 0);
    _windAudioSource->Play();

    GroundChecker& ground = *_tire->Movement()->GetGroundChecker();
    ground.Landed.Add(this, &TireSounds::OnLanded);
    ground.StartedFlying.Add(this, &TireSounds::FadeRoll);
    _tire->Died.Add(this, &TireSounds::OnDied);
    _tire->GetObstaclesDetector()->ObstacleDetected.Add(
        this, [this](const Level::Obstacles::Obstacle& obstacle) { TryPlayMiscSound(obstacle.HitSound()); });
    _tire->GetPickUpDetector()->PickUpDetected.Add(
        this, [this](const PickUps::PickUp& pickUp) { _pitchingAudioSource->Play(pickUp.PickUpSound()); });
    _tire->EnvironmentImpactDetector()->DetectedEnvironmentImpact.Add(
        this, [this](const Level::Environment::TagImpactData& impact) { TryPlayMiscSound(impact.ImpactSound()); });
    // A tire may stop and start again without ever leaving the ground.
    _tire->InDummyModeChanged.Add(this, &TireSounds::FadeRoll);
    // No landing follows when a tire starts again on the ground, so the roll is raised here. In
    // the air it is left to OnLanded.
    _tire->IsFrozenChanged.Add(this, [this] {
        if (_tire->IsDriven() && _tire->Movement()->GetGroundChecker()->IsGrounded())
            _rollAudioSource->RaiseVolumeToFull();
    });
}

void TireSounds::TryPlayMiscSound(Ref<SoundData> sound, float volumeMultiplier) {
    // The check comes before the sound is used, so obstacles and surfaces may come with one that
    // cannot be played.
    if (Audio::IsPlayable(sound)) _miscAudioSource->PlayOneShot(sound->AudioClip(), sound->Volume() * volumeMultiplier);
}

/// A revive hides the tire for a moment, which stops its sources.
void TireSounds::OnEnable() {
    // This can run before the tire is set; Initialize starts the wind in that case.
    if (_tire) _windAudioSource->Play();
}

void TireSounds::OnUpdate() {
    // Maps the speed from the range between the two wind speeds to a volume from 0 up to the
    // sound's own.
    const float wind = Utilities::MathUtility::Remap(_tire->Movement()->VelocityMagnitude(), _minSpeedToStartWind,
                                                     _maxSpeedToFullWind, 0, _windSpeedSound->Volume());
    _windAudioSource->SetVolume(wind);
    UpdateDriftSound();
}

void TireSounds::OnLanded() {
    // A tire that is not driven lands without a sound, and its roll stays down.
    if (!_tire->IsDriven()) return;
    const float fallSpeed = std::abs(_tire->Movement()->Velocity().y);
    // Say the threshold is 10 and the soft multiplier 0.8: a fall at 5 plays the soft sound at 0.4
    // of its volume, and one at 10 or more plays the hard sound in full.
    if (fallSpeed >= _yVelocityToHardLand)
        TryPlayMiscSound(_landHardSound);
    else
        TryPlayMiscSound(_landSoftSound, Clamp01(fallSpeed / _yVelocityToHardLand * _softLandVolumeMultiplier));
    _rollAudioSource->RaiseVolumeToFull();
    UpdateDriftSound();
}

void TireSounds::OnDied() {
    TryPlayMiscSound(_deathSound);
    FadeRoll();
}

// Serves take-off, death and dummy mode alike. The wind is left out, as it depends on speed alone.
void TireSounds::FadeRoll() {
    _rollAudioSource->FadeVolumeToZero();
    _driftAudioSource->FadeVolumeToZero();
}

void TireSounds::UpdateDriftSound() {
    using enum Audio::DynamicAudioSources::FadeableAudio::FadeAudioState;
    const bool isDrifting = _tire->IsDriven() && _tire->LocalDistanceCalculator().IsDrifting();
    // A source still rising counts as sounding, so a raise or a fade is asked for on a change and
    // not on each update. One that is fading counts as silent, so a drift that resumes brings it
    // back up.
    const bool isSounding = _driftAudioSource->State() == RaisedIdle || _driftAudioSource->State() == Raising;
    if (isDrifting && !isSounding) _driftAudioSource->RaiseVolumeToFull();
    if (!isDrifting && isSounding) _driftAudioSource->FadeVolumeToZero();
}

void TireSounds::Describe(Fields& field) {
    field("_rollSound", _rollSound);
    field("_driftSound", _driftSound);
    field("_landSoftSound", _landSoftSound);
    field("_landHardSound", _landHardSound);
    field("_windSpeedSound", _windSpeedSound);
    field("_launchSound", _launchSound);
    field("_rollOnRampSound", _rollOnRampSound);
    field("_reviveSound", _reviveSound);
    field("_deathSound", _deathSound);
    field("_rollAudioSource", _rollAudioSource);
    field("_driftAudioSource", _driftAudioSource);
    field("_pitchingAudioSource", _pitchingAudioSource);
    field("_windAudioSource", _windAudioSource);
    field("_miscAudioSource", _miscAudioSource);
    field("_softLandVolumeMultiplier", _softLandVolumeMultiplier);
    // Divides the fall speed in OnLanded. At 0 each landing counts as hard, so the division is not
    // reached.
    field("_yVelocityToHardLand", _yVelocityToHardLand);
    field("_minSpeedToStartWind", _minSpeedToStartWind);
    field("_maxSpeedToFullWind", _maxSpeedToFullWind);
}

}
