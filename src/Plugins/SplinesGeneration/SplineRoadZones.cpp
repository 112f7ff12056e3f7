/*
 * Computes how a road's width and centre line vary. `RoadNoise` gives an offset for a place along
 * the spline, and the two zone components weaken their effect with distance from their own centre.
 * `SplineRoad` multiplies the width factors and adds up the offsets.
 */
#include "Plugins/SplinesGeneration/SplineRoadZones.h"

#include "Engine/Engine.h"

using namespace Engine;

namespace Tolvane2::SplinesGeneration {
namespace {

/// 1 at the zone's centre, 0 from its border on.
float Influence(const Transform& zone, Vector3 position) {
    // Measuring in the zone's own space lets its transform's scale and rotation shape the zone.
    // Halfway to the border the result is 0.5.
    return Clamp01(1 - glm::length(zone.InverseTransformPoint(position)));
}

}

float RoadNoise::Wave::At(float t) const {
    // Noise from 0 to 1 becomes a swing to either side: 0.75 with a power of 2 gives 1 m. The seed
    // moves the starting point along the noise.
    return isEnabled ? power * (PerlinNoise(t * scale + static_cast<float>(seed)) - 0.5f) * 2 : 0;
}

Vector2 RoadNoise::At(float t) const {
    // The offset counts only while vertical noise is enabled.
    return {_horizontal.At(t), _vertical.isEnabled ? _verticalOffset + _vertical.At(t) : 0};
}

void RoadNoise::Describe(Fields& field) {
    field("_enableHorizontalNoise", _horizontal.isEnabled);
    field("_horizontalNoiseSeed", _horizontal.seed);
    field("_horizontalNoisePower", _horizontal.power);
    field("_horizontalNoiseScale", _horizontal.scale);
    field("_enableVerticalNoise", _vertical.isEnabled);
    field("_verticalNoiseSeed", _vertical.seed);
    field("_verticalNoisePower", _vertical.power);
    field("_verticalNoiseScale", _vertical.scale);
    field("_verticalOffset", _verticalOffset);
}

void SplineRoadWidthMultiplier::Describe(Fields& field) { field("_widthMultiplier", _widthMultiplier); }

float SplineRoadWidthMultiplier::GetMultiplier(Vector3 position) const {
    // A multiplier of 2 gives 1.5 halfway out, and exactly 1 from the border on.
    return Lerp(1.0f, _widthMultiplier, Influence(GetTransform(), position));
}

Vector2 SplineRoadNoiseModifier::GetMultipliers(Vector3 position, float t) const {
    return _noise.At(t) * Influence(GetTransform(), position);
}

}
