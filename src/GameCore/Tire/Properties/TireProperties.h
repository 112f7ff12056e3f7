#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Tire/Properties/PropertyData.h"

namespace Tolvane2::Tires::Properties {

/// One of the tire's upgrades. `Level` is what the player has bought; `AdditionalLevel` is granted or taken by the
/// game, unseen and free.
class TireProperty : public Engine::Component {
public:
    /// With the old and the new level.
    Engine::Event<TireProperty&, int, int> LevelChanged;

    int Level() const { return _level; }
    int AdditionalLevel() const { return _additionalLevel; }
    /// Coins for the next level.
    int Price() const;
    void SetLevel(int level, int additionalLevels);

    virtual Engine::Ref<PropertyDataBase> PropertyData() const = 0;

private:
    virtual void ApplyLevel(int level, int additionalLevels) = 0;

    int _level = 0;
    int _additionalLevel = 0;
};

/// How many seconds a run lasts: the life time at full motor, then the decoy time in which the motor fades out.
class TireLifeProperty final : public TireProperty {
public:
    static constexpr float DEFAULT_MULTIPLIER = 1;

    void Initialize();
    Engine::Ref<PropertyDataBase> PropertyData() const override { return _lifeData; }
    Engine::Ref<TireLifeData> LifeData() const { return _lifeData; }

    float TotalLifeMultiplier() const { return _totalLifeMultiplier; }
    void SetTotalLifeMultiplier(float multiplier) { _totalLifeMultiplier = multiplier; }
    float TotalLifeTimeWithoutDecoy() const { return _totalLifeTime * _totalLifeMultiplier; }
    float TotalLifeTime() const { return TotalLifeTimeWithoutDecoy() + _lifeData->DecoyLifeTime(); }
    float InitialLifeTimeMultiplied() const;
    float CalculateMotorVelocityBasedOnTime(float totalPassedTime, float fullMotorVelocity) const;

private:
    void Describe(Engine::Fields& field) override { field("_lifeData", _lifeData); }
    void ApplyLevel(int level, int additionalLevels) override;

    Engine::Ref<TireLifeData> _lifeData;
    float _totalLifeMultiplier = DEFAULT_MULTIPLIER;
    float _totalLifeTime = 0;
};

/// A heavier tire loses less life and speed to obstacles.
class TireMassProperty final : public TireProperty {
public:
    void Initialize() { ApplyLevel(0, 0); }
    Engine::Ref<PropertyDataBase> PropertyData() const override { return _massData; }
    Engine::Ref<TireMassData> MassData() const { return _massData; }

    float DamageLifeMultiplier() const { return _totalDamageMultiplier; }
    float ObstacleSlowMultiplier() const { return _totalSlowMultiplier; }

private:
    void Describe(Engine::Fields& field) override { field("_massData", _massData); }
    void ApplyLevel(int level, int additionalLevels) override;

    Engine::Ref<TireMassData> _massData;
    float _totalDamageMultiplier = 1;
    float _totalSlowMultiplier = 1;
};

/// Turns a leg's distances into coins.
class TireIncomeProperty final : public TireProperty {
public:
    void Initialize() { ApplyLevel(0, 0); }
    Engine::Ref<PropertyDataBase> PropertyData() const override { return _incomeData; }
    Engine::Ref<TireIncomeData> IncomeData() const { return _incomeData; }

    float TotalMoneyMultiplier() const { return _totalMoneyMultiplier; }
    /// Each kind of distance is rounded by itself; `additionalIncome` is multiplied along with them.
    int CalculateTotalMoney(bool isFinished, int additionalIncome, const DistanceCalculator& distances) const;

private:
    void Describe(Engine::Fields& field) override { field("_incomeData", _incomeData); }
    void ApplyLevel(int level, int additionalLevels) override;

    Engine::Ref<TireIncomeData> _incomeData;
    float _totalMoneyMultiplier = 1;
};

}
