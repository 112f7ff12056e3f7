/*
 * Shortens counts of a thousand or more to k or M, with at most two decimals.
 */
#include "GameCore/Utility/StringUtility.h"

#include <cstdint>
#include <fmt/format.h>

namespace Tolvane2::Utilities::StringUtility {

std::string ConvertToKiloFormat(int number) {
    if (number < 1000) return std::to_string(number);
    const std::int64_t unit = number < 1'000'000 ? 1000 : 1'000'000;
    const char letter = unit == 1000 ? 'k' : 'M';
    // In whole numbers, so that halves round up exactly.
    const std::int64_t step = number < 100 * unit ? unit / 100 : unit / 10;
    // 12345 has a step of 10: it rounds to 12350, which makes 1235 hundredths and is written
    // 12.35k.
    const std::int64_t hundredths = (number + step / 2) / step * step * 100 / unit;
    const std::int64_t whole = hundredths / 100;
    const std::int64_t decimals = hundredths % 100;
    if (decimals == 0) return fmt::format("{}{}", whole, letter);
    if (decimals % 10 == 0) return fmt::format("{}.{}{}", whole, decimals / 10, letter);
    // The padding keeps 1050 as 1.05k rather than 1.5k.
    return fmt::format("{}.{:02}{}", whole, decimals, letter);
}

}
