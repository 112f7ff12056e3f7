#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

namespace Detail {

/// The compiler spells a named value "[Value = Scope::Name]" and any other "[Value = (Scope)7]".
template <auto Value>
consteval std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, int... Values>
consteval auto SpelledNames(std::integer_sequence<int, Values...>) {
    return std::array{SpelledName<static_cast<Enum>(Values)>()...};
}

}

/// The names of the values 0 to 39 of a scoped enumeration, empty where a value has none.
template <class Enum>
inline constexpr auto ENUM_NAMES = Detail::SpelledNames<Enum>(std::make_integer_sequence<int, 40>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < ENUM_NAMES<Enum>.size() ? ENUM_NAMES<Enum>[index] : std::string_view();
}

}
