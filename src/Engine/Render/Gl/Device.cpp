#include "Engine/Render/Gl/Device.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Data/Fields.h"
#include "Engine/Render/Gl/MeshQueue.h"
#include "Engine/Render/Gl/Programs.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

namespace Engine {

using namespace Gl;

namespace {

constexpr int EDGE_SAMPLES = 4;
/// Shaders that read the scene work on a picture this many times smaller.
constexpr int FILTER_REDUCTION = 3;

/// A framebuffer to draw into; 0 is the window's.
struct Surface {
    GLuint framebuffer = 0;
    glm::ivec2 size{};

    void Bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
    }
    void CopyTo(const Surface& other, GLenum filter) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT, filter);
    }
};

Surface Ensure(std::optional<Target>& target, const TargetFormat& format) {
    if (!target || target->format != format) target.emplace(format);
    return {target->framebuffer, format.size};
}

bool IsSoftwareRenderer() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = text ? text : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}

struct Device::State {
    bool hasWindow = false;
    bool isSoftware = IsSoftwareRenderer();
    std::shared_ptr<const Material> spriteMaterial = LoadResource<Material>("Materials/Sprite.json");
    std::shared_ptr<const Material> plainMaterial = LoadResource<Material>("Materials/Plain.json");
    std::shared_ptr<const Material> copyMaterial = LoadResource<Material>("Materials/ScreenCopy.json");
    Texture white{1, 1};

    Surface screen;
    Surface scene;     // where the 3D picture is drawn: the screen itself whenever that can be
    Surface resolved;  // the same unless it is multisampled
    std::optional<Target> offscreenTarget, scaledTarget, multisampledTarget, shadowMap, filterSource, filterResult;

    MeshQueue meshes;
    Buffer viewBuffer;
    VertexArray noLayout;
    VertexArray batchLayout;
    Buffer batchVertices;
    Buffer batchIndices;
    DrawCounts counts;
};

Device::Device(bool hasWindow) : _state(std::make_unique<State>()) {
    _state->hasWindow = hasWindow;
    _state->white.SetRegion({0, 0}, Bitmap(1, 1, WHITE));

    constexpr std::size_t STRIDE = sizeof(BatchVertex);
    glBindVertexArray(_state->batchLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _state->batchVertices);
    PointAttribute(0, 3, GL_FLOAT, STRIDE, offsetof(BatchVertex, position));
    PointAttribute(1, 2, GL_FLOAT, STRIDE, offsetof(BatchVertex, uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, STRIDE, offsetof(BatchVertex, color));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, STRIDE, offsetof(BatchVertex, outlineColor));
    PointAttribute(4, 3, GL_FLOAT, STRIDE, offsetof(BatchVertex, sharpness));
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
}

Device::~Device() = default;

void Device::BeginFrame(glm::ivec2 screenSize, float renderScale, bool smoothsEdges) {
    State& state = *_state;
    const glm::ivec2 sceneSize = glm::max(glm::ivec2(Vector2(screenSize) * renderScale), 1);
    state.counts = {};
    state.screen = state.hasWindow ? Surface{0, screenSize} : Ensure(state.offscreenTarget, {screenSize});
    state.resolved = sceneSize != screenSize || smoothsEdges ? Ensure(state.scaledTarget, {sceneSize}) : state.screen;
    state.scene =
        smoothsEdges ? Ensure(state.multisampledTarget, {.size = sceneSize, .samples = EDGE_SAMPLES}) : state.resolved;
}

void Device::Send(const Texture& texture) { Bind(texture); }

void Device::SetView(const ViewUniforms& view) {
    Fill<ViewUniforms>(GL_UNIFORM_BUFFER, _state->viewBuffer, {&view, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _state->viewBuffer);
}

void Device::DrawShadowMap(std::span<DrawList::Item> casters, int size) {
    Ensure(_state->shadowMap, {.size = {size, size}, .color = GL_NONE}).Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    _state->meshes.Prepare(casters);
    _state->meshes.DrawShadowCasters(_state->counts);
    glActiveTexture(GL_TEXTURE0 + SHADOW_MAP_UNIT);
    glBindTexture(GL_TEXTURE_2D, _state->shadowMap->texture);
    glActiveTexture(GL_TEXTURE0);
}

void Device::Clear(std::optional<Color> color) {
    _state->scene.Bind();
    glDepthMask(true);
    if (color) glClearColor(color->r, color->g, color->b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::DrawWorld(DrawList& list, const Material* sky) {
    glEnable(GL_DEPTH_TEST);
    _state->meshes.Prepare(list.Visible());
    _state->meshes.DrawOpaque(_state->counts);
    glDepthMask(false);
    SetBlend(BlendMode::Opaque);
    if (sky && Use(*sky)) CoverTarget();
    _state->meshes.DrawBlended(_state->counts);
    DrawBatches(list.Transparent(), false);
}

void Device::DrawOverlay(const TriangleBatches& overlay, float time) {
    const State& state = *_state;
    glDisable(GL_DEPTH_TEST);
    if (state.scene.framebuffer != state.resolved.framebuffer) state.scene.CopyTo(state.resolved, GL_NEAREST);
    state.screen.Bind();
    if (state.resolved.framebuffer != state.screen.framebuffer) {
        SetBlend(BlendMode::Opaque);
        glBindTexture(GL_TEXTURE_2D, state.scaledTarget->texture);
        if (Use(*state.copyMaterial)) CoverTarget();
    }
    const Vector2 size = state.screen.size;
    // Layers of the overlay go by their order alone, so depth is flattened.
    Matrix4 pixelsToClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
    pixelsToClip[2][2] = 0;
    SetView({.worldToClip = pixelsToClip, .eyeAndTime = {0, 0, 0, time}});
    DrawBatches(overlay, true);
}

void Device::DrawBatches(const TriangleBatches& batches, bool isOverlay) {
    if (batches.Batches().empty()) return;
    glBindVertexArray(_state->batchLayout);
    Fill(GL_ARRAY_BUFFER, _state->batchVertices, batches.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _state->batchIndices, batches.Indices(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    // In the world, what ignores depth goes last: it lies on top of the effects too, not only of what writes depth.
    const int passes = isOverlay ? 1 : 2;
    for (int pass = 0; pass < passes; ++pass) {
        for (const TriangleBatches::Batch& batch : batches.Batches()) {
            const BatchStyle& style = batch.style;
            if (!isOverlay && style.testsDepth != (pass == 0)) continue;
            if (style.material && style.material->GetShader() && style.material->GetShader()->ReadsScene()) {
                if (isOverlay && style.material->GetFloat("_Strength") > 0) DrawSceneFilter(batch);
                continue;
            }
            SetEnabled(GL_DEPTH_TEST, !isOverlay && style.testsDepth);
            if (isOverlay && style.clip) {
                const glm::ivec2 min{RoundToInt(style.clip->min.x), RoundToInt(style.clip->min.y)};
                const glm::ivec2 size{RoundToInt(style.clip->size.x), RoundToInt(style.clip->size.y)};
                glEnable(GL_SCISSOR_TEST);
                glScissor(min.x, min.y, std::max(size.x, 0), std::max(size.y, 0));
            }
            SetBlend(style.blend);
            Bind(style.texture ? *style.texture : _state->white);
            DrawBatch(batch);
            glDisable(GL_SCISSOR_TEST);
        }
    }
}

void Device::DrawSceneFilter(const TriangleBatches::Batch& batch) {
    State& state = *_state;
    const glm::ivec2 size = glm::max(state.screen.size / FILTER_REDUCTION, 1);
    state.screen.CopyTo(Ensure(state.filterSource, {.size = size, .hasDepth = false}), GL_LINEAR);

    Ensure(state.filterResult, {.size = size, .color = GL_RGBA8, .hasDepth = false}).Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    SetBlend(BlendMode::Opaque);
    glBindTexture(GL_TEXTURE_2D, state.filterSource->texture);
    DrawBatch(batch);

    state.screen.Bind();
    SetBlend(BlendMode::Alpha);
    glBindTexture(GL_TEXTURE_2D, state.filterResult->texture);
    if (Use(*state.copyMaterial)) CoverTarget();
}

void Device::DrawBatch(const TriangleBatches::Batch& batch) {
    const Material& usual = batch.style.texture ? *_state->spriteMaterial : *_state->plainMaterial;
    if (!Use(batch.style.material ? *batch.style.material : usual)) return;
    glBindVertexArray(_state->batchLayout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    ++_state->counts.drawCalls;
    _state->counts.triangles += static_cast<int>(batch.indexCount / 3);
}

void Device::CoverTarget() {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_state->noLayout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_state->counts.drawCalls;
    _state->counts.triangles += 2;
}

bool Device::IsSoftware() const { return _state->isSoftware; }

DrawCounts Device::Counts() const { return _state->counts; }

Bitmap Device::ReadScreen() const {
    Bitmap bitmap(_state->screen.size.x, _state->screen.size.y);
    _state->screen.Bind();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int row = 0; row < bitmap.height / 2; ++row)
        std::swap_ranges(&bitmap.At(0, row), &bitmap.At(0, row) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - row));
    for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

}
