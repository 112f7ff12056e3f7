#pragma once

#include <cstdint>

#include "Engine/Math/Math.h"

namespace Engine {

/// A small random generator whose numbers are the same on every platform. Make one of your own only for what has to
/// look the same in every run, such as scattered scenery; all else draws from `Random`.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// 0 to 1.
    float Value();
    /// Between the bounds, in either order.
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// From `min` up to, but without, `maxExclusive`; `min` when there is nothing between them.
    int Range(int min, int maxExclusive);
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t _state;
};

/// The world's one generator: the same seed and the same input give the same run.
namespace Random {

RandomGenerator& Shared();
inline void Seed(std::uint64_t seed) { Shared() = RandomGenerator(seed); }
inline float Value() { return Shared().Value(); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }

}

}
