/*
 * Runs another program with its output in a log file, and follows it by polling. IsRunning
 * collects the exit code, and Wait and Stop build on it.
 */
#include "Support/Process.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Engine/Core/Files.h"

namespace Testing {

bool Eventually(const std::function<bool()>& condition, double seconds) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration<double>(seconds);
    // The condition is asked before the clock, so it gets one try even with zero seconds.
    for (; !condition(); std::this_thread::sleep_for(20ms))
        if (steady_clock::now() > end) return false;
    return true;
}

Process::Process(const std::vector<std::string>& command, std::filesystem::path logFile)
    : _logFile(std::move(logFile)) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    // The child's copies on the output streams survive the exec, while this descriptor closes.
    const int log = ::open(_logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    _id = log < 0 ? -1 : ::fork();
    // The child must not return into the test's code: if the program cannot be run, it exits with
    // 127, which Wait then reports.
    if (_id == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execvp(arguments.front(), arguments.data());
        ::_exit(127);
    }
    ::close(log);
    if (_id < 0) throw std::runtime_error("Cannot start " + command.front());
}

Process::~Process() { Stop(); }

// A process can be collected only once, so its code is kept and the id is not asked about again.
// An end by SIGTERM, signal 15, gives 143.
bool Process::IsRunning() {
    if (int status = 0; !_exitCode && ::waitpid(_id, &status, WNOHANG) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !_exitCode;
}

int Process::Wait() {
    while (!Eventually([this] { return !IsRunning(); })) ::kill(_id, SIGKILL);
    return *_exitCode;
}

int Process::Stop() {
    // Once collected, the id may belong to another process, so no signal is sent.
    if (IsRunning()) ::kill(_id, SIGTERM);
    return Wait();
}

std::string Process::Output() const { return Engine::Files::Read(_logFile).value_or(""); }

}
