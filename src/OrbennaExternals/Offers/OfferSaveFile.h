#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "Engine/Data/Fields.h"

/// An offer's own small save file in the data folder, apart from the game's save system. Failures are logged.
namespace Kestrune::OrbennaExternals::OfferSaveFile {

/// Leaves `record` as it is when there is no such file. False for a file that is empty or invalid.
bool Read(const std::filesystem::path& path, Engine::Record record, std::string_view invalidMessage);
void Write(const std::filesystem::path& path, Engine::Record record);

template <class Data>
std::optional<Data> Load(const std::filesystem::path& path, std::string_view invalidMessage) {
    Data record;
    return Read(path, record, invalidMessage) ? std::optional(record) : std::nullopt;
}

}
