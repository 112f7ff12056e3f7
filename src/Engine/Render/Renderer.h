#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class DrawList;

/// A component that shows something in the world while it is enabled. Renderers are asked by their sorting order, and
/// within one order from far to near, which is how their transparent triangles overlap.
class Renderer : public EngineComponent {
public:
    /// Called for each camera that sees the object's layer, and never when drawing is off: change no game state here.
    virtual void Draw(DrawList& list) = 0;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    // Overrides call these too.
    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    int _sortingOrder = 0;
    std::size_t _indexInGraphics = 0;
};

}
