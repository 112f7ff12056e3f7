/*
 * Adds a renderer to the world's `Graphics` when it is enabled, and removes it when it is
 * disabled.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Data/Fields.h"
#include "Engine/Render/Graphics.h"

namespace Engine {

void Renderer::Describe(Fields& field) { field("sortingOrder", _sortingOrder); }

void Renderer::OnEnable() { World::Get<Graphics>().Add(*this); }

void Renderer::OnDisable() { World::Get<Graphics>().Remove(*this); }

}
