/*
 * Reads colour gradients from assets and draws a particle's birth colour. `ReadValue` fills the
 * keys in list order, `Evaluate` walks them in that order, and `Pick` chooses by `mode` between a
 * fixed colour, a random mix and a gradient at the system's progress.
 */
#include "Engine/Particles/ParticleColor.h"

#include "Engine/Data/Fields.h"
#include "Engine/Math/Random.h"

namespace Engine {

// Keys must be in ascending time, as the first one later than `time` ends the search. With keys at
// 0, 0.7 and 1, a time of 0.85 mixes the last two half and half.
Color Gradient::Evaluate(float time) const {
    for (std::size_t i = 1; i < _count; ++i) {
        const Key& from = _keys[i - 1];
        const Key& to = _keys[i];
        if (time < to.time) return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
    }
    return _count == 0 ? WHITE : _keys[_count - 1].color;
}

Color Gradient::PickKey(RandomGenerator& random) const {
    return _keys[random.Range(0, static_cast<int>(_count))].color;
}

void ReadValue(Gradient& gradient, const Json& json) {
    const Json::Array& items = json.Items();
    if (items.empty() || items.size() > Gradient::MAX_KEYS) Detail::ThrowExpected("a list of one to eight colours");

    gradient = {};
    for (const Json& item : items) {
        Gradient::Key& key = gradient._keys[gradient._count];
        if (item.Items().size() == 2) {
            ReadValue(key.time, item.Items()[0]);
            ReadValue(key.color, item.Items()[1]);
        } else {
            // Three plain colours land at 0, 0.5 and 1. The time of a lone colour is never read,
            // since `Evaluate` compares only from the second key on.
            key.time = InverseLerp(0, static_cast<float>(items.size() - 1), static_cast<float>(gradient._count));
            ReadValue(key.color, item);
        }
        ++gradient._count;
    }
}

Color ParticleColor::Pick(float progress, RandomGenerator& random) const {
    switch (mode) {
        case ParticleColorMode::Color: break;
        case ParticleColorMode::Gradient: return gradient.Evaluate(progress);
        case ParticleColorMode::TwoColors: return Lerp(colorMin, colorMax, random.Value());
        case ParticleColorMode::TwoGradients:
            return Lerp(gradientMin.Evaluate(progress), gradient.Evaluate(progress), random.Value());
        case ParticleColorMode::RandomColor: return gradient.PickKey(random);
    }
    return color;
}

void ParticleColor::Describe(Fields& field) {
    field("mode", mode);
    field("color", color);
    field("colorMin", colorMin);
    field("colorMax", colorMax);
    field("gradient", gradient);
    field("gradientMin", gradientMin);
}

}
