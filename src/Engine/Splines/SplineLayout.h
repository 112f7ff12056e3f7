#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class SplineContainer;

/// Bends the places of its children along the nearest spline at or above it. They are authored as if that ran straight
/// ahead: X is metres to its right, Y above it and Z along it. A child with a layout of its own is a pattern whose
/// children are bent too; any other child moves as a whole.
class SplineLayout final : public EngineComponent {
public:
    /// Happens at the start, unless it was called before. Only the first call counts.
    void Apply();

private:
    void Describe(Fields& field) override;
    void OnStart() override { Apply(); }
    void Bend(const SplineContainer& container, Vector3 origin, const Quaternion& turn);
    void Place(Transform& child, const SplineContainer& container, Vector3 place, const Quaternion& turn) const;

    // The fields, named without the underscore.
    LayerMask _ground;           // Y counts from these layers, where there is one of them
    bool _alignToSlope = false;  // otherwise upright

    bool _isApplied = false;
};

}
