/*
 * Turns each call into one line of JSON, appends it to the journal file and then raises `Written`
 * with the same entry. The event is raised even if the file could not be written.
 */
#include "Platform/Desktop/Journal.h"

#include <fstream>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Platform::Desktop {

using namespace Engine;
namespace fs = std::filesystem;

void Journal::Write(std::string_view call, Json::Members details) {
    details.insert(details.begin(), {"call", call});
    const Json entry = std::move(details);
    auto& journal = World::Get<Journal>();
    journal.Append(entry.ToString() + '\n');
    journal.Written.Raise(entry);
}

void Journal::Append(const std::string& line) {
    const fs::path& folder = World::Settings().dataFolder;
    const fs::path path = folder / "events.jsonl";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // No size is taken to mean no file yet. Creating the folder resets `error`, so the write below
    // goes ahead.
    if (error)
        fs::create_directories(folder, error);
    else if (size + line.size() > MAX_FILE_SIZE)
        fs::rename(path, folder / "events.old.jsonl", error);

    // A failed rename also skips the write.
    const bool isWritten = !error && std::ofstream(path, std::ios::app) << line << std::flush;
    if (!isWritten && !std::exchange(_hasWarned, true)) Log::Warning("Journal: cannot write to {}", path.string());
}

}
