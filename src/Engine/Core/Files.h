#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reading and writing. Failures throw `std::system_error`, whose message names the file.
namespace Engine::Files {

/// Nothing that the game reads in one piece comes near this.
inline constexpr std::size_t MAX_SIZE = 64 << 20;

/// The file's content, or none when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxSize = MAX_SIZE);

/// Replaces the file in one step, making its folder if need be: a kill at any instant or a full disk leaves the old
/// content or the new. The flush to the disk follows in the background.
void Replace(const std::filesystem::path& path, std::string_view content);

}
