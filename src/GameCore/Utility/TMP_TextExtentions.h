#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace Engine {
class Text;
}

/// Writes numbers into labels without allocating. A text is built back to front in a buffer of 64 characters; of a
/// longer one, the beginning is cut off.
namespace Tolvane2::Helpers::TMP_TextExtentions {

void SetSigned(Engine::Text& text, std::int64_t number, std::string_view prefix, std::string_view postfix);
void SetUnsigned(Engine::Text& text, std::uint64_t number, std::string_view prefix, std::string_view postfix);

template <std::integral T>
void SetText(Engine::Text& text, T number, std::string_view prefix = {}, std::string_view postfix = {}) {
    if constexpr (std::signed_integral<T>)
        SetSigned(text, number, prefix, postfix);
    else
        SetUnsigned(text, number, prefix, postfix);
}

// At most `precision` decimals, cut off rather than rounded, without trailing zeros.
void SetText(Engine::Text& text, float number, std::string_view prefix, std::string_view postfix, int precision);
void SetText(Engine::Text& text, double number, std::string_view prefix, std::string_view postfix, int precision);

template <std::floating_point T>
void SetText(Engine::Text& text, T number, int precision) {
    SetText(text, number, {}, {}, precision);
}

}
