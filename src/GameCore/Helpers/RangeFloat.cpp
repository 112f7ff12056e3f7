/*
 * Draws a random value between the two bounds and names both as fields for authored data.
 */
#include "GameCore/Helpers/RangeFloat.h"

#include "Engine/Data/Fields.h"
#include "Engine/Math/Random.h"

namespace Tolvane2::Helpers {

float RangeFloat::RandomValue() const { return Engine::Random::Range(Min, Max); }

void RangeFloat::Describe(Engine::Fields& field) {
    field("Min", Min);
    field("Max", Max);
}

}
