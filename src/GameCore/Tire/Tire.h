#pragma once

#include <optional>
#include <span>

#include "Engine/Scene/Component.h"
#include "GameCore/Dialogs/DialogPlayer.h"
#include "GameCore/Forward.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/TireDeath.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/Tire/TireSensors.h"

namespace Tolvane2::Tires {

class TireSounds;
class TireVisual;
struct TireSaveData;

/// The player's tire: it ties its parts together, holds the states of a run and raises the events that the rest of the
/// game follows. The composition root calls `Construct`, `Initialize` and `LoadStatLevels`; after that the launcher and
/// the revive service change its state.
class Tire final : public Engine::Component, public Dialogs::IDialogPlayerProvider {
public:
    Engine::Event<Tire&> Died;
    Engine::Event<Tire&, Level::FinishPoint&> Finished;
    Engine::Event<Tire&> Revived;
    Engine::Event<Tire&, bool> IsFrozenChanged;
    Engine::Event<Tire&, bool> InDummyModeChanged;
    Engine::Event<Tire&> RestoredAllValues;
    Engine::Event<Tire&, Engine::Vector3, Engine::Quaternion> Teleported;

    void Construct(Engine::Ref<CameraStuff::ICameraController> cameraController,
                   Engine::Ref<Kestrune::Modules::TimeService::ITimeService> timeService);
    void Initialize();
    void LoadStatLevels(int additionalMoneyLevels, const TireSaveData& data);
    void SaveStats(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem) const;

    /// Ignored when finished, dead or in dummy mode.
    void Die();
    /// Ignored when finished or dead.
    void Finish(Level::FinishPoint& finishPoint);
    /// Alive, unfrozen and launched along its forward axis.
    void Revive();
    /// A frozen tire is moved only by its transform. The event is raised even without a change.
    void SetIsFrozen(bool isFrozen);
    /// A dummy coasts without motor or balance, and cannot die.
    void SetIsInDummyMode(bool inDummyMode);
    /// Starts a new leg.
    void RestoreAllValues();
    void TeleportTo(Engine::Vector3 position, const Engine::Quaternion& rotation);

    bool IsDead() const { return _isDead; }
    bool IsAlive() const { return !_isDead; }
    bool IsFinished() const { return _isFinished; }
    bool IsFrozen() const { return _isFrozen; }
    bool InDummyMode() const { return _inDummyMode; }
    bool IsAliveAndRolling() const { return !_isDead && !_isFrozen && !_isFinished; }
    /// Rolling under the player's hand: what the run's sounds and gauges follow.
    bool IsDriven() const { return IsAliveAndRolling() && !_inDummyMode; }

    Engine::Vector3 Position() const { return _movement->Position(); }
    Engine::Quaternion UnrotatedRotation() const { return _movement->UnrotatedRotation(); }
    /// The speed in m/s from which distance counts as high-speed distance.
    float HighVelocity() const { return _highVelocity; }

    Engine::Ref<TireMovement> Movement() const { return _movement; }
    Engine::Ref<TireVisual> Visual() const { return _visual; }
    Engine::Ref<TireDeath> GetTireDeath() const { return _tireDeath; }
    Engine::Ref<TireCollider> Collider() const { return _collider; }
    Engine::Ref<CollisionDetector> GetCollisionDetector() const { return _collisionDetector; }
    Engine::Ref<Level::Obstacles::ObstaclesDetector> GetObstaclesDetector() const { return _obstaclesDetector; }
    Engine::Ref<Level::Obstacles::CreaturesSlowTimeDetector> CreatureSlowTimeDetector() const {
        return _creatureSlowTimeDetector;
    }
    Engine::Ref<PickUps::PickUpDetector> GetPickUpDetector() const { return _pickUpDetector; }
    Engine::Ref<Level::Environment::EnvironmentDetector> EnvironmentImpactDetector() const {
        return _environmenttImpactDetector;
    }
    Engine::Ref<TireSounds> GetTireSounds() const { return _tireSounds; }
    Engine::Ref<CameraStuff::ICameraController> CameraController() const { return _cameraController; }
    Dialogs::DialogPlayer& GetDialogPlayer() override { return _dialogPlayer.value(); }
    /// Since the scene was loaded.
    const DistanceCalculator& GetDistanceCalculator() const { return _globalDistanceCalculator.value(); }
    /// Since the last launch.
    const DistanceCalculator& LocalDistanceCalculator() const { return _localDistanceCalculator.value(); }

    Engine::Ref<Properties::TireLifeProperty> LifeProperty() const { return _lifeProperty; }
    Engine::Ref<Properties::TireMassProperty> MassProperty() const { return _massProperty; }
    Engine::Ref<Properties::TireIncomeProperty> IncomeProperty() const { return _incomeProperty; }
    /// Life, mass, income.
    std::span<const Engine::Ref<Properties::TireProperty>> AllPropertiesAsSpan() const { return _allProperties; }
    const std::vector<Engine::Ref<Properties::TireProperty>>& AllPropertiesAsList() const { return _allProperties; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    /// Being carried somewhere is not distance travelled.
    void MeasureFromHere();

    Engine::Ref<TireMovement> _movement;
    Engine::Ref<TireVisual> _visual;
    Engine::Ref<TireDeath> _tireDeath;
    Engine::Ref<TireCollider> _collider;
    Engine::Ref<Level::Obstacles::ObstaclesDetector> _obstaclesDetector;
    Engine::Ref<Level::Obstacles::CreaturesSlowTimeDetector> _creatureSlowTimeDetector;
    Engine::Ref<CollisionDetector> _collisionDetector;
    Engine::Ref<PickUps::PickUpDetector> _pickUpDetector;
    Engine::Ref<Level::Environment::EnvironmentDetector> _environmenttImpactDetector;
    Engine::Ref<Properties::TireLifeProperty> _lifeProperty;
    Engine::Ref<Properties::TireMassProperty> _massProperty;
    Engine::Ref<Properties::TireIncomeProperty> _incomeProperty;
    float _highVelocity = 18;
    Engine::Ref<TireSounds> _tireSounds;

    std::optional<DistanceCalculator> _globalDistanceCalculator;
    std::optional<DistanceCalculator> _localDistanceCalculator;
    Engine::Ref<CameraStuff::ICameraController> _cameraController;
    bool _isDead = false;
    bool _isFinished = false;
    bool _isFrozen = false;
    bool _inDummyMode = false;
    std::vector<Engine::Ref<Properties::TireProperty>> _allProperties;
    std::optional<Dialogs::DialogPlayer> _dialogPlayer;
};

}
