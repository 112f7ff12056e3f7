#pragma once

namespace Engine {
struct HttpRequest;
struct HttpResponse;
}

namespace OrbennaSpace {

/// Asks the publisher's server for its time.
class OrbennaServerManager {
public:
    static constexpr int NO_TIME = -1;

    /// Unix seconds, or `NO_TIME` after any failure. Holds up the frame for up to 3 s.
    static int GetServerTime();

    // The two halves of that, for a routine that would rather wait.
    static Engine::HttpRequest TimeRequest();
    static int TimeIn(const Engine::HttpResponse& response);
};

}
