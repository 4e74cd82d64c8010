// Small UTF-8 helpers for the toolkit-neutral code. Malformed bytes decode to U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t codePoint);

// Length as the native edit controls count it for their limits: UTF-16 code units, so a letter
// outside the Basic Multilingual Plane counts twice.
std::size_t utf16Length(std::string_view text);
std::size_t utf16Length(char32_t codePoint);

// Lower case for ASCII and Latin-1 Supplement / Latin Extended-A letters.
char32_t toLowerLatin(char32_t codePoint);

} // namespace ui
