/*
 * Answers GET requests from a table of prepared answers and records each one. The constructor
 * binds a port and gives the listener a thread of its own. Handlers run on the server's threads
 * while the test calls Serve and Requests, so the table and the record share one mutex. Stop
 * fulfils a promise on which hanging and delayed handlers wait, which lets the server's threads
 * finish.
 */
#include "Support/HttpServer.h"

#include <csignal>
#include <future>
#include <httplib.h>

namespace Testing {

struct HttpServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::promise<void> stop;
    // Shared, because several handlers may wait for the same end at once.
    std::shared_future<void> stopped = stop.get_future();

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;

    // Records before the lookup, so requests that get 404 are listed too. The lookup leaves out
    // the query: "/a?b=1" finds the answer for "/a". The answer is returned as a copy, so Respond
    // waits without holding the mutex.
    Answer Take(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Authorization")});
        const auto found = answers.find(request.path);
        return found == answers.end() ? Answer{.status = 404} : found->second;
    }

    void Respond(const httplib::Request& request, httplib::Response& response) {
        const Answer answer = Take(request);
        if (answer.fault == Fault::Hang) stopped.wait();
        // Waits on the future instead of sleeping, so that Stop cuts the delay short.
        if (answer.delaySeconds > 0) stopped.wait_for(std::chrono::duration<float>(answer.delaySeconds));
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (answer.fault != Fault::Truncate) return response.set_content(answer.body, "text/plain");

        const auto sendAndBreakOff = [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            return false;
        };
        // Promises 100 bytes more than the provider sends: a body of 20 bytes is announced as 120.
        // Returning false then ends the transfer, and the client sees it break off.
        response.set_content_provider(answer.body.size() + 100, "application/octet-stream", sendAndBreakOff);
    }
};

HttpServer::HttpServer() : _state(std::make_unique<State>()) {
    // Writing to a connection that the client has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    State& state = *_state;
    state.server.Get(".*", [&state](const auto& request, auto& response) { state.Respond(request, response); });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() { Stop(); }

std::string HttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void HttpServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(_state->mutex);
    _state->answers[path] = std::move(answer);
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

void HttpServer::Stop() {
    // After the first Stop the thread is joined, so the destructor's call returns here. A second
    // set_value would throw.
    if (!_state->listener.joinable()) return;
    // Comes before the join, which would otherwise wait for handlers that still hang.
    _state->stop.set_value();
    _state->server.stop();
    _state->listener.join();
}

}
