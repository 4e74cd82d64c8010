// How a spin box turns its text into an amount, shared by every front end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The integer the text holds: optional sign, then decimal digits, nothing else. A value too
// large for an int saturates, so that clamping later gives the nearest bound.
std::optional<long long> parseSpinInteger(std::string_view text);

// The amount a spin box stands for: the integer in its text brought into [min, max], or min when
// the text is no integer. Reading clamps too, so the amount drawn is always the one the box shows
// once it has lost the focus.
int spinValueFromText(std::string_view text, int min, int max);

// The text a spin box shows after losing the focus: the amount in plain decimal.
std::string normalizedSpinText(std::string_view text, int min, int max);

// The amount after one step of an arrow (or the Up and Down keys), kept within [min, max].
int steppedSpinValue(std::string_view text, int min, int max, int increment, bool up);

// Typed characters a spin box takes: digits, signs, the decimal separators. Control keys are
// handled before this check.
bool spinAcceptsChar(char32_t ch);

} // namespace ui
