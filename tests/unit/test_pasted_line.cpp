/*
 * Decodes pasted text, takes the first line with ui::pastedLine and encodes it again to compare it
 * with the expected text.
 */
#include "ui/pasted_line.h"
#include "ui/utf8.h"

#include <gtest/gtest.h>

namespace {

bool digitsOnly(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

TEST(PastedLine, TheFirstLineWithoutControlCharacters) {
    struct Case {
        const char* pasted;
        const char* kept;
        // Null sets no filter beyond the removal of control characters. With digitsOnly the spaces
        // and the euro sign go too, and "1 000 000 €" becomes 1000000.
        bool (*accept)(char32_t);
    };
    const Case cases[] = {
        {"Mária\tKováčová\r\nsecond", "MáriaKováčová", nullptr},
        {"Ďuro\nKošice", "Ďuro", nullptr},
        {"Ďuro\rKošice", "Ďuro", nullptr},
        {"Ďuro\u2028Košice", "Ďuro", nullptr},       // Unicode's line separator
        {"Ďuro\u2029Košice", "Ďuro", nullptr},       // and its paragraph separator
        {"a\u0085b\u007fc\u009fd", "abcd", nullptr}, // C1 controls and DEL
        {"\n", "", nullptr},
        {"Tom & \U0001F600", "Tom & \U0001F600", nullptr}, // a letter beyond the BMP stays whole
        {"1 000 000 €\n7", "1000000", digitsOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        EXPECT_EQ(ui::encodeUtf8(ui::pastedLine(ui::decodeUtf8(c.pasted), c.accept)), c.kept);
    }
}

} // namespace
