#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"

namespace Engine {

enum class HttpMethod { Get, Head };

struct HttpRequest {
    /// Anything but an http or https address fails at once, without touching the network.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Goes to `url` alone, never along a redirect.
    std::string bearerToken{};
    /// For the whole exchange, on the wall clock; 0 is no limit.
    float timeoutSeconds = 0;
};

struct HttpResponse {
    int status = 0;  // 0 when no answer came
    std::string body{};
    std::string error{};      // empty when the whole answer arrived and its status is no error
    bool isTimedOut = false;  // a limit ran out first: the request's own, or the transport's on connecting (5 min)

    bool IsSuccess() const { return error.empty(); }
};

/// One request, made off the frame. Redirects are followed and certificates verified. A routine that ends while it
/// waits cancels the request.
///
///     const HttpResponse response = co_await HttpCall({.url = address, .timeoutSeconds = 5});
class HttpCall final : public Wait {
public:
    explicit HttpCall(HttpRequest request);
    ~HttpCall();

    bool await_ready() { return IsOver(); }
    HttpResponse await_resume();

private:
    struct Transfer;

    bool IsOver() override;

    std::unique_ptr<Transfer> _transfer;
};

namespace Http {

/// Holds up the frame until the request is done.
HttpResponse SendAndWait(const HttpRequest& request);

/// Holds up the caller until no `HttpCall` that began less than `patience` seconds ago on the wall clock is still in
/// flight. For a host on a virtual clock: called before each frame, it makes every answer arrive in the next frame,
/// as on a quick network, while a call that takes longer than `patience` holds the host up only that long.
void WaitForCallsInFlight(float patience);

/// An http or https address without blanks or control characters.
bool IsWebAddress(std::string_view url);
/// `text` as one path segment or query value.
std::string PercentEncode(std::string_view text);

}

}
