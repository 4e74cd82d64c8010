// The faces tried, in order, for each face the layout names. The first is the named face itself;
// the rest are of the same size and style where a system lacks it. On Linux fontconfig alone
// would pick DejaVu Sans for all of them.
#pragma once

#include <span>
#include <string_view>

namespace ui {

struct FontSubstitutes {
    std::string_view face;
    std::span<const std::string_view> candidates;
    // The Debian package that installs the stand-in the Linux program is drawn with, named in
    // the package's dependencies and in the warning when no candidate is installed.
    std::string_view debianPackage;
};

// Every face the layout names, with its candidates.
std::span<const FontSubstitutes> substitutedFaces();

std::span<const std::string_view> fontCandidates(std::string_view face);

} // namespace ui
