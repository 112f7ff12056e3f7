#pragma once

#include <string>
#include <string_view>

namespace Engine {
struct HttpRequest;
struct HttpResponse;
}

namespace OrbennaSpace {

/// The publisher's configuration server: where its files are, and its time.
class OrbennaServerManager {
public:
    static constexpr int NO_TIME = -1;

    /// `address` as it stands when it names a scheme, as in "https://files.example/a.json"; otherwise a path on the
    /// server, so that "/a.json" and "a.json" both mean the setting `serverUrl` followed by "/a.json". Empty stays
    /// empty.
    static std::string AddressOnServer(std::string_view address);

    /// Unix seconds, or `NO_TIME` after any failure. Holds up the frame for up to 3 s.
    static int GetServerTime();

    // The two halves of that, for a routine that would rather wait.
    static Engine::HttpRequest TimeRequest();
    static int TimeIn(const Engine::HttpResponse& response);
};

}
