// What a screen reader is told about a control, worked out once for every front end: the text a
// person sees, the keyboard shortcut a caption marks, and the name of a field that shows no
// caption of its own.
#pragma once

#include "ui/layout_row.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// The caption as it is drawn. Where the row shows accelerator marks, an "&" before a character
// underlines it and is not drawn ("&&" draws one "&"); elsewhere every "&" is drawn as it is.
std::string shownCaption(std::string_view caption, bool showAccelChar);

// "Alt+N" for a caption that marks "N" (or "n") with "&", or "" when it marks none.
std::string accessibleShortcut(std::string_view caption);

// The name a screen reader announces: the row's own name where the layout gives one (a field
// named by its column and row), otherwise the caption as it is drawn.
std::string accessibleName(const LayoutRow& row, std::string_view caption);

// How a screen reader steps through what a window shows, in reading order (the layout's).
enum class ReadingStep { First, Last, Next, Previous };
// The element stepped to among those shown (their ids, in reading order), from one of them;
// none past either end, or from an element not among them (First and Last need none).
std::optional<long> steppedTo(ReadingStep step, std::span<const long> shown, long from);

} // namespace ui
