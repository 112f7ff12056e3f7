/*
 * Runs HTTP requests through libcurl, either on the calling thread or on a worker owned by an
 * `HttpCall`. `Send` follows redirects itself, one `Exchange` per hop, and `RunToEnd` drives each
 * transfer so that a stop request can interrupt it. A worker stores its response, raises `isDone`,
 * then takes its start time off the shared list that `WaitForCallsInFlight` watches. Failures come
 * back as text in the response.
 */
#include "Engine/Net/Http.h"

#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <fmt/format.h>
#include <mutex>
#include <set>
#include <thread>

#include "Engine/Math/Math.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

// 16 MiB, counted for each exchange on its own.
constexpr std::size_t MAX_BODY_SIZE = 16 << 20;
constexpr int MAX_REDIRECTS = 8;
constexpr int POLL_MILLISECONDS = 1000;
constexpr const char* NOT_A_WEB_ADDRESS = "Not an http or https address";

/// The `HttpCall`s whose worker has not finished, by the time at which each began.
struct CallsInFlight {
    // Guards `starts`; `ended` is notified after an entry has gone.
    std::mutex mutex;
    std::condition_variable ended;
    std::multiset<Clock::time_point> starts;
};

CallsInFlight& InFlight() {
    static CallsInFlight calls;
    return calls;
}

// The deleter is a type whose constant converts to the function `Free`, so the pointer carries no
// extra data.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error.
    if (body.size() + count > MAX_BODY_SIZE) return 0;
    body.append(bytes, count);
    return count;
}

CURLcode RunToEnd(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Declared after `multi`, so it is unregistered before the handle is freed.
    // `curl_multi_wakeup` may be called from another thread and cuts a running poll short.
    const std::stop_callback wakeOnStop(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);

    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);

    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
    // Without a message the transfer never finished, as after a stop, and counts as aborted.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

/// One exchange with one server. `redirect` receives the address that the answer points to, if any.
HttpResponse Exchange(const HttpRequest& request, const std::stop_token& stop, std::string& redirect) {
    // A static local, so the global setup runs once even when several workers start together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

    HttpResponse response;
    const Owned<CURL, curl_easy_cleanup> owned(curl_easy_init());
    CURL* transfer = owned.get();
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_NOBODY, long{request.method == HttpMethod::Head});
    // Rounded up because 0 means no limit to libcurl: 0.0004 seconds become 1 millisecond.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, long{CeilToInt(request.timeoutSeconds * 1000.0)});
    curl_easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // a cancel does not wait for a name lookup
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);
    if (!request.bearerToken.empty()) {
        curl_easy_setopt(transfer, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl_easy_setopt(transfer, CURLOPT_XOAUTH2_BEARER, request.bearerToken.c_str());
    }

    const CURLcode result = RunToEnd(transfer, stop);
    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    // The text belongs to the transfer handle, so it is copied into `redirect` before the handle
    // is freed on return.
    curl_easy_getinfo(transfer, CURLINFO_REDIRECT_URL, &location);

    response.status = static_cast<int>(status);
    response.isTimedOut = result == CURLE_OPERATION_TIMEDOUT;
    // A redirect is passed on only after a transfer without error and with a status below 400.
    if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (status >= 400)
        response.error = fmt::format("HTTP status {}", status);
    else if (location)
        redirect = location;
    return response;
}

HttpResponse Send(HttpRequest request, const std::stop_token& stop) {
    // The limit covers the whole chain: of 10 seconds, a first exchange that took 4 leaves 6 for
    // the next.
    const float limit = request.timeoutSeconds;
    const Clock::time_point start = Clock::now();
    // Eight redirects mean up to nine exchanges.
    for (int redirects = 0; redirects <= MAX_REDIRECTS; ++redirects) {
        // Tested on every hop, so a redirect to another scheme ends here.
        if (!Http::IsWebAddress(request.url)) return {.error = NOT_A_WEB_ADDRESS};
        std::string redirect;
        HttpResponse response = Exchange(request, stop, redirect);
        if (redirect.empty()) return response;

        request.url = std::move(redirect);
        // The token goes to the first address only, even when the redirect stays on the same
        // server.
        request.bearerToken.clear();
        const std::chrono::duration<float> spent = Clock::now() - start;
        // Never down to 0, which would lift the limit.
        if (limit > 0) request.timeoutSeconds = std::max(limit - spent.count(), 0.001f);
    }
    return {.error = "Too many redirects"};
}

}

struct HttpCall::Transfer {
    HttpResponse response;
    // Set after `response` is written, so whoever sees true may read the response from another
    // thread.
    std::atomic<bool> isDone = false;
    std::jthread worker;  // last, so that it is stopped and joined first
};

HttpCall::HttpCall(HttpRequest request) : _transfer(std::make_unique<Transfer>()) {
    // `Send` refuses such an address at once, so the call is over without a worker.
    if (!Http::IsWebAddress(request.url)) {
        _transfer->response = Send(request, {});
        _transfer->isDone = true;
        return;
    }
    CallsInFlight& calls = InFlight();
    const Clock::time_point start = Clock::now();
    {
        const std::lock_guard lock(calls.mutex);
        // Entered before the worker starts, so that its `find` has an entry to remove.
        calls.starts.insert(start);
    }
    // The request is copied, but `transfer` is a bare pointer; it stays valid because destroying
    // the `Transfer` joins the worker first.
    _transfer->worker = std::jthread([transfer = _transfer.get(), request, start, &calls](const std::stop_token& stop) {
        transfer->response = Send(request, stop);
        transfer->isDone = true;
        {
            const std::lock_guard lock(calls.mutex);
            // Erasing by iterator removes one entry; erasing by value would also remove other
            // calls that began at the same instant.
            calls.starts.erase(calls.starts.find(start));
        }
        calls.ended.notify_all();
    });
}

// Destroying the `jthread` requests a stop and then blocks until the worker has returned.
HttpCall::~HttpCall() = default;

bool HttpCall::IsOver() { return _transfer->isDone; }

// Moves the response out, so it can be taken once, and only after `IsOver` is true.
HttpResponse HttpCall::await_resume() { return std::move(_transfer->response); }

HttpResponse Http::SendAndWait(const HttpRequest& request) { return Send(request, {}); }

// `SendAndWait` is not counted here. With a patience of 5 and calls begun at seconds 0 and 3, this
// returns by second 8, or as soon as both have ended; the wait releases the lock so that workers
// can sign off.
void Http::WaitForCallsInFlight(float patience) {
    CallsInFlight& calls = InFlight();
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(patience));
    std::unique_lock lock(calls.mutex);
    // The latest call is the last to run out of patience.
    while (!calls.starts.empty() && Clock::now() < *calls.starts.rbegin() + limit)
        calls.ended.wait_until(lock, *calls.starts.rbegin() + limit);
}

bool Http::IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && curl_strnequal(url.data(), scheme.data(), scheme.size());
    };
    // Spaces and control characters are refused; bytes from 0x80 up pass, as the parameter is
    // unsigned.
    const auto isPrintable = [](unsigned char character) { return character > ' ' && character != 0x7F; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(url, isPrintable);
}

std::string Http::PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (UNRESERVED.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return encoded;
}

}
