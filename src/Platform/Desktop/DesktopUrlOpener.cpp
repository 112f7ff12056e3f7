/*
 * Opens a link by checking it, writing it to the journal, starting the browser if one is set and
 * raising `Opened`. It then starts a routine that imitates the player leaving and coming back. A
 * pause change that arrives first stops that routine.
 */
#include "Platform/Desktop/DesktopUrlOpener.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "Platform/Desktop/Journal.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr float SECONDS_TO_TAKE_FOCUS = 1;

bool IsAllowed(std::string_view url) {
    constexpr std::string_view STORE = "market://";
    // Past its scheme, a store link must be as well-formed as a web address.
    return Http::IsWebAddress(url.starts_with(STORE) ? "https://" + std::string(url.substr(STORE.size())) : url);
}

}

bool DesktopUrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("UrlOpener: not a web or store link: \"{}\"", Json::Escape(url));
        return false;
    }
    Journal::Write("OpenURL", {{"url", url}});
    if (!_browser.empty()) StartBrowser(std::string(url));
    Opened.Raise(url);

    _leaving.Stop();
    _leaving = StartRoutine(*this, LeaveAndReturn());
    // Removing first keeps one handler however many links are opened.
    World::Get<Application>().PauseChanged.Remove(this);
    World::Get<Application>().PauseChanged.Add(this, [this] { _leaving.Stop(); });
    return true;
}

void DesktopUrlOpener::StartBrowser(std::string url) {
    // `waitpid` gives 0 while a child still runs, so finished ones are collected and dropped here
    // instead of staying zombies.
    std::erase_if(_startedProcesses, [](pid_t process) { return ::waitpid(process, nullptr, WNOHANG) != 0; });

    char* const arguments[] = {_browser.data(), url.data(), nullptr};
    pid_t process = 0;
    if (const int error = ::posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments, environ))
        Log::Warning("UrlOpener: cannot start {}: {}", _browser, std::strerror(error));
    else
        _startedProcesses.push_back(process);
}

Routine DesktopUrlOpener::LeaveAndReturn() {
    co_await RealSeconds(SECONDS_TO_TAKE_FOCUS);
    auto& application = World::Get<Application>();
    application.SetPaused(true);
    application.SetPaused(false);
}

}
