#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Platform/UrlOpener.h"

namespace Platform::Desktop {

/// Writes each link to the `Journal` and starts the browser with it, directly and never through a shell. If nothing has
/// taken the focus a moment later, it pauses and resumes the application itself, since windows wait for the player's
/// return.
class DesktopUrlOpener final : public Engine::Object, public IUrlOpener {
public:
    /// `browser` is a program that takes the link as its one argument. Without one, nothing is started.
    explicit DesktopUrlOpener(std::string browser = {}) : _browser(std::move(browser)) {}

    bool Open(std::string_view url) override;

private:
    void StartBrowser(std::string url);
    Engine::Routine LeaveAndReturn();

    std::string _browser;
    std::vector<int> _startedProcesses;
    Engine::RoutineHandle _leaving;
};

}
