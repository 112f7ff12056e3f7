#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Atmosphere.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

class Camera;
class Device;
class Light;
class PostProcessVolume;
class Renderer;

/// Of the last frame drawn, all passes counted.
struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the frame: shadows, each camera's meshes, sky and transparent triangles at the render scale, then the overlay
/// at the screen's full size. Until a host calls `StartDrawing` it only keeps its lists, and raises no event.
class Graphics final : public System {
public:
    static constexpr int HIGHEST_QUALITY = 2;

    /// Once for each camera, after its renderers: for what is in the world without being a `Renderer`.
    Event<DrawList&> DrawingWorld;
    Event<TriangleBatches&> DrawingOverlay;

    Atmosphere atmosphere;

    Graphics();
    ~Graphics() override;

    /// 0: no shadows and a shorter view. 1: shadows. 2: finer shadows and smoothed edges.
    int QualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level) { _qualityLevel = Clamp(level, 0, HIGHEST_QUALITY); }
    /// What the quality level leaves of the props' distances.
    float DetailDistanceScale() const;
    /// The 3D picture's size as a share of the screen's, 0.1 to 1. Drawing in software, a share of 0.7 or more (with
    /// the density factor) is drawn at full size, for there stretching the picture costs more than the few pixels save.
    float RenderScale() const { return _renderScale; }
    void SetRenderScale(float scale) { _renderScale = std::max(Clamp01(scale), 0.1f); }
    /// Multiplies the render scale, to try out a screen of lower density.
    void SetDensityFactor(float factor) { _densityFactor = Clamp01(factor); }
    /// Overrules the quality level, which never smooths edges without a graphics card: there it doubles a frame's cost.
    void SetSmoothsEdges(bool smoothsEdges) { _smoothsEdges = smoothsEdges; }
    DrawCounts Counts() const { return _counts; }

    // For the host.
    /// An OpenGL ES 3 context is current, and stays so until the world has ended. Without a window the frame is drawn
    /// into a buffer of the screen's size.
    void StartDrawing(bool hasWindow);
    bool IsDrawing() const { return _device != nullptr; }
    /// While false, frames pass undrawn; `Capture` still works.
    void SetDrawsEveryFrame(bool drawsEveryFrame) { _drawsEveryFrame = drawsEveryFrame; }
    /// Draws things as they are now and returns the screen's pixels. Throws when drawing has not been started.
    Bitmap Capture();

private:
    friend class Camera;
    friend class Light;
    friend class PostProcessVolume;
    friend class Renderer;

    struct SortedRenderer {
        int order;
        float distance;
        Renderer* renderer;
    };

    void OnDraw() override;
    void Draw();
    void DrawCamera(const Camera& camera, bool isMain);
    void AskRenderers();
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    std::unique_ptr<Device> _device;
    std::vector<Camera*> _cameras;  // by depth
    std::vector<Light*> _lights;
    std::vector<PostProcessVolume*> _volumes;
    std::vector<Renderer*> _renderers;
    std::vector<SortedRenderer> _sorted;
    DrawList _list;
    TriangleBatches _overlay;
    DrawCounts _counts;
    int _qualityLevel = HIGHEST_QUALITY;
    float _renderScale = 1;
    float _densityFactor = 1;
    std::optional<bool> _smoothsEdges;
    bool _drawsEveryFrame = true;
};

}
