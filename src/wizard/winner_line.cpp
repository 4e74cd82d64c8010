/*
 * Joins the fields in one string whose full length is reserved beforehand.
 */
#include "wizard/winner_line.h"

namespace wizard {

std::string winnerLine(std::string_view name, std::string_view town, int amount) {
    constexpr std::string_view gap = "     ";
    std::string line;
    // 11 characters hold the longest 32-bit amount, -2147483648.
    line.reserve(name.size() + town.size() + 2 * gap.size() + 11);
    line.append(name).append(gap).append(town).append(gap).append(std::to_string(amount));
    return line;
}

} // namespace wizard
