/*
 * Reads the layer rules of an asset into one mask of ignored layers per layer.
 */
#include "Engine/Physics/CollisionMatrix.h"

namespace Engine {

void ReadValue(CollisionMatrix& matrix, const Json& json) {
    if (!json.IsArray()) throw DataError("expected a list of layers with those that they ignore");
    for (const Json& rule : json.Items()) {
        const int layer = LayerNamed(rule["layer"].AsText());
        LayerMask ignored;
        ReadValue(ignored, rule["ignores"]);
        // Rules for the same layer add up. A layer outside 0 to 31 throws here, before it is used
        // as a shift.
        matrix._ignored.at(static_cast<std::size_t>(layer)).bits |= ignored.bits;
        // If layer 3 ignores 5, this sets bit 3 in the mask of layer 5.
        for (std::size_t other = 0; other < matrix._ignored.size(); ++other)
            if (ignored.Contains(static_cast<int>(other))) matrix._ignored[other].bits |= 1u << layer;
    }
}

}
