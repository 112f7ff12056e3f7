/*
 * Names the tuning fields of the upgrades, so that they can be reached by name. The upgrade
 * classes first call the base version, which adds the two price fields they share.
 */
#include "GameCore/Tire/Properties/PropertyData.h"

using namespace Engine;

namespace Tolvane2::Tires::Properties {

// An override that leaves this call out loses its prices from the description.
void PropertyDataBase::Describe(Fields& field) {
    field("_basePrice", _basePrice);
    field("_addToPricePerLevel", _addToPricePerLevel);
}

void TireLifeData::Describe(Fields& field) {
    PropertyDataBase::Describe(field);
    field("_initialLifeTime", _initialLifeTime);
    field("_decoyLifeTime", _decoyLifeTime);
    field("_addToLifePerLevel", _addToLifePerLevel);
}

void TireMassData::Describe(Fields& field) {
    PropertyDataBase::Describe(field);
    field("_damageLifeMultiplier", _damageLifeMultiplier);
    field("_obstacleSlowMultiplier", _obstacleSlowMultiplier);
    field("_decreasePerLevel", _decreasePerLevel);
}

void TireIncomeData::Describe(Fields& field) {
    PropertyDataBase::Describe(field);
    // These divide metres, so they must not be 0, and a smaller one pays more: 50 m earn 5 coins
    // at 10, but 10 coins at 5.
    field("_distanceToMoneyDivision", _distanceToMoneyDivision);
    field("_airDistanceToMoneyDivision", _airDistanceToMoneyDivision);
    field("_driftingToMoneyDivision", _driftingToMoneyDivision);
    field("_highSpeedToMoneyDivision", _highSpeedToMoneyDivision);
    field("_finishedToMoneyDivision", _finishedToMoneyDivision);
    field("_startMoneyMultiplier", _startMoneyMultiplier);
    field("_addToMoneyMultiplierPerLevel", _addToMoneyMultiplierPerLevel);
}

}
