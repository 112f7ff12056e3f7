#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// How the game and its web-view helper talk: packets of one kind byte and a text over a socket, and the page's pixels
/// in shared memory. The helper paints, says `Frame`, and leaves the pixels alone until it hears `FrameTaken`.
namespace Platform::Desktop::WebViewProtocol {

// The descriptors that the helper inherits.
inline constexpr int SOCKET = 3;
inline constexpr int PIXELS = 4;

inline constexpr int MAX_SIDE = 4096;
/// Tight RGBA rows from the top. Memory that is never painted costs nothing.
inline constexpr std::size_t PIXELS_SIZE = std::size_t{4} * MAX_SIDE * MAX_SIDE;
inline constexpr std::size_t MAX_PACKET_SIZE = 16384;

enum class Kind : char {
    // From the game.
    Resize,    // "width height"
    TextZoom,  // percent
    Load,      // address
    Evaluate,  // script
    Press,     // "x y", as the next two
    Move,
    Release,
    FrameTaken,
    // From the helper.
    Ready,
    Started,
    Loaded,
    Failed,   // reason
    Message,  // what the page said
    Frame,    // "width height"
};

struct Packet {
    Kind kind{};
    std::string text;
};

enum class Reception { Packet, Nothing, Closed };

/// Never waits: false when the other side is gone or has long stopped reading.
bool Send(int socket, Kind kind, std::string_view text = {});
/// Never waits.
Reception Receive(int socket, Packet& packet);

struct Pair {
    int x = 0;
    int y = 0;
};

std::string ToText(Pair pair);
/// What is missing or malformed is 0.
Pair ToPair(const std::string& text);

}
