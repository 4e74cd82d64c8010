// Texts that the control layer itself shows, in the program's language.
#pragma once

#include <string_view>

namespace ui {

// Shown in an error box when the window system has no timer left to start the racing number.
inline constexpr std::string_view noTimerLeftMessage =
    "Losovanie sa nedá spustiť: systém nemá voľný časovač.";

} // namespace ui
