/*
 * Starts Xvfb as a child process, learns its display number through a pipe and puts that into
 * DISPLAY. The destructor restores the variable, then ends the server and collects it.
 */
#include "Support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

VirtualDisplay::VirtualDisplay(const std::string& pixelsFolder) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("Cannot make a pipe");
    const std::string writeEnd = std::to_string(channel[1]);
    _server = fork();
    if (_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves no server behind
        // Without a folder, the null in place of "-fbdir" ends the argument list early.
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x1080x24", "-nolisten", "tcp",
               "-noreset", "-nocursor", pixelsFolder.empty() ? nullptr : "-fbdir", pixelsFolder.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this copy stayed open, the read below would never end if the server failed to start.
    close(channel[1]);

    std::string number;
    // Blocks until the server reports its number: "99" and a newline make DISPLAY ":99".
    for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(channel[0]);
    if (number.empty()) throw std::runtime_error("Cannot start Xvfb");

    if (const char* previous = std::getenv("DISPLAY")) _previousDisplay = previous;
    setenv("DISPLAY", (':' + number).c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    if (_previousDisplay)
        setenv("DISPLAY", _previousDisplay->c_str(), true);
    else
        unsetenv("DISPLAY");
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

}
