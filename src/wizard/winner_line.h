// The line that reveals one winner: name, five spaces, town, five spaces, amount.
#pragma once

#include <string>
#include <string_view>

namespace wizard {

// Name and town exactly as typed (untrimmed); the amount in plain decimal, no grouping.
std::string winnerLine(std::string_view name, std::string_view town, int amount);

} // namespace wizard
