/*
 * Turns packets into socket messages and back without ever blocking; a pair of numbers travels as
 * text inside a packet.
 */
#include "Platform/Desktop/WebView/WebViewProtocol.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <sys/socket.h>

namespace Platform::Desktop::WebViewProtocol {

bool Send(int socket, Kind kind, std::string_view text) {
    std::string bytes(1, static_cast<char>(kind));
    bytes += text.substr(0, MAX_PACKET_SIZE - 1);
    // MSG_NOSIGNAL makes a vanished reader an error result here instead of a SIGPIPE that would
    // end the process.
    return send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL) > 0;
}

Reception Receive(int socket, Packet& packet) {
    std::array<char, MAX_PACKET_SIZE> bytes;
    const ssize_t size = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (size < 0 && (errno == EAGAIN || errno == EINTR)) return Reception::Nothing;
    // A size of 0 means that the other end has closed; past this line the kind byte exists.
    if (size <= 0) return Reception::Closed;
    packet.kind = static_cast<Kind>(bytes[0]);
    packet.text.assign(bytes.data() + 1, bytes.data() + size);
    return Reception::Packet;
}

std::string ToText(Pair pair) { return std::to_string(pair.x) + ' ' + std::to_string(pair.y); }

Pair ToPair(const std::string& text) {
    Pair pair;
    const char* end = text.data() + text.size();
    // In "640 480" the first number stops at the blank and the second starts after it.
    const char* blank = std::from_chars(text.data(), end, pair.x).ptr;
    if (blank != end) std::from_chars(blank + 1, end, pair.y);
    return pair;
}

}
