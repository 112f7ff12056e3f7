/*
 * Carries out the single effects of an accident: animation, movement, particles, sound and
 * switching objects. RoadAccidentZone calls them through AccidentAction, and an action that
 * ignores the tire only implements PlayAccidentWithoutTire, to which the tire's version forwards.
 * Some act within the call, while others carry on through a coroutine or OnUpdate.
 */
#include "GameCore/Level/RoadAccidents/AccidentActions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Splines/SplineContainer.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"

namespace Tolvane2::Level::RoadAccidents {

using namespace Engine;
using Kestrune::CoroutineTemplate::WaitAndDoCoroutine;

void AnimatorAccident::Describe(Fields& field) {
    field("_animator", _animator);
    field("_animationName", _animationName);
}

void AnimatorAccident::PlayAccidentWithoutTire() { _animator->Play(_animationName); }

void MoveBySplineAccident::Describe(Fields& field) {
    field("_moveTarget", _moveTarget);
    field("_spline", _spline);
    field("_rotateAlongSpline", _rotateAlongSpline);
    field("_moveSpeed", _moveSpeed);
    field("_speedCurve", _speedCurve);
}

void MoveBySplineAccident::OnStart() {
    // The length comes first, because Progress divides by it and PlaceTarget calls Progress.
    _totalCurveLenght = _spline->CalculateLength();
    PlaceTarget(true);
    SetEnabled(_isPlayed);  // the same accident may have switched this object on and played it before its start
}

// Only switches the updates on; OnUpdate does the moving.
void MoveBySplineAccident::PlayAccidentWithoutTire() {
    _isPlayed = true;
    SetEnabled(true);
}

void MoveBySplineAccident::OnUpdate() {
    // The curve is read by progress along the path, not by time, so at speed 0 the progress and
    // with it the speed would never change again. With a speed of 10 and a curve value of 0.5, a
    // frame of 0.02 s moves the object 0.1 m.
    const float speed = std::max(_moveSpeed * _speedCurve.Evaluate(Progress()), MIN_SPEED);
    _passedLenght = MoveTowards(_passedLenght, _totalCurveLenght, speed * Time::DeltaTime());
    PlaceTarget(_rotateAlongSpline);
}

void MoveBySplineAccident::PlaceTarget(bool rotates) {
    const SplineSample sample = _spline->Evaluate(Progress());
    _moveTarget->SetPosition(sample.position);
    if (rotates) _moveTarget->SetRotation(LookRotation(sample.tangent, sample.up));
}

void PlayParticlesAccident::Describe(Fields& field) {
    field("_delayBeforePlay", _delayBeforePlay);
    field("_particles", _particles);
}

void PlayParticlesAccident::PlayAccidentWithoutTire() {
    WaitAndDoCoroutine(*this, _delayBeforePlay, [this] { PlayParticles(); });
}

void PlayParticlesAccident::PlayParticles() {
    // Empty entries in the list are skipped, and the rest still play.
    for (const Ref<ParticleSystem>& particles : _particles)
        if (particles) particles->Play();
}

void PlaySoundAccident::Describe(Fields& field) {
    field("_delayBeforePlay", _delayBeforePlay);
    field("_soundToPlay", _soundToPlay);
    field("_audioSource", _audioSource);
}

void PlaySoundAccident::PlayAccidentWithoutTire() {
    // Without a delay the sound starts within this call and needs no coroutine.
    if (_delayBeforePlay <= 0)
        PlaySound();
    else
        WaitAndDoCoroutine(*this, _delayBeforePlay, [this] { PlaySound(); });
}

void PlaySoundAccident::PlaySound() {
    if (!_audioSource) return;
    Audio::AudioExtensions::SetSoundData(_audioSource, _soundToPlay);
    _audioSource->Play();
}

void PlaySoundAtPlayerAccident::Describe(Fields& field) { field("_soundToPlay", _soundToPlay); }

void PlaySoundAtPlayerAccident::PlayAccidentByTire(Tires::Tire& tire) {
    tire.GetTireSounds()->TryPlayMiscSound(_soundToPlay, 1);
}

// Reached when an activator, not the tire, sets the zone off: there is no tire to play from, so
// the object's path is logged instead.
void PlaySoundAtPlayerAccident::PlayAccidentWithoutTire() {
    Log::Warning("Trying play sound at player accident, but accident wasn't activated by tire! ({})",
                 GetSceneObject().Path());
}

void SetActiveAction::Describe(Fields& field) {
    field("_target", _target);
    field("_actionType", _actionType);
}

void SetActiveAction::PlayAccidentWithoutTire() {
    switch (_actionType) {
        case ActionType::Activate: return _target->SetActive(true);
        case ActionType::Disable: return _target->SetActive(false);
        // The result depends on the actions before it: after an Activate on the same target, the
        // flip switches it off.
        case ActionType::FlipActiveDisable: return _target->SetActive(!_target->IsActiveSelf());
    }
}

}
