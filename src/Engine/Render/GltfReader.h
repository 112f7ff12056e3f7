#pragma once

#include <string_view>

#include "Engine/Render/Model.h"

namespace Engine {

/// Converts the content of a binary glTF file. Throws when it is malformed.
Model ReadGltf(std::string_view bytes);

}
