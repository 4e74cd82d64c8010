// The faces tried, in order, for each face the layout names. The first is the named face itself;
// the rest are of the same size and style where a system lacks it. On Linux fontconfig alone
// would pick DejaVu Sans for all of them.
#pragma once

#include <span>
#include <string_view>

namespace ui {

std::span<const std::string_view> fontCandidates(std::string_view face);

} // namespace ui
