/*
 * Turns save records into text and back, as JSON or as binary JSON wrapped in Base64. Both ways of
 * reading end in `OverwriteFromJson`, which fills the caller's record in place, and both turn a
 * `DataError` into false, so the caller can go on with its defaults.
 */
#include "GameModules/Core/SaveSystem/DataFormatters.h"

#include "Engine/Data/BinaryJson.h"

namespace Kestrune::Modules::SaveLoadSystem {

using namespace Engine;

namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The low `bitCount` bits of `bits` are still unwritten; the mask drops older ones. "M" (77) gives
// 77 >> 2 = 19, "T"; its last two bits, moved up by four, give 16, "Q"; padding makes it "TQ==".
std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += BASE64_DIGITS[bits >> (bitCount - 6) & 63];
    }
    if (bitCount > 0) text += BASE64_DIGITS[bits << (6 - bitCount) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

// Reads up to the first "=" and drops leftover bits that fill no byte: "TQ==" holds 19 and 16,
// joined 1232, and 1232 >> 4 = 77, "M".
std::string FromBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : text.substr(0, text.find('='))) {
        const std::size_t value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos) throw DataError("not Base64");
        bits = bits << 6 | static_cast<unsigned>(value);
        for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
    }
    return bytes;
}

}

bool JsonDataFormatter::Deserialize(std::string_view serializedData, Record fresh) const {
    try {
        OverwriteFromJson(fresh, serializedData);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

std::string BinaryDataFormatter::Serialize(Record data) const { return ToBase64(BinaryJson::Encode(data.Write())); }

bool BinaryDataFormatter::Deserialize(std::string_view serializedData, Record fresh) const {
    try {
        OverwriteFromJson(fresh, BinaryJson::Decode(FromBase64(serializedData)).ToString());
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}
