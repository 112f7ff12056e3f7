/*
 * Turns configured addresses into full ones and asks the configuration server for its time.
 * GetServerTime chains TimeRequest, a blocking send and TimeIn; a routine can put the two halves
 * around a send of its own.
 */
#include "Orbenna/OrbennaServerManager.h"

#include <cctype>

#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "Orbenna/OrbennaConfig.h"

namespace OrbennaSpace {

using namespace Engine;

namespace {

struct OrbennaServerTime {
    int ts_int = OrbennaServerManager::NO_TIME;

    void Describe(Fields& field) { field("ts_int", ts_int); }
};

}

std::string OrbennaServerManager::AddressOnServer(std::string_view address) {
    if (address.empty()) return "";  // no address, rather than the server's front page
    // Takes unsigned char because std::isalnum is undefined for the negative values a plain char
    // can hold.
    const auto isSchemeLetter = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '+' || letter == '-' || letter == '.';
    };
    const std::size_t colon = address.find(':');
    const std::string_view scheme = address.substr(0, colon);
    if (colon != address.npos && !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme.front())) &&
        std::ranges::all_of(scheme, isSchemeLetter))
        return std::string(address);
    while (address.starts_with('/')) address.remove_prefix(1);
    return OrbennaConfig::serverUrl() + "/" + std::string(address);
}

int OrbennaServerManager::GetServerTime() { return TimeIn(Http::SendAndWait(TimeRequest())); }

HttpRequest OrbennaServerManager::TimeRequest() {
    return {.url = OrbennaConfig::serverUrl() + "/info", .bearerToken = OrbennaConfig::appToken(), .timeoutSeconds = 3};
}

int OrbennaServerManager::TimeIn(const HttpResponse& response) {
    // Starts at NO_TIME, so a failed request or a status other than 200 returns that.
    OrbennaServerTime time;
    try {
        if (response.IsSuccess() && response.status == 200) OverwriteFromJson(time, response.body);
    } catch (const DataError& error) {
        Log::Error("Error parsing server response: {}", error.what());
    }
    return time.ts_int;
}

}
