#pragma once

#include <array>
#include <deque>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"

struct ImGuiContext;

namespace Engine {

class Texture;

/// The latest lines of the log.
class LogHistory final : public Object {
public:
    static constexpr std::size_t CAPACITY = 300;

    struct Line {
        LogLevel level;
        std::string text;
    };

    /// A start-up hook; without it the history begins when a console is first opened.
    static void StartRecording();
    LogHistory();

    const std::deque<Line>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    std::deque<Line> _lines;
};

/// Shows the log in its rectangle, with a filter for each level; dragging scrolls it. Its close button deactivates its
/// object. Dear ImGui lays it out, in canvas units, and its triangles are drawn with the rest of the UI.
class DebugConsole final : public Graphic, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    ~DebugConsole() override;

    /// How many lines passed the filters in the last frame.
    int ShownCount() const { return _shownCount; }

    void Paint(Painter& painter) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void LayOutControls();
    void LayOutLines();
    /// The library's space has its origin at the top left and Y down.
    Vector2 FromScreen(Vector2 screenPoint) const;
    Vector2 ToLocal(Vector2 point) const;

    ImGuiContext* _context = nullptr;
    std::shared_ptr<Texture> _font;
    std::array<bool, 4> _showsLevel{true, true, true, true};
    Vector2 _pointer{-1};
    float _draggedBy = 0;
    bool _isPressed = false;
    int _shownCount = 0;
};

}
