#pragma once

#include "Engine/Render/Material.h"

namespace Engine::Gl {

enum class Pass { Plain, ReceivingShadows, CastingShadows };

/// Sets up the program, properties and texture of a material, compiling that variant of its shader on first use. False
/// when it does not compile, which is logged once.
bool Use(const Material& material, Pass pass = Pass::Plain, const PropertyBlock* overrides = nullptr);

/// Colours are premultiplied by their alpha.
void SetBlend(BlendMode blend);

}
