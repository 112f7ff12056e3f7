#pragma once

#include <string>
#include <string_view>

#include "Engine/Data/Json.h"

/// JSON values as bytes, in the standard CBOR form.
namespace Engine::BinaryJson {

std::string Encode(const Json& value);
/// Throws `DataError`.
Json Decode(std::string_view bytes);

}
