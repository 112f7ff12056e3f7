/*
 * Sends requests to a local test server and checks the answers along with what the server
 * received. Fetch runs a call as a routine and leaves its answer in _response, so an empty
 * _response means that no answer was delivered. SendAndWait blocks and needs no stepping, whereas
 * routine calls move on through Await or Step.
 */
#include "Engine/Net/Http.h"
#include "Support/HttpServer.h"
#include "Support/SdkTest.h"

using namespace Engine;
using Testing::HttpServer;

namespace {

class HttpTest : public Testing::SdkTest {
protected:
    // The request is taken by value because the coroutine outlives the call that starts it.
    Routine Fetch(HttpRequest request) { _response = co_await HttpCall(std::move(request)); }

    HttpServer _server;
    std::optional<HttpResponse> _response;
};

TEST_F(HttpTest, FollowsRedirectsWithoutTheToken) {
    _server.Serve("/old", {.status = 302, .location = "/new"});
    _server.Serve("/new", {.body = "hello"});
    StartRoutine(*this, Fetch({.url = _server.Url("/old"), .bearerToken = "secret"}));
    ASSERT_TRUE(Await([&] { return _response.has_value(); }));

    EXPECT_TRUE(_response->IsSuccess());
    EXPECT_EQ(_response->body, "hello");
    ASSERT_THAT(_server.Requests(), SizeIs(2));
    EXPECT_EQ(_server.Requests()[0].authorization, "Bearer secret");
    // The token is dropped on a redirect even though it leads to the same server.
    EXPECT_EQ(_server.Requests()[1].authorization, "");
}

TEST_F(HttpTest, HeadGetsTheStatusAlone) {
    _server.Serve("/", {.body = "hello"});
    const HttpResponse response = Http::SendAndWait({.url = _server.Url("/"), .method = HttpMethod::Head});
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(_server.Requests().at(0).method, "HEAD");
}

TEST_F(HttpTest, FailsOnLoopsTimeoutsAndOtherSchemes) {
    // The file really exists, so an empty body shows that it was refused and not merely missing.
    const std::string file = "file://" + _data.Write("secret", "text").string();
    _server.Serve("/loop", {.status = 302, .location = "/loop"});
    _server.Serve("/file", {.status = 302, .location = file});
    _server.Serve("/hang", {.fault = HttpServer::Fault::Hang});
    // A redirect loop, a redirect to a file, an unknown path and a direct file address all fail,
    // but none of them may be reported as a timeout.
    for (const std::string& url : {_server.Url("/loop"), _server.Url("/file"), _server.Url("/missing"), file}) {
        const HttpResponse response = Http::SendAndWait({.url = url});
        EXPECT_FALSE(response.IsSuccess()) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_FALSE(response.isTimedOut) << url;
    }
    const HttpResponse late = Http::SendAndWait({.url = _server.Url("/hang"), .timeoutSeconds = 0.05f});
    EXPECT_FALSE(late.IsSuccess());
    EXPECT_TRUE(late.isTimedOut);
}

TEST_F(HttpTest, EndingTheRoutineCancelsARequestThatHangs) {
    _server.Serve("/hang", {.fault = HttpServer::Fault::Hang});
    const RoutineHandle routine = StartRoutine(*this, Fetch({.url = _server.Url("/hang")}));
    // Waiting until the server has seen the request makes sure that Stop meets a call in flight.
    ASSERT_TRUE(Await([&] { return !_server.Requests().empty(); }));
    routine.Stop();
    Step(2);
    EXPECT_FALSE(_response);
}

TEST_F(HttpTest, AHostWaitsForTheAnswersInFlightButNotPastItsPatience) {
    _server.Serve("/slow", {.body = "late", .delaySeconds = 0.2f});
    _server.Serve("/hang", {.fault = HttpServer::Fault::Hang});
    StartRoutine(*this, Fetch({.url = _server.Url("/slow")}));
    // The answer takes 0.2 s, well within the 10 s allowed. The step after it gives the routine
    // its turn to store the answer.
    Http::WaitForCallsInFlight(10);
    Step();
    ASSERT_TRUE(_response);
    EXPECT_EQ(_response->body, "late");

    _response.reset();
    const RoutineHandle routine = StartRoutine(*this, Fetch({.url = _server.Url("/hang")}));
    // The patience of 0.05 s runs out with the call still open, so the routine has to be stopped
    // by hand at the end.
    Http::WaitForCallsInFlight(0.05f);
    Step();
    EXPECT_FALSE(_response);
    routine.Stop();
}

}
