#include "Orbenna/OrbennaServerManager.h"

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

int OrbennaServerManager::GetServerTime() { return TimeIn(Http::SendAndWait(TimeRequest())); }

HttpRequest OrbennaServerManager::TimeRequest() {
    return {.url = OrbennaConfig::serverUrl() + "/info", .bearerToken = OrbennaConfig::appToken(), .timeoutSeconds = 3};
}

int OrbennaServerManager::TimeIn(const HttpResponse& response) {
    OrbennaServerTime time;
    try {
        if (response.IsSuccess() && response.status == 200) OverwriteFromJson(time, response.body);
    } catch (const DataError& error) {
        Log::Error("Error parsing server response: {}", error.what());
    }
    return time.ts_int;
}

}
