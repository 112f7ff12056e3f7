#pragma once

#include <algorithm>
#include <string_view>

/// The character boundaries of UTF-8 texts. A character is a lead byte and the continuation bytes after it; a text
/// that is not valid UTF-8 is still cut only between whole bytes.
namespace Engine::Utf8 {

/// False for a continuation byte, 10xxxxxx.
constexpr bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

inline int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, BeginsCharacter));
}

}
