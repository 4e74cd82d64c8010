// What the program's first screen shows, read from its stored layout, for the floor programs
// that show the same screen with nothing behind it: the intro page's boxes and credit line and
// the two navigation buttons, each with its place on the form (96 dpi), font, colour and text.
#pragma once

#include "forms/f_kalmiseno_layout.h"
#include "ui/layout_tree.h"

#include <string_view>
#include <vector>

namespace bench {

struct ShownItem {
    const ui::LayoutRow* row;
    ui::Rect place; // on the form's client area
    ui::LayoutFont font;
};

// The page area of a page control without tabs starts this far inside the control, as both front
// ends draw it; near enough for a floor.
inline constexpr int pageInset = 4;

inline std::vector<ShownItem> introScreen() {
    static const ui::LayoutTree tree(forms::losujLayout());
    std::vector<ShownItem> items;
    const ui::LayoutRow* pages = tree.row("menu");
    for (const ui::LayoutRow& row : tree.controls()) {
        const bool onIntro = row.parent == "Uvod";
        const bool onForm = row.parent.empty() && row.kind == ui::ControlKind::Button;
        if (!onIntro && !onForm)
            continue;
        ui::Rect place = row.rect;
        if (onIntro) {
            place.left += pages->rect.left + pageInset;
            place.top += pages->rect.top + pageInset;
        }
        items.push_back({&row, place, tree.fontOf(row)});
    }
    return items;
}

} // namespace bench
