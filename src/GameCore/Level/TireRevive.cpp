/*
 * Decides at the tire's death whether a shield buys it back, and plays the revival. `Initialize`
 * subscribes to the death; from there either the death is counted and saved, or `Revive` runs as a
 * coroutine that flickers, hides and freezes the tire, moves it to the road, shows it and wakes
 * it. `IsReviving` stays true from the start of that routine until just before the tire is woken.
 */
#include "GameCore/Level/TireRevive.h"

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Material.h"
#include "Engine/Tween/Tween.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireDeath.h"
#include "GameCore/Tire/TireSaveData.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "GameCore/Utility/MaterialUtility.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

namespace Tolvane2::Level {

using namespace Engine;
using namespace Kestrune::Modules::GameResources;
using namespace Kestrune::Modules::SaveLoadSystem;
using Helpers::MaterialUtility::EMISSION;
using Tires::TireSaveData;

void TireRevive::Describe(Fields& field) {
    field("_secondsBeforeRevive", _secondsBeforeRevive);
    field("_delayBeforeTeleport", _delayBeforeTeleport);
    field("_delayBeforeLaunch", _delayBeforeLaunch);
    field("_maxLifeSecondsLeftToRevive", _maxLifeSecondsLeftToRevive);
    field("_offsetFromGroundAfterRevive", _offsetFromGroundAfterRevive);
    field("_maxFlickerSpeed", _maxFlickerSpeed);
    field("_defaultEmission", _defaultEmission);
    field("_fullEmission", _fullEmission);
    field("_explodeHideParticles", _explodeHideParticles);
    field("_reviveParticles", _reviveParticles);
}

void TireRevive::Construct(Ref<ISaveLoadSystem> saveLoadSystem, Ref<IGameResourcesService> resourcesService,
                           Ref<Road::IRoadProgression> roadProgression,
                           Ref<Audio::IGlobalAudioPlayer> globalAudioPlayer, Ref<Tires::Tire> mainTire,
                           Ref<Tires::Properties::ITireLifeService> lifeService) {
    _saveLoadSystem = saveLoadSystem;
    _resourcesService = resourcesService;
    _roadProgression = roadProgression;
    _globalAudioPlayer = globalAudioPlayer;
    _mainTire = mainTire;
    _lifeService = lifeService;
}

void TireRevive::Initialize() { _mainTire->Died.Add(this, &TireRevive::OnTireDied); }

bool TireRevive::HasEnoughLifeToRevive() const {
    // The comparison is strict. With a total life of 60 s and the default limit of 20, a tire that
    // dies at 39 s qualifies (59 < 60), but one that dies at 40 s does not.
    return _lifeService->LifePassedTime() + _maxLifeSecondsLeftToRevive < _mainTire->LifeProperty()->TotalLifeTime();
}

void TireRevive::OnTireDied() {
    // The current chunk is needed because `CarryBackToRoad` looks for its landing point there.
    const bool canRevive =
        _roadProgression->CurrentChunk() && HasEnoughLifeToRevive() && _mainTire->GetTireDeath()->IsInWorldBounds();
    // Tried last, because a successful call also spends the shield, and a tire that fails the
    // other checks must not cost one.
    if (canRevive && _resourcesService->TryRemoveResources(ResourceType::Shields, 1)) {
        StartRoutine(Revive());
        ReviveStarted.Raise();
    } else {
        IncreaseDeathsCount();
        ReviveFailed.Raise();
    }
}

void TireRevive::IncreaseDeathsCount() {
    // A reference into the stored object, so the new count is already in place when `Save` is
    // called.
    int& deaths = _saveLoadSystem->GetData<TireSaveData>(SaveDataIds::TIRE_DATA)->FullDeathsCount;
    deaths = SaturatingAdd(deaths, 1);
    _saveLoadSystem->Save<TireSaveData>(SaveDataIds::TIRE_DATA);
}

Routine TireRevive::Revive() {
    _isReviving = true;
    co_await Flicker();

    // Played before the tire is moved, so that the effect marks the spot where it vanished.
    PlayParticles(_explodeHideParticles);
    _mainTire->GetSceneObject().SetActive(false);
    _mainTire->SetIsFrozen(true);
    // The tweens started here last as long as the wait below, so the hidden tire arrives at about
    // the moment it is shown again.
    CarryBackToRoad();
    _globalAudioPlayer->Play2dSound(_mainTire->GetTireSounds()->ReviveSound());
    co_await Seconds(_delayBeforeTeleport);

    PlayParticles(_reviveParticles);
    _mainTire->GetSceneObject().SetActive(true);
    co_await Seconds(_delayBeforeLaunch);

    // Cleared first, so that anything that reacts to the tire's revival no longer sees one in
    // progress.
    _isReviving = false;
    _mainTire->Revive();
}

Routine TireRevive::Flicker() {
    float phase = 0;
    // A duration of zero skips the loop, and with it the division by that duration.
    for (float passed = 0; passed < _secondsBeforeRevive;) {
        passed += Time::DeltaTime();
        const float progress = Clamp01(passed / _secondsBeforeRevive);
        // The phase is summed up frame by frame because the speed grows with progress; speed times
        // elapsed time would make it run ahead. With the defaults it is near 1.9 radians at 1.5 s,
        // where progress is 0.5 and the glow about 0.49.
        phase += Time::DeltaTime() * _maxFlickerSpeed * progress;
        const float glow = progress * (std::sin(phase) + 1) * 0.5f;
        _mainTire->Visual()->MainMaterial().SetColor(EMISSION, Lerp(_defaultEmission, _fullEmission, glow));
        co_await NextFrame();
    }
    // The last glow can be far from zero: by default the phase ends near 7.5 radians, which gives
    // about 0.97.
    _mainTire->Visual()->MainMaterial().SetColor(EMISSION, _defaultEmission);
}

void TireRevive::CarryBackToRoad() {
    Vector3 position, forward;
    _roadProgression->CurrentChunk()->FindClosestPointInChunk(_mainTire->Position(), position, forward);
    Transform& tire = _mainTire->GetTransform();
    Tweens::Move(tire, position + _offsetFromGroundAfterRevive, _delayBeforeTeleport).SetEase(Ease::InOutSine);
    Tweens::Rotate(tire, LookRotation(forward), _delayBeforeTeleport).SetEase(Ease::InOutSine);
}

void TireRevive::PlayParticles(Ref<ParticleSystem> particles) const {
    if (!particles) return;
    particles->GetTransform().SetPosition(_mainTire->Position());
    particles->Play();
}

}
