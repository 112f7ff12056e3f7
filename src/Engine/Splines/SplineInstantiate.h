#pragma once

#include <optional>
#include <vector>

#include "Engine/Math/Random.h"
#include "Engine/Render/PropsRenderer.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class SplineContainer;
struct SplineSample;

/// Keeps scattered things away from its object: those of every `SplineInstantiate` that "avoidsClearings" under the
/// same outermost spline container. Field: "radius", in metres.
class SplineClearing final : public EngineComponent {
public:
    bool Contains(Vector3 position) const;

private:
    void Describe(Fields& field) override;

    float _radius = 10;
};

/// Places things along a spline, the same way in every run: when it starts, unless `Regenerate` was called before.
/// They go under a child of its own, and move with it.
///
///     "SplineInstantiate": {"spacing": 9, "jitter": 0.8, "side": [9, 25], "mirrored": true, "yaw": [0, 360],
///         "ground": ["Environment"], "items": [{"mesh": "Models/Trees.glb#Oak", "weight": 3},
///                                              {"prefab": "Prefabs/Crate.json"}]}
class SplineInstantiate final : public EngineComponent {
public:
    /// A prefab to copy, or the fields of a `PropKind`: plain scenery, which needs no objects.
    struct Item {
        Ref<SceneObject> prefab;
        PropKind prop;
        float weight = 1;  // its share of the places
        float scale = 1;

        void Describe(Fields& field);
    };

    /// Replaces all that it has placed.
    void Regenerate();

private:
    struct Spot {
        Vector3 position;
        Quaternion rotation;
        float scale;
    };

    void Describe(Fields& field) override;
    void OnStart() override;

    Transform& ReplaceHolder();
    std::vector<Ref<SplineClearing>> Clearings() const;
    std::vector<Spot> Spots(const SplineContainer& container, RandomGenerator& random) const;
    std::vector<float> Stations(float splineLength, RandomGenerator& random) const;
    std::optional<Spot> SpotBeside(const SplineSample& sample, bool isMirrored, RandomGenerator& random) const;
    std::size_t PickItem(RandomGenerator& random) const;

    // The fields, named without the underscore. Each pair is a range from which every place draws.
    Ref<SplineContainer> _container;  // without one, the nearest at or above this object
    int _splineIndex = 0;
    bool _everySpline = false;  // in place of the index
    std::vector<Item> _items;
    float _spacing = 10;   // metres
    int _count = 0;        // above 0: this many on each side, in place of the spacing
    Vector2 _range{0, 1};  // of t; it is cut into equal stretches, with a place in the middle of each
    float _jitter = 0;     // 0 to 1: how much of its stretch a place may stray over
    Vector2 _side{0};      // metres to the right
    Vector2 _up{0};        // metres above the spline, or the ground
    Vector2 _yaw{0};       // degrees from the spline's heading
    Vector2 _scale{1};
    int _seed = 0;
    bool _mirrored = false;      // as many again on the other side, with the opposite yaw
    LayerMask _ground;           // places drop onto these layers, and are left out where there is none of them
    bool _alignToSlope = false;  // otherwise upright
    bool _sideAlongX = false;    // this object's X, not square to the spline: far places then do not crowd in bends
    bool _avoidsClearings = false;

    Ref<SceneObject> _placed;
};

}
