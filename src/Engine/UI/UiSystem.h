#pragma once

#include <vector>

#include "Engine/Core/World.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class DrawList;
class TriangleBatches;
struct Touch;

/// Runs the canvases: hands out the frame's presses before the components update, lays out after them, and paints when
/// the frame is drawn.
class UiSystem final : public System {
public:
    /// A button that asks for a sound was clicked.
    Event<> ClickSoundRequested;

    UiSystem();

    /// The object that a press at this pixel would go to: one with pointer handlers, or a graphic that only blocks.
    /// Null when the press would pass through the UI.
    Ref<RectTransform> HitAt(Vector2 screenPoint);
    /// The middle of the rectangle is on the screen, and a press there would go to it.
    bool IsReachable(const RectTransform& rectangle);
    /// An invisible button without an object: whether a press that began in these pixels ended in them in this frame.
    /// It neither blocks nor is blocked.
    bool ImmediateButton(Rect screenRect) const;

    void Add(Canvas& canvas);
    void Add(LayoutGroup& group);

private:
    struct Press {
        PointerEvent event;
        Ref<RectTransform> target;
        bool isReleased = false;
        bool isOver = false;
    };
    struct SortedCanvas {
        int order;
        float nearness;
        std::size_t age;
        Canvas* canvas;
    };

    void OnInput() override;
    void OnLayout() override;
    void Follow(const Touch& touch);
    void FitCanvases();
    /// Those that are drawn by themselves, from the back to the front: of the world with a view, else of the screen.
    const std::vector<SortedCanvas>& SortCanvases(const DrawList* view);
    void PaintScreen(TriangleBatches& batches);
    void PaintWorld(DrawList& view);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<LayoutGroup>> _layoutGroups;
    std::vector<SortedCanvas> _sorted;
    std::vector<Press> _presses;
};

}
