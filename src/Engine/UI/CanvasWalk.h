#pragma once

#include "Engine/UI/Canvas.h"

/// The two walks through the tree of a canvas. Both leave out the canvases within that have their own sorting order.
namespace Engine {

class Camera;
class TriangleBatches;

/// `camera` is the one that looks at a world canvas, and null for a screen canvas.
void PaintCanvas(const Canvas& canvas, TriangleBatches& batches, const Camera* camera);

/// See `UiSystem::HitAt`.
RectTransform* HitCanvas(const Canvas& canvas, Vector2 screenPoint);

}
