/*
 * Reads and writes an offer's record as JSON, and turns exceptions into log entries so that the
 * caller goes on after a failure.
 */
#include "OrbennaExternals/Offers/OfferSaveFile.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace Kestrune::OrbennaExternals::OfferSaveFile {

using namespace Engine;

bool Read(const std::filesystem::path& path, Record record, std::string_view invalidMessage) {
    try {
        const std::optional<std::string> text = Files::Read(path);
        if (!text) return true;
        if (text->empty()) return false;
        // If this throws, the false result makes `Load` drop the record, with whatever it had
        // taken in by then.
        OverwriteFromJson(record, *text);
        return true;
    } catch (const std::exception&) {
        Log::Error("{}", invalidMessage);
        return false;
    }
}

void Write(const std::filesystem::path& path, Record record) {
    try {
        Files::Replace(path, ToJson(record));
    } catch (const std::exception& error) {
        Log::Error("Setting save exception: {}", error.what());
    }
}

}
