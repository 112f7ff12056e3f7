#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Testing {

/// Asks again and again, in real time, until `condition` holds; false if it does not within `seconds`.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 60);

/// Another program, which ends at the latest with this object or with the test's process.
class Process {
public:
    /// Both of its output streams go to `logFile`.
    Process(const std::vector<std::string>& command, std::filesystem::path logFile);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return _id; }
    bool IsRunning();
    /// Its exit code, or 128 plus the signal that ended it. It is killed if it takes too long.
    int Wait();
    /// Asks it to end, then waits.
    int Stop();
    std::string Output() const;

private:
    std::filesystem::path _logFile;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

}
