#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Tolvane2::SplinesGeneration {

/// Smooth wandering of a road's centre line over its parameter t.
class RoadNoise {
public:
    /// Metres sideways (x) and up (y).
    Engine::Vector2 At(float t) const;
    void Describe(Engine::Fields& field);

private:
    struct Wave {
        bool isEnabled = false;
        int seed = 0;
        float power = 1;    // metres either way
        float scale = 100;  // swings over the whole spline

        float At(float t) const;
    };

    Wave _horizontal{.seed = 1024, .power = 2};
    Wave _vertical;
    float _verticalOffset = 0;
};

// The zones lie under a road's object. Each fills the unit sphere of its own space, and fades from its centre outwards.

/// Widens or narrows the road.
class SplineRoadWidthMultiplier final : public Engine::Component {
public:
    float GetMultiplier(Engine::Vector3 position) const;

private:
    void Describe(Engine::Fields& field) override;

    float _widthMultiplier = 2;
};

/// Adds noise of its own to the road.
class SplineRoadNoiseModifier final : public Engine::Component {
public:
    /// Metres sideways (x) and up (y).
    Engine::Vector2 GetMultipliers(Engine::Vector3 position, float t) const;

private:
    void Describe(Engine::Fields& field) override { _noise.Describe(field); }

    RoadNoise _noise;
};

}
