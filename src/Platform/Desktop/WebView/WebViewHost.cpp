/*
 * Runs a browser in a helper process and presents it as a web view. The constructor spawns the
 * helper with one end of a socket and a block of shared memory. Requests then go out through Send,
 * while Update reads the answers, raises the events and hands painted frames to a texture. Trouble
 * with the helper is noted in _fault, which stops further sending; Update raises it as Failed once
 * and does nothing from then on.
 */
#include "Platform/Desktop/WebView/WebViewHost.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "Engine/Core/Time.h"
#include "Engine/Render/Texture.h"

namespace Platform::Desktop {

using namespace Engine;
using namespace WebViewProtocol;

namespace {

constexpr float PATIENCE_SECONDS = 30;
/// So that a page that never stops talking cannot hold up the frame.
constexpr int MAX_PACKETS_PER_FRAME = 64;

int Checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// A descriptor on its way to the helper. It is moved above the numbers that it will have there, so that handing over
/// one cannot overwrite the other.
class Inheritance {
public:
    // The duplicate gets the lowest free number from 5 up. Had the memory come in as 3 and the
    // socket as 4, copying the socket to 3 would otherwise destroy the memory's descriptor. The
    // original is closed here, so the caller must not use it again.
    explicit Inheritance(int descriptor) : _descriptor(fcntl(descriptor, F_DUPFD_CLOEXEC, PIXELS + 1)) {
        close(descriptor);
        Checked(_descriptor);
    }
    ~Inheritance() { close(_descriptor); }
    Inheritance(const Inheritance&) = delete;
    Inheritance& operator=(const Inheritance&) = delete;

    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

/// The helper leads a process group, so that the browser's processes can be ended with it.
pid_t Spawn(std::string program, const Inheritance& socket, const Inheritance& pixels) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copies made as 3 and 4 lose the close-on-exec flag and so survive into the helper, while
    // everything from 5 up is closed.
    posix_spawn_file_actions_adddup2(&files, socket.Descriptor(), SOCKET);
    posix_spawn_file_actions_adddup2(&files, pixels.Descriptor(), PIXELS);
    posix_spawn_file_actions_addclosefrom_np(&files, PIXELS + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    pid_t process = 0;
    char* const arguments[] = {program.data(), nullptr};
    const int error = posix_spawn(&process, program.c_str(), &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category());
    return process;
}

}

WebViewHost::WebViewHost(const std::filesystem::path& helperProgram) : _patience(PATIENCE_SECONDS) {
    try {
        StartHelper(helperProgram);
    } catch (const std::system_error& error) {
        // Kept for the first Update instead of being raised here, where nobody can have subscribed
        // to Failed yet.
        _fault = fmt::format("{} cannot be started: {}", helperProgram.string(), error.what());
    }
}

WebViewHost::~WebViewHost() {
    // A negative number addresses the whole process group, and 0 would mean the game's own, hence
    // the guard. Waiting afterwards keeps the dead helper from lingering as a zombie.
    if (_helper > 0) {
        kill(-_helper, SIGKILL);
        while (waitpid(_helper, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (_socket >= 0) close(_socket);
    if (_pixels) munmap(const_cast<std::uint8_t*>(_pixels), PIXELS_SIZE);
}

void WebViewHost::StartHelper(const std::filesystem::path& program) {
    int ends[2];
    Checked(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends));
    _socket = ends[0];
    // Closed when this function ends, by which time the helper has its own copy. If the game kept
    // it open, Receive could not report Closed after the helper's death.
    const Inheritance socket(ends[1]);

    const Inheritance memory(Checked(memfd_create("web view", MFD_CLOEXEC)));
    // A new memory file is empty, and reading mapped pages beyond its end would raise SIGBUS.
    Checked(ftruncate(memory.Descriptor(), PIXELS_SIZE));
    const void* pixels = mmap(nullptr, PIXELS_SIZE, PROT_READ, MAP_SHARED, memory.Descriptor(), 0);
    if (pixels == MAP_FAILED) throw std::system_error(errno, std::generic_category());
    _pixels = static_cast<const std::uint8_t*>(pixels);

    _helper = Spawn(program.string(), socket, memory);
}

void WebViewHost::Update() {
    if (_hasFailed) return;
    Packet packet;
    for (int count = 0; count < MAX_PACKETS_PER_FRAME && _fault.empty(); ++count) {
        const Reception reception = Receive(_socket, packet);
        if (reception == Reception::Nothing) break;
        if (reception == Reception::Packet)
            React(packet);
        else
            _fault = "the helper has ended";
    }
    // Charged after the packets are read, so that an answer which arrived during a long frame
    // still counts.
    if (_patience) *_patience -= Time::UnscaledDeltaTime();
    if (_patience && *_patience < 0) _fault = "the helper does not answer";

    _hasFailed = !_fault.empty();
    if (_hasFailed) Failed.Raise(_fault);
}

void WebViewHost::React(const Packet& packet) {
    if (packet.kind == Kind::Ready || packet.kind == Kind::Loaded || packet.kind == Kind::Failed) _patience.reset();
    switch (packet.kind) {
        case Kind::Ready: _isInitialized = true; return;
        case Kind::Started: return PageStarted.Raise();
        case Kind::Loaded: return PageLoaded.Raise();
        case Kind::Failed: return Failed.Raise(packet.text);
        case Kind::Message: return MessageReceived.Raise(packet.text);
        case Kind::Frame: return TakeFrame(ToPair(packet.text));
        default: return;
    }
}

void WebViewHost::TakeFrame(Pair size) {
    // The size comes from the helper and decides how much memory is read, so it is held to what
    // was mapped: 5000 x 0 becomes 4096 x 1, which is 16384 bytes.
    const int width = Clamp(size.x, 1, MAX_SIDE);
    const int height = Clamp(size.y, 1, MAX_SIDE);
    if (!_picture || _picture->Width() != width || _picture->Height() != height)
        _picture = std::make_shared<Texture>(width, height);
    _picture->SetPixels({_pixels, std::size_t{4} * width * height});
    // Sent last, because the helper may paint over the shared pixels as soon as it hears this.
    Send(Kind::FrameTaken);
}

void WebViewHost::Resize(glm::ivec2 pixels) { Send(Kind::Resize, ToText({pixels.x, pixels.y})); }

void WebViewHost::SetTextZoom(int percent) { Send(Kind::TextZoom, std::to_string(percent)); }

void WebViewHost::LoadUrl(std::string_view url) {
    // Started does not end this countdown; Loaded or Failed does.
    _patience = PATIENCE_SECONDS;
    Send(Kind::Load, url);
}

void WebViewHost::EvaluateScript(std::string_view script) { Send(Kind::Evaluate, script); }

void WebViewHost::SendTouch(TouchPhase phase, glm::ivec2 position) {
    switch (phase) {
        case TouchPhase::Began: return Send(Kind::Press, ToText({position.x, position.y}));
        case TouchPhase::Moved: return Send(Kind::Move, ToText({position.x, position.y}));
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended: return Send(Kind::Release, ToText({position.x, position.y}));
        case TouchPhase::Canceled: return Send(Kind::Release, ToText({-1, -1}));  // outside the page: no click
    }
}

void WebViewHost::Send(Kind kind, std::string_view text) {
    if (_fault.empty() && !WebViewProtocol::Send(_socket, kind, text)) _fault = "the helper does not listen";
}

// The link /proc/self/exe names the running program, so the default does not depend on the working
// directory: /opt/game/run leads to a helper in /opt/game.
WebViewHostFactory::WebViewHostFactory(std::filesystem::path helperProgram) : _helperProgram(std::move(helperProgram)) {
    if (_helperProgram.empty())
        _helperProgram = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tolvane-webview");
}

std::unique_ptr<IWebView> WebViewHostFactory::Create() {
    auto view = std::make_unique<WebViewHost>(_helperProgram);
    _newest = *view;
    return view;
}

}
