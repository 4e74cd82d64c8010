/*
 * Strips accelerator marks from captions, names the shortcuts they stand for and finds the
 * neighbour a reader steps to. Nothing is kept between calls, so each result depends only on the
 * arguments.
 */
#include "ui/accessible_names.h"

#include "ui/layout_tree.h"
#include "ui/utf8.h"

#include <algorithm>

namespace ui {

std::string shownCaption(std::string_view caption, bool showAccelChar) {
    if (!showAccelChar)
        return std::string(caption);
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A mark at the very end has no character to underline and is drawn: "A&" stays "A&",
        // while "&A" gives "A".
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i; // the mark goes; the character it marks (or a second "&") stays
        shown.push_back(caption[i]);
    }
    return shown;
}

std::string accessibleShortcut(std::string_view caption) {
    char32_t key = acceleratorOf(caption);
    if (key == 0)
        return {};
    // A key outside a to z stays as acceleratorOf gave it.
    if (key >= U'a' && key <= U'z')
        key = key - U'a' + U'A'; // shortcuts are named by their capital letter
    return "Alt+" + encodeUtf8(std::u32string(1, key));
}

std::string accessibleName(const LayoutRow& row, std::string_view caption) {
    if (!row.accessibleName.empty())
        return std::string(row.accessibleName);
    return shownCaption(caption, row.showAccelChar);
}

std::optional<long> steppedTo(ReadingStep step, std::span<const long> shown, long from) {
    if (shown.empty())
        return std::nullopt;
    if (step == ReadingStep::First)
        return shown.front();
    if (step == ReadingStep::Last)
        return shown.back();
    // An id that is not shown has no neighbours. Among 4, 7, 9, Next from 7 gives 9 and Next from
    // 9 gives none.
    const auto at = std::find(shown.begin(), shown.end(), from);
    if (at == shown.end())
        return std::nullopt;
    if (step == ReadingStep::Next)
        return at + 1 != shown.end() ? std::optional(*(at + 1)) : std::nullopt;
    return at != shown.begin() ? std::optional(*(at - 1)) : std::nullopt;
}

} // namespace ui
