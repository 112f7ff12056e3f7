#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

/// What becomes of a tire that has died. Exactly one of the events is raised, from inside `Tire::Died`.
class ITireRevive {
public:
    /// The run is over.
    Engine::Event<> ReviveFailed;
    Engine::Event<> ReviveStarted;

    virtual bool IsReviving() const = 0;

protected:
    ~ITireRevive() = default;
};

/// Spends a shield on a dead tire that has life left: it flickers, vanishes, is carried back to the middle of the road
/// and is launched again. Times are scaled seconds.
class TireRevive final : public Engine::Component, public ITireRevive {
public:
    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> resourcesService,
                   Engine::Ref<Road::IRoadProgression> roadProgression,
                   Engine::Ref<Audio::IGlobalAudioPlayer> globalAudioPlayer, Engine::Ref<Tires::Tire> mainTire,
                   Engine::Ref<Tires::Properties::ITireLifeService> lifeService);
    void Initialize();

    bool IsReviving() const override { return _isReviving; }
    bool HasEnoughLifeToRevive() const;
    void IncreaseDeathsCount();
    /// At the tire. Null is ignored.
    void PlayParticles(Engine::Ref<Engine::ParticleSystem> particles) const;

private:
    void Describe(Engine::Fields& field) override;
    void OnTireDied();
    Engine::Routine Revive();
    Engine::Routine Flicker();
    void CarryBackToRoad();

    float _secondsBeforeRevive = 3;
    float _delayBeforeTeleport = 1;
    float _delayBeforeLaunch = 1;
    float _maxLifeSecondsLeftToRevive = 20;  // more than this must be left
    Engine::Vector3 _offsetFromGroundAfterRevive{0, 2, 0};
    float _maxFlickerSpeed = 5;  // radians per second
    Engine::Color _defaultEmission = Engine::BLACK;
    Engine::Color _fullEmission{0.4f, 0.4f, 0.4f, 0.4f};
    Engine::Ref<Engine::ParticleSystem> _explodeHideParticles;
    Engine::Ref<Engine::ParticleSystem> _reviveParticles;

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _resourcesService;
    Engine::Ref<Road::IRoadProgression> _roadProgression;
    Engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<Tires::Properties::ITireLifeService> _lifeService;
    bool _isReviving = false;
};

}
