/*
 * Submits each listed material twice per call, through two tiny meshes, until the frame count is
 * used up. The meshes are filled on the first call only and reused after that.
 */
#include "Engine/Render/ShaderWarmUp.h"

#include "Engine/Engine.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

void ShaderWarmUp::Describe(Fields& field) { field("materials", _materials); }

void ShaderWarmUp::Draw(DrawList& list) {
    if (_framesDrawn >= FRAMES) return;
    constexpr float DISTANCE = 5;  // metres ahead of the camera: in view, and where there are shadows
    if (_framesDrawn++ == 0) {
        for (Mesh* mesh : {&_shaded, &_unshaded}) {
            mesh->vertices = {list.ViewPosition() + list.ViewRotation() * FORWARD * DISTANCE};
            // All three corners are the same vertex, so the triangle has no area and covers no
            // pixels.
            mesh->triangles = {0, 0, 0};
            mesh->RecalculateBounds();
        }
    }
    for (const std::shared_ptr<const Material>& material : _materials) {
        list.Add({.mesh = &_shaded, .material = material.get(), .castsShadows = true});
        list.Add({.mesh = &_unshaded, .material = material.get(), .receivesShadows = false});
    }
}

}
