/*
 * Wraps the formatter, streamer and path interfaces in free functions that take typed values and
 * report failure by a bool or a null pointer.
 */
#pragma once

#include <memory>

#include "GameModules/Core/SaveSystem/DataFormatters.h"
#include "GameModules/Core/SaveSystem/DataStreamers.h"

/// Shorthands for those who use the save system's services one by one.
namespace Kestrune::Modules::SaveLoadSystem::SaveSystemExtensions {

// `text` is overwritten even on failure, then with an empty string. Only the returned bool tells a
// missing text from a stored empty one.
inline bool TryRead(IDataFileStreamer& streamer, const std::string& filePath, std::string& text) {
    const std::optional<std::string> read = streamer.Read(filePath);
    text = read.value_or("");
    return read.has_value();
}

inline const std::string& GetFilePath(IFilePathProvider& provider, std::string_view id, std::string_view fileFormat) {
    return provider.GetFilePath(id, fileFormat);
}

template <class T>
std::string Serialize(const IDataFormatter& formatter, const T& value) {
    return formatter.Serialize(value);
}

/// Null for an empty or bad text.
template <class T>
std::unique_ptr<T> Deserialize(const IDataFormatter& formatter, std::string_view text) {
    // Filled in place and handed over only on success. On failure it is destroyed, so the caller
    // cannot mistake defaults for loaded values, unlike in `Load`, which keeps them.
    auto value = std::make_unique<T>();
    return formatter.Deserialize(text, *value) ? std::move(value) : nullptr;
}

}
