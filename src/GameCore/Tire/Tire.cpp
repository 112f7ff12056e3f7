/*
 * Holds the tire's state in four flags and passes each change on to the parts it affects.
 * Construct hands out the references and creates the distance calculators, so it has to run before
 * Initialize, which starts measuring with them. Methods that change a state update the flag and
 * the parts first and raise their event last, so listeners find the new state in place. Each frame
 * a rolling tire adds to its distances and then lets TireDeath judge it, which may call back into
 * Die; the physics step pushes a dead tire over.
 */
#include "GameCore/Tire/Tire.h"

#include "Engine/Engine.h"
#include "GameCore/Level/Environment/EnvironmentDetector.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/PickUps/PickUpDetector.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/TireSaveData.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

using namespace Engine;
namespace SaveDataIds = Kestrune::Modules::SaveLoadSystem::SaveDataIds;

namespace Tolvane2::Tires {

void Tire::Construct(Ref<CameraStuff::ICameraController> cameraController,
                     Ref<Kestrune::Modules::TimeService::ITimeService> timeService) {
    _allProperties = {_lifeProperty, _massProperty, _incomeProperty};
    _cameraController = cameraController;
    _movement->Construct(cameraController, this);
    _obstaclesDetector->Construct(this);
    _collisionDetector->Construct(this);
    _tireDeath->Construct(this);
    _tireSounds->Construct(this);
    _creatureSlowTimeDetector->Construct(timeService, _obstaclesDetector);
    _globalDistanceCalculator.emplace(this);
    _localDistanceCalculator.emplace(this);
}

void Tire::Initialize() {
    GetTransform().SetParent(nullptr);
    _dialogPlayer.emplace(GetTransform(), Vector3(0), 1.0f);
    _creatureSlowTimeDetector->Initialize();
    _movement->Initialize();
    // Needs the calculators made in Construct: value() throws on an empty optional.
    MeasureFromHere();
    _lifeProperty->Initialize();
    _massProperty->Initialize();
    _incomeProperty->Initialize();
    _tireDeath->Initialize();
    _tireSounds->Initialize();
}

// Extra life levels come from the saved data, extra income levels from the caller, and mass gets
// none.
void Tire::LoadStatLevels(int additionalMoneyLevels, const TireSaveData& data) {
    _lifeProperty->SetLevel(data.LifeLevel, data.AdditionalLifeLevels);
    _massProperty->SetLevel(data.MassLevel, 0);
    _incomeProperty->SetLevel(data.MoneyLevel, additionalMoneyLevels);
}

void Tire::SaveStats(Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem) const {
    TireSaveData& data = *saveLoadSystem->GetData<TireSaveData>(SaveDataIds::TIRE_DATA);
    // Three fields are overwritten in place, so AdditionalLifeLevels is left as it was.
    data.LifeLevel = _lifeProperty->Level();
    data.MassLevel = _massProperty->Level();
    data.MoneyLevel = _incomeProperty->Level();
    saveLoadSystem->Save<TireSaveData>(SaveDataIds::TIRE_DATA);
}

void Tire::Die() {
    // Testing _isDead here means Died is raised once per death, however often Die is called.
    if (_isFinished || _isDead || _inDummyMode) return;
    _isDead = true;
    _collider->SetCanTopple(true);
    _visual->PlayDeathAnimation();
    Died.Raise(*this);
}

void Tire::Finish(Level::FinishPoint& finishPoint) {
    // Unlike Die, this does not test for dummy mode, so a dummy can finish. Revive does not clear
    // _isFinished: a finished tire stays finished.
    if (_isFinished || _isDead) return;
    _isFinished = true;
    Finished.Raise(*this, finishPoint);
}

void Tire::Revive() {
    _isDead = false;
    _collider->SetCanTopple(false);
    _visual->PlayDefaultAnimation();
    _tireDeath->ResetTimer();
    _movement->SetInput(Vector2(0), false);
    // The body has to stop being kinematic before Launch gives it a velocity.
    SetIsFrozen(false);
    _movement->Launch();
    Revived.Raise(*this);
}

void Tire::SetIsFrozen(bool isFrozen) {
    _isFrozen = isFrozen;
    _movement->RigidBody()->SetIsKinematic(isFrozen);
    // Measuring restarts both on freezing and on release, because OnUpdate skips the distances in
    // between.
    MeasureFromHere();
    IsFrozenChanged.Raise(*this, isFrozen);
}

void Tire::SetIsInDummyMode(bool inDummyMode) {
    if (_inDummyMode == inDummyMode) return;
    // The death timer stands still in dummy mode, so slow time gathered before it would otherwise
    // still count afterwards.
    _tireDeath->ResetTimer();
    _inDummyMode = inDummyMode;
    // Leaving dummy mode switches all three on, whatever they were set to before it.
    _movement->SetEnableAutoAcceleration(!inDummyMode);
    _movement->SetEnableStabilization(!inDummyMode);
    _movement->SetEnableFacingCameraStabilization(!inDummyMode);
    InDummyModeChanged.Raise(*this, inDummyMode);
}

void Tire::RestoreAllValues() {
    _localDistanceCalculator.value().ClearTraveledDistance();
    RestoredAllValues.Raise(*this);
}

void Tire::TeleportTo(Vector3 position, const Quaternion& rotation) {
    _movement->TeleportTo(position, rotation);
    MeasureFromHere();
    Teleported.Raise(*this, position, rotation);
}

void Tire::Describe(Fields& field) {
    field("_movement", _movement);
    field("_visual", _visual);
    field("_tireDeath", _tireDeath);
    field("_collider", _collider);
    field("_obstaclesDetector", _obstaclesDetector);
    field("_creatureSlowTimeDetector", _creatureSlowTimeDetector);
    field("_collisionDetector", _collisionDetector);
    field("_pickUpDetector", _pickUpDetector);
    field("_environmenttImpactDetector", _environmenttImpactDetector);
    field("_lifeProperty", _lifeProperty);
    field("_massProperty", _massProperty);
    field("_incomeProperty", _incomeProperty);
    field("_highVelocity", _highVelocity);
    field("_tireSounds", _tireSounds);
}

void Tire::OnUpdate() {
    if (!IsAliveAndRolling()) return;
    _localDistanceCalculator.value().UpdateDistance();
    _globalDistanceCalculator.value().UpdateDistance();
    // This comes last because it may kill the tire; the frame's distance is counted by then. A
    // dummy still gathers distance.
    if (!_inDummyMode) _tireDeath->UpdateDeathTimer(Time::DeltaTime());
}

void Tire::OnPhysicsStep() {
    if (_isDead && !_isFrozen) _tireDeath->UpdateDeathPush(Time::DeltaTime());
}

void Tire::MeasureFromHere() {
    _globalDistanceCalculator.value().Initialize();
    _localDistanceCalculator.value().Initialize();
}

}
