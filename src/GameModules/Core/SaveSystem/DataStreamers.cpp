/*
 * Works out where a record is kept and moves its text to and from a file or the preferences store.
 * A path from `FilePathProvider` goes to one of the streamers, which takes it as a file path or as
 * a key. The file streamer logs system errors instead of passing them on, so a caller learns of a
 * failed read by the empty result alone.
 */
#include "GameModules/Core/SaveSystem/DataStreamers.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Preferences.h"

namespace Kestrune::Modules::SaveLoadSystem {

using namespace Engine;

namespace {
constexpr std::size_t MAX_RECORD_SIZE = 1 << 20;  // a real one is under a kilobyte
}

// The reference points into the map, whose nodes stay put when others are added, so it lasts as
// long as the provider. "Settings" with ".json" gives "Settings.json" under the data folder.
const std::string& FilePathProvider::GetFilePath(std::string_view id, std::string_view fileFormat) {
    if (const auto cached = _filePathCache.find(id); cached != _filePathCache.end()) return cached->second;
    return _filePathCache[std::string(id)] =
               fmt::format("{}/{}{}", World::Settings().dataFolder.string(), id, fileFormat);
}

void FileDataStreamer::Write(const std::string& filePath, std::string_view data) {
    try {
        Files::Replace(filePath, data);
    } catch (const std::system_error& error) {
        Log::Error("FileDataStreamer: Error writing to file at {}. Exception: {}", filePath, error.code().message());
    }
}

std::optional<std::string> FileDataStreamer::Read(const std::string& filePath) {
    try {
        return Files::Read(filePath, MAX_RECORD_SIZE);
    } catch (const std::system_error& error) {
        Log::Error("FileDataStreamer: Error reading from file at {}. Exception: {}", filePath, error.code().message());
        return std::nullopt;
    }
}

// Deleting a file that is not there is no error for `remove`, so it is not logged.
void FileDataStreamer::Delete(const std::string& filePath) {
    std::error_code error;
    std::filesystem::remove(filePath, error);
    if (error) Log::Error("FileDataStreamer: Error deleting file at {}. Exception: {}", filePath, error.message());
}

void PreferencesDataStreamer::Write(const std::string& filePath, std::string_view data) {
    World::Get<Preferences>().SetString(filePath, data);
    World::Get<Preferences>().Save();
}

// Asks for the key first, so that a stored empty text is told apart from no text.
std::optional<std::string> PreferencesDataStreamer::Read(const std::string& filePath) {
    const auto& preferences = World::Get<Preferences>();
    return preferences.HasKey(filePath) ? std::optional(preferences.GetString(filePath)) : std::nullopt;
}

void PreferencesDataStreamer::Delete(const std::string& filePath) { World::Get<Preferences>().DeleteKey(filePath); }

}
