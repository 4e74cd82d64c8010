// What the program shows with the winners it starts with: the three winner lines after a full
// draw and the message for the audience. Shared by the behaviour suite and the tests that read
// the running program from another process.
#pragma once

namespace behaviour {

inline constexpr const char* firstWinnerLine = "Jožo     Mesto     1000000";
inline constexpr const char* secondWinnerLine = "Jana     Mesto     500000";
inline constexpr const char* thirdWinnerLine = "Juro     Mesto     250000";
inline constexpr const char* audienceMessage = "Toto je tá časť, ktorá je divákom predvádzaná...";

} // namespace behaviour
