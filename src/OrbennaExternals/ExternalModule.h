#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Engine/Data/Fields.h"

namespace Engine {
class SceneObject;
}

/// How an extension of the SDK starts itself: it makes its own object, waits for the SDK and reads its remote text.
namespace Kestrune::OrbennaExternals {

/// A copy of the resource `name`, called "[name]" and kept across scenes. Throws `DataError` without that resource.
Engine::SceneObject& CreateModuleObject(std::string_view name);

/// Until the SDK has started, however long that takes.
Engine::Routine WaitForSdk();

/// A new record overwritten by a text of the remote configuration; none for an empty text. Throws `DataError`.
template <class Data>
std::optional<Data> ReadRemoteRecord(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Data record;
    Engine::OverwriteFromJson(record, text);
    return record;
}

}
