#pragma once

#include <array>

#include "Engine/Math/Math.h"

namespace Engine {

class Fields;
class Json;
class RandomGenerator;

/// Colours over 0 to 1, white without keys. In assets: `[[0, "#FFFFFF"], [0.7, "#FF9F14"], [1, "#FF9F1400"]]`, or just
/// the colours when they are evenly spaced.
class Gradient {
public:
    static constexpr std::size_t MAX_KEYS = 8;

    Color Evaluate(float time) const;
    /// The colour of one of the keys, unmixed.
    Color PickKey(RandomGenerator& random) const;

    friend void ReadValue(Gradient& gradient, const Json& json);

private:
    struct Key {
        float time = 0;
        Color color{};
    };

    std::array<Key, MAX_KEYS> _keys{};
    std::size_t _count = 0;
};

enum class ParticleColorMode {
    Color,         // `color`
    Gradient,      // `gradient`, over the system's duration
    TwoColors,     // anything between `colorMin` and `colorMax`
    TwoGradients,  // anything between `gradientMin` and `gradient`, over the system's duration
    RandomColor,   // one of the keys of `gradient`
};

/// The colour that particles are born with.
struct ParticleColor {
    ParticleColorMode mode = ParticleColorMode::Color;
    Color color{};
    Color colorMin{};
    Color colorMax{};
    Gradient gradient{};
    Gradient gradientMin{};

    /// `progress` is how much of its duration the system has played, 0 to 1.
    Color Pick(float progress, RandomGenerator& random) const;
    void Describe(Fields& field);
};

}
