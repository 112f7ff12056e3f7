#pragma once

#include <memory>
#include <optional>

#include "Engine/Render/Graphics.h"

namespace Engine {

/// What every shader knows of the view: the block `View` of Shaders/Common.glsl, member for member.
struct ViewUniforms {
    Matrix4 worldToClip{1};
    Matrix4 worldToShadow{1};
    Vector4 eyeAndTime{};
    Vector4 right{};
    Vector4 up{};
    Vector4 forward{};
    Vector4 toSun{0, 1, 0, 0};
    Vector4 sunColor{1};
    Vector4 shadowTint{0.65f, 0.6f, 0.85f, 1};
    Vector4 fogColor{};
    Vector4 fog{};
};

class Texture;

/// Turns draw lists into OpenGL ES 3 calls. `Graphics` makes them in the order in which they are listed here.
class Device {
public:
    explicit Device(bool hasWindow);
    ~Device();

    void BeginFrame(glm::ivec2 screenSize, float renderScale, bool smoothsEdges);
    /// Takes the texture's new pixels now. In software, changing a texture that the frame has drawn with waits for
    /// that drawing to finish, so this is best done before anything is drawn.
    void Send(const Texture& texture);
    void SetView(const ViewUniforms& view);
    void DrawShadowMap(std::span<DrawList::Item> casters, int size);
    /// Clears the 3D picture's depth, and its colour if one is given.
    void Clear(std::optional<Color> color);
    void DrawWorld(DrawList& list, const Material* sky);
    /// Brings the 3D picture to the screen first.
    void DrawOverlay(const TriangleBatches& overlay, float time);

    /// Whether the processor does the drawing.
    bool IsSoftware() const;
    DrawCounts Counts() const;
    Bitmap ReadScreen() const;

private:
    struct State;

    void DrawBatches(const TriangleBatches& batches, bool isOverlay);
    void DrawSceneFilter(const TriangleBatches::Batch& batch);
    void DrawBatch(const TriangleBatches::Batch& batch);
    void CoverTarget();

    std::unique_ptr<State> _state;
};

}
