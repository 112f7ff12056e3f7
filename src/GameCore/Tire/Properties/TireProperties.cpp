/*
 * Turns upgrade levels into the life time, the obstacle multipliers and the money multiplier that
 * the tire's services read. SetLevel stores the levels, lets the subclass's ApplyLevel work out
 * its totals again, and then tells the listeners. ApplyLevel starts from the data asset and not
 * from the last total, so calling it again does not add up.
 */
#include "GameCore/Tire/Properties/TireProperties.h"

#include "Engine/Engine.h"
#include "GameCore/Tire/TireSensors.h"

using namespace Engine;

namespace Tolvane2::Tires::Properties {

// Only bought levels count. At a base of 10 and 10 more per level, level 3 costs 10 + 3 * 10 = 40.
int TireProperty::Price() const {
    const PropertyDataBase& data = *PropertyData();
    return SaturatingAdd(data.BasePrice(), SaturatingMultiply(_level, data.AddToPricePerLevel()));
}

void TireProperty::SetLevel(int level, int additionalLevels) {
    const int oldLevel = std::exchange(_level, level);
    _additionalLevel = additionalLevels;
    // Comes before the event, so that a listener reads the new totals.
    ApplyLevel(level, additionalLevels);
    LevelChanged.Raise(*this, oldLevel, level);
}

void TireLifeProperty::Initialize() {
    _totalLifeMultiplier = DEFAULT_MULTIPLIER;
    ApplyLevel(0, 0);
}

float TireLifeProperty::InitialLifeTimeMultiplied() const {
    return _lifeData->InitialLifeTime() * _totalLifeMultiplier + _lifeData->DecoyLifeTime();
}

float TireLifeProperty::CalculateMotorVelocityBasedOnTime(float totalPassedTime, float fullMotorVelocity) const {
    // With 300 s of life and 10 s of decoy, 305 s passed is 5 s over, which gives half the
    // velocity.
    const float overtime = totalPassedTime - TotalLifeTimeWithoutDecoy();
    return overtime < 0 ? fullMotorVelocity : Lerp(fullMotorVelocity, 0.0f, overtime / _lifeData->DecoyLifeTime());
}

void TireLifeProperty::ApplyLevel(int level, int additionalLevels) {
    // Granted levels may be negative: 2 bought and -5 granted count as 0, so life does not drop
    // below its initial value.
    const auto levels = static_cast<float>(std::max(0, SaturatingAdd(level, additionalLevels)));
    _totalLifeTime = _lifeData->InitialLifeTime() + _lifeData->AddToLifePerLevel() * levels;
}

// Granted levels do not count here. At 0.01 per level, level 30 turns a multiplier of 1 into 0.7,
// and from level 100 on it stays at 0.
void TireMassProperty::ApplyLevel(int level, int /*additionalLevels*/) {
    const float decrease = _massData->DecreasePerLevel() * static_cast<float>(level);
    _totalDamageMultiplier = std::max(0.0f, _massData->DamageLifeMultiplier() - decrease);
    _totalSlowMultiplier = std::max(0.0f, _massData->ObstacleSlowMultiplier() - decrease);
}

// Distances of 100 m travelled and 20 m in the air, at 10 and 5 metres a coin, give 10 + 4. A
// finish at 20 adds 120 / 20 = 6, and 5 obstacle coins make 25; a multiplier of 1.2 pays 30.
int TireIncomeProperty::CalculateTotalMoney(bool isFinished, int additionalIncome,
                                            const DistanceCalculator& distances) const {
    int sum = additionalIncome;
    const auto add = [&sum](float metres, float division) { sum = SaturatingAdd(sum, RoundToInt(metres / division)); };
    add(distances.TraveledDistance(), _incomeData->DistanceToMoneyDivision());
    add(distances.AirTraveledDistance(), _incomeData->AirDistanceToMoneyDivision());
    add(distances.DriftTraveledDistance(), _incomeData->DriftingToMoneyDivision());
    add(distances.HighSpeedTraveledDistance(), _incomeData->HighSpeedToMoneyDivision());
    if (isFinished)
        add(distances.AirTraveledDistance() + distances.TraveledDistance(), _incomeData->FinishedToMoneyDivision());
    return RoundToInt(_totalMoneyMultiplier * static_cast<float>(sum));
}

void TireIncomeProperty::ApplyLevel(int level, int additionalLevels) {
    const auto levels = static_cast<float>(SaturatingAdd(level, additionalLevels));
    _totalMoneyMultiplier = _incomeData->StartMoneyMultiplier() + _incomeData->AddToMoneyMultiplierPerLevel() * levels;
}

}
