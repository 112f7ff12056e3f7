/*
 * Builds a label's text in a fixed array on the stack and hands it to the engine in one SetText
 * call. The public functions pass a lambda for their type of number to Write, which runs the
 * postfix, the number and the prefix through one BackwardsWriter. Working backwards lets digits be
 * stored as division yields them, lowest first, without counting them beforehand. ReverseArray
 * then restores the reading order, so it has to come last.
 */
#include "GameCore/Utility/TMP_TextExtentions.h"

#include "Engine/UI/Text.h"

namespace Tolvane2::Helpers::TMP_TextExtentions {
namespace {

/// Takes a text from its last character to its first.
class BackwardsWriter {
public:
    void AddStringToArray(std::string_view text) {
        for (auto character = text.rbegin(); character != text.rend(); ++character) Add(*character);
    }

    // The loop tests after writing, so zero still gives one digit.
    void SetInteger(std::uint64_t magnitude, bool isNegative = false) {
        do {
            Add(static_cast<char>('0' + magnitude % 10));
        } while (magnitude /= 10);
        if (isNegative) Add('-');
    }

    void SetInteger(std::int64_t number) {
        const auto bits = static_cast<std::uint64_t>(number);
        // Negating in unsigned arithmetic also covers the lowest int64, whose magnitude has no
        // signed form.
        SetInteger(number < 0 ? ~bits + 1 : bits, number < 0);
    }

    template <class T>
    void SetFloat(T number, int precision) {
        // NaN becomes 0, and larger values, infinity included, are held at 2^63 so that the cast
        // to uint64 is defined.
        const T magnitude = std::isnan(number) ? 0 : std::min<T>(std::abs(number), 0x1p63);
        const auto whole = static_cast<std::uint64_t>(magnitude);
        T fraction = magnitude - static_cast<T>(whole);

        std::array<char, CAPACITY> decimals{};
        std::size_t kept = 0;
        for (int i = 0; i < std::min<int>(precision, CAPACITY); ++i) {
            fraction *= 10;
            const int digit = std::min(static_cast<int>(fraction), 9);
            fraction -= static_cast<T>(digit);
            decimals[static_cast<std::size_t>(i)] = static_cast<char>('0' + digit);
            // Marks the end of the last nonzero digit: 2.50 keeps one decimal, and a whole number
            // keeps none, so its point goes too.
            if (digit != 0) kept = static_cast<std::size_t>(i) + 1;
        }
        AddStringToArray({decimals.data(), kept});
        if (kept > 0) Add('.');
        // The sign needs a nonzero digit to show: -0.004 at precision 2 reads 0, not -0.
        SetInteger(whole, number < 0 && (kept > 0 || whole != 0));
    }

    std::string_view ReverseArray() {
        std::reverse(arr.begin(), arr.begin() + charIndex);
        // The view points into this writer and is good only while the writer lives.
        return {arr.data(), charIndex};
    }

private:
    static constexpr std::size_t CAPACITY = 64;

    void Add(char character) {
        if (charIndex < CAPACITY) arr[charIndex++] = character;
    }

    std::array<char, CAPACITY> arr{};
    std::size_t charIndex = 0;
};

template <class WriteNumber>
void Write(Engine::Text& text, std::string_view prefix, std::string_view postfix, WriteNumber writeNumber) {
    BackwardsWriter writer;
    writer.AddStringToArray(postfix);
    writeNumber(writer);
    writer.AddStringToArray(prefix);
    text.SetText(writer.ReverseArray());
}

}

void SetSigned(Engine::Text& text, std::int64_t number, std::string_view prefix, std::string_view postfix) {
    Write(text, prefix, postfix, [=](BackwardsWriter& writer) { writer.SetInteger(number); });
}

void SetUnsigned(Engine::Text& text, std::uint64_t number, std::string_view prefix, std::string_view postfix) {
    Write(text, prefix, postfix, [=](BackwardsWriter& writer) { writer.SetInteger(number); });
}

void SetText(Engine::Text& text, float number, std::string_view prefix, std::string_view postfix, int precision) {
    Write(text, prefix, postfix, [=](BackwardsWriter& writer) { writer.SetFloat(number, precision); });
}

void SetText(Engine::Text& text, double number, std::string_view prefix, std::string_view postfix, int precision) {
    Write(text, prefix, postfix, [=](BackwardsWriter& writer) { writer.SetFloat(number, precision); });
}

}
