#pragma once

#include "Engine/Data/Assets.h"

/// The tuning of the three upgrades. The remote configuration overwrites it by the names of the fields.
namespace Tolvane2::Tires::Properties {

/// What an upgrade costs, in coins.
class PropertyDataBase : public Engine::DataAsset {
public:
    int BasePrice() const { return _basePrice; }
    int AddToPricePerLevel() const { return _addToPricePerLevel; }

    void Describe(Engine::Fields& field) override;

protected:
    PropertyDataBase() = default;

private:
    int _basePrice = 10;
    int _addToPricePerLevel = 10;
};

/// Seconds of full motor, and of its fading out after that.
class TireLifeData final : public PropertyDataBase {
public:
    float InitialLifeTime() const { return _initialLifeTime; }
    float DecoyLifeTime() const { return _decoyLifeTime; }
    float AddToLifePerLevel() const { return _addToLifePerLevel; }

    void Describe(Engine::Fields& field) override;

private:
    float _initialLifeTime = 300;
    float _decoyLifeTime = 10;
    float _addToLifePerLevel = 5;
};

/// The shares of an obstacle's cost in life and in speed that the tire pays.
class TireMassData final : public PropertyDataBase {
public:
    float DamageLifeMultiplier() const { return _damageLifeMultiplier; }
    float ObstacleSlowMultiplier() const { return _obstacleSlowMultiplier; }
    float DecreasePerLevel() const { return _decreasePerLevel; }

    void Describe(Engine::Fields& field) override;

private:
    float _damageLifeMultiplier = 1;
    float _obstacleSlowMultiplier = 1;
    float _decreasePerLevel = 0.01f;
};

/// Each division is the metres that earn one coin.
class TireIncomeData final : public PropertyDataBase {
public:
    float DistanceToMoneyDivision() const { return _distanceToMoneyDivision; }
    float AirDistanceToMoneyDivision() const { return _airDistanceToMoneyDivision; }
    float DriftingToMoneyDivision() const { return _driftingToMoneyDivision; }
    float HighSpeedToMoneyDivision() const { return _highSpeedToMoneyDivision; }
    float FinishedToMoneyDivision() const { return _finishedToMoneyDivision; }
    float StartMoneyMultiplier() const { return _startMoneyMultiplier; }
    float AddToMoneyMultiplierPerLevel() const { return _addToMoneyMultiplierPerLevel; }

    void Describe(Engine::Fields& field) override;

private:
    float _distanceToMoneyDivision = 10;
    float _airDistanceToMoneyDivision = 5;
    float _driftingToMoneyDivision = 10;
    float _highSpeedToMoneyDivision = 10;
    float _finishedToMoneyDivision = 20;
    float _startMoneyMultiplier = 1;
    float _addToMoneyMultiplierPerLevel = 0.1f;
};

}
