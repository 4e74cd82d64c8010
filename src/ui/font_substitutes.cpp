/*
 * Keeps one constant table of replacement faces and searches it by exact name. The spans handed
 * out point into arrays that live as long as the program, so callers may keep them.
 */
#include "ui/font_substitutes.h"

#include <array>

namespace ui {

namespace {
using namespace std::string_view_literals;

// A plain sans of the window font's size.
constexpr std::array msSansSerif{"MS Sans Serif"sv, "Microsoft Sans Serif"sv, "Liberation Sans"sv,
                                 "Arimo"sv, "Nimbus Sans"sv};
constexpr std::array bookman{"Bookman Old Style"sv, "URW Bookman"sv, "URW Bookman L"sv,
                             "TeX Gyre Bonum"sv};
// Arial with the Central European letters; Liberation Sans has Arial's metrics.
constexpr std::array arialCe{"Arial CE"sv, "Arial"sv, "Liberation Sans"sv, "Arimo"sv,
                             "Nimbus Sans"sv};
// A script face.
constexpr std::array phyllis{"Phyllis ATT"sv, "Z003"sv, "URW Chancery L"sv, "TeX Gyre Chorus"sv};

// The face in a row must also open its list, because fontCandidates returns the list alone and the
// named face would otherwise not be tried.
constexpr std::array table{FontSubstitutes{"MS Sans Serif", msSansSerif, "fonts-liberation"},
                           FontSubstitutes{"Bookman Old Style", bookman, "fonts-urw-base35"},
                           FontSubstitutes{"Arial CE", arialCe, "fonts-liberation"},
                           FontSubstitutes{"Phyllis ATT", phyllis, "fonts-urw-base35"}};
} // namespace

std::span<const FontSubstitutes> substitutedFaces() {
    return table;
}

std::span<const std::string_view> fontCandidates(std::string_view face) {
    for (const auto& entry : table) {
        if (entry.face == face)
            return entry.candidates;
    }
    // An unlisted face gives an empty list, without even its own name in it.
    return {};
}

} // namespace ui
