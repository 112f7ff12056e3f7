/*
 * Records the latest log lines and shows them in a console that Dear ImGui lays out and the
 * engine's painter draws. The pointer handlers only store state; each update hands it to the
 * library, lays out one frame and ends it with Render, and Paint later turns that frame's
 * triangles into quads. The lines live in the world's LogHistory, not in the console. Each console
 * has its own library context, which must be current before a frame is laid out or read.
 */
#include "Engine/UI/DebugConsole.h"

#include <imgui.h>

#include "Engine/Engine.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Painter.h"

namespace Engine {
namespace {

constexpr float FONT_SIZE = 26;  // twice the built-in font's, so that it is crisp at half the reference size
constexpr std::size_t MAX_LINE_LENGTH = 600;
const ImVec4 LEVEL_COLORS[] = {{0.9f, 0.9f, 0.95f, 1}, {1, 0.78f, 0.1f, 1}, {1, 0.4f, 0.4f, 1}, {1, 0.45f, 1, 1}};

// Copies each coverage byte into all four channels, which is white with premultiplied alpha: 128
// becomes (128, 128, 128, 128). The vertex colours then tint it.
std::shared_ptr<Texture> BakeFont(ImFontAtlas& fonts) {
    ImFontConfig config;
    config.SizePixels = FONT_SIZE;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    fonts.AddFontDefault(&config);
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);

    std::vector<std::uint8_t> premultipliedWhite;
    for (int i = 0; i < width * height; ++i) premultipliedWhite.insert(premultipliedWhite.end(), 4, coverage[i]);
    auto texture = std::make_shared<Texture>(width, height);
    texture->SetPixels(premultipliedWhite);
    return texture;
}

}

void LogHistory::StartRecording() { World::Get<LogHistory>(); }

LogHistory::LogHistory() {
    Log::Written().Add(this, [this](LogLevel level, std::string_view message) {
        // At 300 lines the oldest goes before the new one comes, so the history never exceeds
        // CAPACITY.
        if (_lines.size() == CAPACITY) _lines.pop_front();
        _lines.push_back({level, std::string(message.substr(0, MAX_LINE_LENGTH))});
    });
}

DebugConsole::~DebugConsole() {
    if (_context) ImGui::DestroyContext(_context);
}

void DebugConsole::OnCreate() {
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    // A null name keeps the library from reading and writing its settings file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetStyle().ScaleAllSizes(3);
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg] = {0.09f, 0.06f, 0.2f, 0.97f};
    // NewFrame needs a built font atlas, and fetching the pixels in BakeFont builds it.
    _font = BakeFont(*ImGui::GetIO().Fonts);
}

void DebugConsole::OnPointerDown(const PointerEvent& event) {
    _pointer = FromScreen(event.position);
    _isPressed = true;
}

void DebugConsole::OnDrag(const PointerEvent& event) {
    const Vector2 before = std::exchange(_pointer, FromScreen(event.position));
    // Adds up, since several drags may come between two updates; LayOutLines takes the sum and
    // resets it.
    _draggedBy += _pointer.y - before.y;
}

void DebugConsole::OnUpdate() {
    ImGui::SetCurrentContext(_context);
    const Vector2 size = glm::max(GetRectTransform().Size(), 1.0f);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    // The library demands a positive time step, so a zero delta becomes a millisecond.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 0.001f);
    io.MousePos = {_pointer.x, _pointer.y};
    io.MouseDown[0] = _isPressed;

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Log", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    LayOutControls();
    LayOutLines();
    ImGui::End();
    ImGui::Render();
}

void DebugConsole::LayOutControls() {
    // The level's number indexes both _showsLevel and LEVEL_COLORS, so a new level needs an entry
    // in each.
    for (std::size_t level = 0; level < _showsLevel.size(); ++level) {
        ImGui::Checkbox(std::string(EnumName(static_cast<LogLevel>(level))).c_str(), &_showsLevel[level]);
        ImGui::SameLine();
    }
    if (ImGui::Button("Clear")) World::Get<LogHistory>().Clear();
    ImGui::SameLine();
    if (ImGui::Button("Close")) GetSceneObject().SetActive(false);
    ImGui::Separator();
}

void DebugConsole::LayOutLines() {
    ImGui::BeginChild("Lines");
    ImGui::PushTextWrapPos();
    _shownCount = 0;
    for (const auto& [level, text] : World::Get<LogHistory>().Lines()) {
        const auto index = static_cast<std::size_t>(level);
        if (!_showsLevel[index]) continue;
        // The "%s" keeps percent signs in a message from being read as a format.
        ImGui::TextColored(LEVEL_COLORS[index], "%s", text.c_str());
        ++_shownCount;
    }
    ImGui::PopTextWrapPos();
    // Y points down here, so a drag of 30 down takes the scroll from 100 to 70 and reveals earlier
    // lines. A drag takes precedence over following the end.
    if (const float dragged = std::exchange(_draggedBy, 0); dragged != 0)
        ImGui::SetScrollY(ImGui::GetScrollY() - dragged);
    else if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);  // at the end it follows new lines
    ImGui::EndChild();
}

void DebugConsole::Paint(Painter& painter) {
    ImGui::SetCurrentContext(_context);
    // Null until the first Render, so a paint before the first update draws nothing.
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    const auto toScreen = [this](float x, float y) {
        return Vector2(GetTransform().TransformPoint({ToLocal({x, y}), 0}));
    };
    for (const ImDrawList* list : std::span(data->CmdLists, static_cast<std::size_t>(data->CmdListsCount))) {
        const auto vertex = [&](unsigned index) {
            // The context does not announce support for vertex offsets, so indices count from the
            // start of the list's vertex buffer.
            const ImDrawVert& source = list->VtxBuffer[list->IdxBuffer[static_cast<int>(index)]];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(source.col);
            return BatchVertex{.position = {ToLocal({source.pos.x, source.pos.y}), 0},
                               .uv = {source.uv.x, 1 - source.uv.y},
                               .color = Color{color.x, color.y, color.z, color.w}};
        };
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // ClipRect holds left, top, right, bottom with Y down, so the bottom left is (x, w)
            // and the top right (z, y).
            const Vector2 bottomLeft = toScreen(command.ClipRect.x, command.ClipRect.w);
            painter.SetClip({bottomLeft, toScreen(command.ClipRect.z, command.ClipRect.y) - bottomLeft});
            // Three indices make a triangle; repeating its last corner leaves the quad's other
            // half without area.
            for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; i += 3)
                painter.DrawQuad(_font.get(), {vertex(i), vertex(i + 1), vertex(i + 2), vertex(i + 2)});
        }
    }
}

// With a rectangle from (-100, -50) to (100, 50), the local point (0, 20) becomes (100, 30).
// ToLocal is the inverse and takes it back, so the two must change together.
Vector2 DebugConsole::FromScreen(Vector2 screenPoint) const {
    const Rect rect = GetRectTransform().GetRect();
    const Vector2 local = GetRectTransform().ScreenToLocal(screenPoint);
    return {local.x - rect.min.x, rect.Max().y - local.y};
}

Vector2 DebugConsole::ToLocal(Vector2 point) const {
    const Rect rect = GetRectTransform().GetRect();
    return {rect.min.x + point.x, rect.Max().y - point.y};
}

}
