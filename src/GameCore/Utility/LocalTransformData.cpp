/*
 * Converts an authored pose into world space through its parent, one component at a time.
 */
#include "GameCore/Utility/LocalTransformData.h"

#include "Engine/Data/Fields.h"
#include "GameCore/Utility/MathUtility.h"

namespace Tolvane2::Helpers {

using namespace Engine;

Vector3 LocalTransformData::ToWorldPosition(const Transform& parent) const { return parent.TransformPoint(Position); }

Quaternion LocalTransformData::ToWorldRotation(const Transform& parent) const {
    return Utilities::MathUtility::LocalToWorldRotation(Rotation, parent);
}

LocalTransformData LocalTransformData::ToWorldData(const Transform& parent) const {
    // Scales multiply per axis: a scale of 2 under a parent scaled by 3 gives 6.
    return {ToWorldPosition(parent), ToWorldRotation(parent), Scale * parent.WorldScale()};
}

void LocalTransformData::Describe(Fields& field) {
    field("Position", Position);
    field("Rotation", Rotation);
    field("Scale", Scale);
}

}
