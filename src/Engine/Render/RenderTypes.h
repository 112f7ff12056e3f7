/*
 * Declares the call that adds the rendering types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}
