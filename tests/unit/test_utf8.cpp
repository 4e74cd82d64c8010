/*
 * Checks UTF-8 decoding and encoding, the length in UTF-16 units, and the lower-casing of single
 * letters, against literal results.
 */
#include "ui/utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, RoundTripsAndCountsAsNativeEditsDo) {
    const std::string text = "Šťastie 王 😀 ǅ";
    EXPECT_EQ(ui::encodeUtf8(ui::decodeUtf8(text)), text);
    // Seven letters, three spaces, 王 and ǅ make 12 units; the emoji lies above U+FFFF and adds a
    // surrogate pair.
    EXPECT_EQ(ui::utf16Length(text), 14U); // 😀 counts twice
    EXPECT_EQ(ui::utf16Length("Jožo"), 4U);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(ui::decodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    EXPECT_EQ(ui::decodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD})); // overlong
    EXPECT_EQ(ui::decodeUtf8("\xED\xA0\x80"),
              (std::u32string{0xFFFD, 0xFFFD, 0xFFFD})); // surrogate
    // The literal is split because "b" is a hex digit and would otherwise join the \xFF escape.
    EXPECT_EQ(ui::decodeUtf8("\xFF"
                             "b"),
              (std::u32string{0xFFFD, U'b'}));
}

TEST(Utf8, LowerCasesCentralEuropeanLetters) {
    // The last two, already lower case and a digit, must come back unchanged.
    EXPECT_EQ(ui::encodeUtf8(std::u32string{ui::toLowerLatin(U'Ľ'), ui::toLowerLatin(U'Š'),
                                            ui::toLowerLatin(U'Ť'), ui::toLowerLatin(U'Ŕ'),
                                            ui::toLowerLatin(U'Ž'), ui::toLowerLatin(U'Ä'),
                                            ui::toLowerLatin(U'ô'), ui::toLowerLatin(U'9')}),
              "ľšťŕžäô9");
}
