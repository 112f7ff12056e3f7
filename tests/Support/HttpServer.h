#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real web server on a free port of the loopback interface. Paths without an answer give 404.
class HttpServer {
public:
    enum class Fault { None, Hang, Truncate };

    struct Answer {
        std::string body{};
        int status = 200;
        std::string location{};
        Fault fault = Fault::None;
        float delaySeconds = 0;  // before the answer, as from a server far away
    };
    struct Request {
        std::string method;
        std::string target;  // path and query, as sent
        std::string authorization;
    };

    HttpServer();
    ~HttpServer();

    std::string Url(const std::string& path = "") const;
    void Serve(const std::string& path, Answer answer);
    std::vector<Request> Requests() const;
    /// Ends what hangs, and refuses connections from now on.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
