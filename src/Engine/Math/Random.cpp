/*
 * A 64-bit counter advances by a fixed odd step and is scrambled into each output; all other draws
 * are built on `Next`, so adding or removing one shifts every later result.
 */
#include "Engine/Math/Random.h"

namespace Engine {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / ((1 << 24) - 1); }

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The span is taken in 64 bits, since int would overflow for the widest bounds.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vector3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    // A uniform height spreads points evenly over the sphere's area.
    const float radius = std::sqrt(std::max(1 - height * height, 0.0f));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion RandomGenerator::Rotation() {
    const Quaternion heading = LookRotation(OnUnitSphere());
    return heading * AngleAxis(Range(0.0f, 360.0f), FORWARD);
}

RandomGenerator& Random::Shared() {
    static RandomGenerator generator;
    return generator;
}

}
