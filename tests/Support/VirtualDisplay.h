#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace Testing {

/// An X server without a monitor on a free display number. While it lives, the programs that the test starts use it.
class VirtualDisplay {
public:
    /// Returns when the server takes connections; throws when it cannot be started.
    /// With a folder, it keeps its screen's pixels there, in the file "Xvfb_screen0".
    explicit VirtualDisplay(const std::string& pixelsFolder);
    VirtualDisplay() : VirtualDisplay("") {}
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t _server = 0;
    std::optional<std::string> _previousDisplay;
};

}
