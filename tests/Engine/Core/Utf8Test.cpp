#include <gtest/gtest.h>

#include "Engine/Core/Utf8.h"

namespace {

using namespace Engine;

TEST(Utf8Test, CountsCharactersOfOneToFourBytesAndNeverSplitsOne) {
    const std::string_view text = "a\u00e9\u20ac\U0001F600";  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(Utf8::CountCharacters(text), 4);
    EXPECT_EQ(Utf8::CountCharacters(""), 0);
    std::string starts;
    for (const char byte : text) starts += Utf8::BeginsCharacter(byte) ? 'B' : '-';
    EXPECT_EQ(starts, "BB-B--B---");
    // A stray continuation byte begins nothing; a lone lead byte still counts as one.
    EXPECT_EQ(Utf8::CountCharacters("\x80x\xE2"), 2);
}

}
