/*
 * Produces each frame from the registered cameras, lights, renderers and overlay sources. `Draw`
 * begins a frame on the device, sends new atlas pixels, draws each camera in turn and puts the
 * overlay on top. For a camera, the renderers fill the shared `_list`, and only then does the
 * device turn it into a shadow map and a picture. The quality level, and whether the processor
 * does the drawing, decide shadows, scaling and smoothing. Nothing is drawn until `StartDrawing`
 * has made the device.
 */
#include "Engine/Render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Gl/Device.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/PostProcessVolume.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

namespace Engine {
namespace {

struct Quality {
    int shadowMapSize;   // 0: no shadows
    float shadowRadius;  // metres
    float detailDistanceScale;
    bool smoothsEdges;
    bool drawsPostEffects;  // a vignette alone covers two fifths of the screen
};
// Indexed by the quality level, from the lowest to `HIGHEST_QUALITY`.
constexpr Quality QUALITIES[Graphics::HIGHEST_QUALITY + 1] = {
    {0, 0, 0.65f, false, false}, {512, 13, 0.85f, false, true}, {1024, 19, 1, true, true}};

/// A graphics card has time to spare for shadows that are finer and reach further.
Quality ForGraphicsCard(Quality quality) {
    // The map grows more than the area, so texels shrink: at the middle level from 2 * 13 / 512,
    // about 5 cm, to 2 * 18.2 / 1024, about 3.6 cm. A size of 0 stays 0, so the lowest level still
    // has no shadows.
    quality.shadowMapSize *= 2;
    quality.shadowRadius *= 1.4f;
    return quality;
}

/// Drawn by the processor, a shadow map costs for every texel, even an empty one: 1024 texels a side took 2.5 ms more
/// of a frame than 512, for edges that are hardly softer.
Quality InSoftware(Quality quality) {
    // The radius is kept, so at the highest level a texel grows to 2 * 19 / 512, about 7.4 cm.
    quality.shadowMapSize = std::min(quality.shadowMapSize, 512);
    return quality;
}

/// A box along the sun's rays around the ground ahead of the camera. It moves in whole texels and never turns, so the
/// edges of shadows stand still.
Matrix4 ShadowProjection(const Transform& camera, const Quaternion& sun, const Quality& quality) {
    constexpr float HALF_DEPTH = 45;  // metres along the rays
    const float radius = quality.shadowRadius;
    // The size must not be 0; `DrawCamera` asks for a projection only when there are shadows.
    const float texel = 2 * radius / static_cast<float>(quality.shadowMapSize);
    const Vector3 ahead = camera.Position() + camera.Forward() * radius * 0.75f;
    // The conjugate turns the point into the sun's axes, where the map's texels lie in a grid.
    // With texels of 0.05, a coordinate of 1.23 is 24.6 texels, rounded to 25, and becomes 1.25.
    const Vector3 center = glm::round(glm::conjugate(sun) * ahead / texel) * texel;
    const Vector3 min = center - Vector3(radius, radius, HALF_DEPTH);
    const Vector3 max = center + Vector3(radius, radius, HALF_DEPTH);
    // World points are turned into the sun's axes first, then fitted to the box, with depth from
    // -1 to 1 as OpenGL has it.
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * glm::mat4_cast(glm::conjugate(sun));
}

Vector4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

ViewUniforms UniformsFor(const Camera& camera, const Light* sun, const Atmosphere& atmosphere) {
    constexpr double TIME_WRAP = 3600;  // seconds; keeps the shaders' clock precise
    const Transform& eye = camera.GetTransform();
    // The clock wraps before it is narrowed to a float, so 3601.5 seconds become 1.5. `right` and
    // `up` carry the camera's half extent in their length.
    ViewUniforms view{.worldToClip = camera.WorldToClip(),
                      .eyeAndTime = {eye.Position(), std::fmod(Time::GameTime(), TIME_WRAP)},
                      .right = {eye.Right() * camera.HalfExtent().x, 0},
                      .up = {eye.Up() * camera.HalfExtent().y, 0},
                      .forward = {eye.Forward(), 0},
                      .fogColor = ToVector(atmosphere.fogColor),
                      .fog = {atmosphere.fogStart, atmosphere.fogDensity, 0, 0}};
    // Without a sun, the defaults of `ViewUniforms` stay: white light from straight above.
    if (sun) {
        view.toSun = {-sun->GetTransform().Forward(), 0};
        view.sunColor = {sun->Radiance(), 1};
    }
    if (atmosphere.skybox) view.shadowTint = atmosphere.skybox->GetVector("_ShadowTint");
    return view;
}

}

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

float Graphics::DetailDistanceScale() const { return QUALITIES[_qualityLevel].detailDistanceScale; }

// Later calls do nothing, whatever they pass for `hasWindow`.
void Graphics::StartDrawing(bool hasWindow) {
    if (!_device) _device = std::make_unique<Device>(hasWindow);
}

// Draws a fresh frame even when `_drawsEveryFrame` is off, so the picture shows the present state.
Bitmap Graphics::Capture() {
    if (!_device) throw std::logic_error("Drawing has not been started");
    Draw();
    return _device->ReadScreen();
}

void Graphics::OnDraw() {
    if (_device && _drawsEveryFrame) Draw();
}

void Graphics::Draw() {
    const glm::ivec2 screenSize = World::Get<Screen>().Size();
    // An explicit setting wins, even in software; otherwise the quality level decides, and only
    // for a graphics card.
    const bool smoothsEdges = _smoothsEdges.value_or(QUALITIES[_qualityLevel].smoothsEdges && !_device->IsSoftware());
    // In software, stretching the picture costs more than a slightly smaller one saves.
    const float scale = std::max(_renderScale * _densityFactor, 0.1f);
    // In software, a scale of 0.8 is drawn at full size and 0.6 at 0.6. Without cameras there is
    // no 3D picture worth scaling.
    const bool isWorthScaling = !_cameras.empty() && (!_device->IsSoftware() || scale < 0.7f);
    _device->BeginFrame(screenSize, isWorthScaling ? scale : 1, smoothsEdges);
    // Sprites packed since the last frame go in before anything is drawn with the atlas.
    for (const std::shared_ptr<Texture>& page : Sprite::AtlasPages())
        if (!page->PendingPatches().empty()) _device->Send(*page);
    if (_cameras.empty()) _device->Clear(BLACK);
    // Only the first camera is the main one; the others draw over its picture.
    for (const Camera* camera : _cameras) DrawCamera(*camera, camera == _cameras.front());

    // Post effects enter the overlay before anything that handlers of `DrawingOverlay` add.
    _overlay.Clear();
    if (QUALITIES[_qualityLevel].drawsPostEffects)
        for (PostProcessVolume* volume : _volumes) volume->Draw(_overlay);
    DrawingOverlay.Raise(_overlay);
    _device->DrawOverlay(_overlay, static_cast<float>(Time::RealTime()));
    // Read last, so that the overlay is counted too.
    _counts = _device->Counts();
}

void Graphics::DrawCamera(const Camera& camera, bool isMain) {
    Quality quality = QUALITIES[_qualityLevel];
    quality = _device->IsSoftware() ? InSoftware(quality) : ForGraphicsCard(quality);
    // The light at the end of the list acts as the sun; the others are not used here.
    const Light* sun = _lights.empty() ? nullptr : _lights.back();
    const bool hasShadows = isMain && sun && sun->Shadows() != LightShadows::None && quality.shadowMapSize > 0;
    ViewUniforms view = UniformsFor(camera, sun, atmosphere);
    if (hasShadows) {
        view.worldToShadow = ShadowProjection(camera.GetTransform(), sun->GetTransform().Rotation(), quality);
        // The fourth component carries a shadow texel's width in metres, and stays 0 without
        // shadows.
        view.toSun.w = 2 * quality.shadowRadius / static_cast<float>(quality.shadowMapSize);
    }
    const ShadowVolume shadowVolume{Frustum(view.worldToShadow), -view.toSun};

    // The list must know the camera before the renderers are asked, since `AskRenderers` reads the
    // visible layers and the eye's position from it.
    _list.Begin(camera, hasShadows ? &shadowVolume : nullptr);
    AskRenderers();
    DrawingWorld.Raise(_list);

    _device->SetView(view);
    // Comes before the world, whose shadow-receiving materials sample this map.
    if (hasShadows) _device->DrawShadowMap(_list.ShadowCasters(), quality.shadowMapSize);
    const Material* sky = isMain ? atmosphere.skybox.get() : nullptr;
    const Color background = sky ? atmosphere.fogColor : camera.BackgroundColor();
    // Later cameras clear only the depth, so the main picture remains behind theirs. Under a sky,
    // the main camera clears to the fog's colour.
    _device->Clear(isMain ? std::optional(background) : std::nullopt);
    _device->DrawWorld(_list, sky);
}

void Graphics::AskRenderers() {
    _sorted.clear();
    for (Renderer* renderer : _renderers) {
        if (!_list.SeesLayer(renderer->GetSceneObject().Layer())) continue;
        const float distance = SquaredLength(renderer->GetTransform().Position() - _list.ViewPosition());
        // A NaN compares as neither less nor greater and would break the ordering that the sort
        // requires, so it counts as 0.
        _sorted.push_back({renderer->_sortingOrder, std::isnan(distance) ? 0 : distance, renderer});
    }
    // Lower orders come first, and within one order the farthest: squared distances of 4 and 9 are
    // drawn as 9, then 4.
    std::ranges::sort(_sorted, {}, [](const SortedRenderer& entry) { return std::pair(entry.order, -entry.distance); });
    for (const SortedRenderer& entry : _sorted) Guarded([&] { entry.renderer->Draw(_list); });
}

// The renderer remembers its place, so that `Remove` needs no search.
void Graphics::Add(Renderer& renderer) {
    renderer._indexInGraphics = _renderers.size();
    _renderers.push_back(&renderer);
}

// Fills the gap with the last renderer: removing B from A, B, C leaves A, C, and C's index becomes
// 1. A renderer that is not at its remembered place is not registered, and nothing happens.
void Graphics::Remove(Renderer& renderer) {
    const std::size_t index = renderer._indexInGraphics;
    if (index >= _renderers.size() || _renderers[index] != &renderer) return;
    _renderers[index] = _renderers.back();
    _renderers[index]->_indexInGraphics = index;
    _renderers.pop_back();
}

}
