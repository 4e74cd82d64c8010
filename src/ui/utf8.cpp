/*
 * Converts between UTF-8 and code points, counts UTF-16 units and lowers Latin letters. Decoding
 * and encoding share one rule: surrogates and values above 0x10FFFF become U+FFFD, so neither
 * direction reports an error. The UTF-16 length of a text is taken from its decoded form, so a
 * replaced byte counts as one unit.
 */
#include "ui/utf8.h"

namespace ui {

namespace {
constexpr char32_t replacement = 0xFFFD;

// Bytes a lead byte announces after itself, or -1 for a byte that cannot lead.
int continuationCount(unsigned char lead) {
    if (lead < 0x80)
        return 0;
    // C0 and C1 could only begin overlong two-byte forms. Refusing them here is why decodeUtf8
    // checks just the longer sequences for that.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    // A lead above F4 would give a value beyond 0x10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}
} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int announced = continuationCount(lead);
        const auto more = static_cast<std::size_t>(announced);
        // The sequence must end inside the text: two bytes announced at index 3 need index 5,
        // which a text of 5 bytes lacks. The sign is tested first because -1 becomes a huge value
        // in the unsigned count.
        if (announced < 0 || i + more >= text.size()) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // The mask drops the lead's length bits. For E2 82 AC it is 0x0F, so cp starts as 2, grows
        // to 0x82 and ends as 0x20AC.
        char32_t cp = more == 0 ? lead : lead & (0x3FU >> more);
        bool valid = true;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        const bool overlong = (more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000);
        if (!valid || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(replacement);
            // Skips the lead alone, so that good characters behind a broken sequence survive: E2
            // 41 42 gives U+FFFD, A and B.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += more + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // The lead takes the bits above the low six, and the next byte takes those six: U+00E9
        // becomes C3 A9. The longer forms below add further groups of six.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        appendUtf8(out, cp);
    return out;
}

std::size_t utf16Length(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (char32_t cp : decodeUtf8(text))
        length += utf16Length(cp);
    return length;
}

char32_t toLowerLatin(char32_t cp) {
    if (cp >= U'A' && cp <= U'Z')
        return cp + 32;
    // Latin-1: À..Þ except ×.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    // Latin Extended-A pairs upper/lower on even/odd code points, with a shifted run in the middle.
    if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177))
        return cp | 1U;
    // In these runs the capital is the odd code point: 0x139 gives 0x13A, and 0x13A stays as it
    // is.
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E))
        return (cp % 2 == 1) ? cp + 1 : cp;
    // This capital's small letter lies back in Latin-1, so no pairing rule reaches it.
    if (cp == 0x178)
        return 0xFF;
    return cp;
}

} // namespace ui
