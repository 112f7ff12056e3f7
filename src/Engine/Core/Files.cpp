/*
 * Reads and replaces whole files through POSIX calls. `Replace` writes a temporary file beside the
 * target, renames it over the target and queues the path for `Flusher`, whose thread does the slow
 * `fsync`. The mutex guards the set of waiting paths, which is all that the two threads share.
 * Errors travel as `errno` values until `Fail` turns them into exceptions.
 */
#include "Engine/Core/Files.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Engine::Files {
namespace {

[[noreturn]] void Fail(int error, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : _id(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(_id);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _id >= 0; }
    int Id() const { return _id; }

private:
    int _id;
};

/// Waits for the disk on a thread of its own. A file that is replaced again before its turn is flushed once.
class Flusher {
public:
    void Add(const std::filesystem::path& path) {
        const std::lock_guard lock(_mutex);
        _waiting.insert(path);
        _wake.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // After a stop request the wait still returns true while paths are left, so the queue is
        // emptied before the thread ends.
        while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); })) {
            const std::filesystem::path path = std::move(_waiting.extract(_waiting.begin()).value());
            // Flushing without the lock keeps `Add` from waiting for the disk.
            lock.unlock();
            // The folder is flushed as well, because the rename changed an entry in it. A path
            // that cannot be opened is skipped.
            for (const auto& target : {path, path.parent_path()})
                if (const Descriptor file(target, O_RDONLY); file.IsOpen()) ::fsync(file.Id());
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::set<std::filesystem::path> _waiting;
    // Declared last: the thread starts after the members it uses are built, and is joined before
    // they are destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

/// Returns 0 or the error's number.
int WriteAll(const std::filesystem::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return errno;
    // A write may take just part of the content, and one interrupted by a signal is tried again.
    while (!content.empty()) {
        const ssize_t written = ::write(file.Id(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}

std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxSize) {
    // `O_NONBLOCK` keeps the open from hanging on a named pipe that has no writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    struct stat status{};
    if (!file.IsOpen() || ::fstat(file.Id(), &status) != 0) Fail(errno, path);
    if (S_ISDIR(status.st_mode)) Fail(EISDIR, path);
    if (static_cast<std::size_t>(status.st_size) > maxSize) Fail(EFBIG, path);

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(file.Id(), content.data() + filled, content.size() - filled);
        // The file got shorter since `fstat`; the content is cut to what was read.
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail(errno, path);
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    return content;
}

void Replace(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    int error = WriteAll(temporary, content);
    // The folder is missing. Trying first spares the usual case a check.
    if (error == ENOENT) {
        std::filesystem::create_directories(path.parent_path());
        error = WriteAll(temporary, content);
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail(error, path);
    }
    static Flusher flusher;
    flusher.Add(path);
}

}
