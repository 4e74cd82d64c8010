/*
 * Answers questions about a flat list of rows whose parent links are names rather than pointers.
 * Each step up is a linear search by name, and one bounded walk, findAncestor, serves the page
 * lookup, the depth count and the inherited font and colour. The tree keeps only a span, so the
 * rows must outlive it and the row pointers it returns.
 */
#include "ui/layout_tree.h"

#include "ui/utf8.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace ui {

char32_t acceleratorOf(std::string_view caption) {
    const std::u32string letters = decodeUtf8(caption);
    // Comparing i + 1 with the size leaves out a trailing "&", which marks nothing, and copes with
    // an empty caption. In "A&&B&C" the pair at 1 and 2 is skipped, and the "&" at 4 yields 'c'.
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        if (letters[i] != U'&')
            continue;
        if (letters[i + 1] != U'&')
            return toLowerLatin(letters[i + 1]);
        ++i; // "&&" is a literal ampersand
    }
    return 0;
}

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Edit ||
           kind == ControlKind::SpinEdit;
}

bool isKeyboardStop(const LayoutRow& row) {
    return row.tabOrder >= 0 && takesFocus(row.kind);
}

LayoutTree::LayoutTree(std::span<const LayoutRow> layout) : layout_(layout) {}

const LayoutRow* LayoutTree::row(std::string_view name) const {
    for (const LayoutRow& control : controls()) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

const LayoutRow* LayoutTree::parentOf(const LayoutRow& child) const {
    return child.parent.empty() ? nullptr : row(child.parent);
}

template <typename Visit>
const LayoutRow* LayoutTree::findAncestor(const LayoutRow& start, Visit visit) const {
    const LayoutRow* at = parentOf(start);
    // A chain without a ring is shorter than the layout, so the bound never cuts off a real
    // ancestor.
    for (std::size_t step = 0; at != nullptr && step < layout_.size(); ++step) {
        if (visit(*at))
            return at;
        at = parentOf(*at);
    }
    return nullptr;
}

const LayoutRow* LayoutTree::pageOf(const LayoutRow& control) const {
    return findAncestor(control,
                        [](const LayoutRow& at) { return at.kind == ControlKind::TabSheet; });
}

std::vector<const LayoutRow*> LayoutTree::creationOrder() const {
    struct Entry {
        int depth;
        int rank;
        const LayoutRow* row;
    };
    std::vector<Entry> entries;
    for (const LayoutRow& control : controls()) {
        int depth = 0;
        // The visitor accepts no row, so the walk reaches the top and counts every parent: a
        // button on a sheet of a top-level page control gets depth 2.
        findAncestor(control, [&depth](const LayoutRow&) {
            ++depth;
            return false;
        });
        // Left at -1, a control outside the keyboard order would sort ahead of tab order 0;
        // INT_MAX puts it last at its depth.
        entries.push_back({depth, control.tabOrder < 0 ? INT_MAX : control.tabOrder, &control});
    }
    // Stable, so that rows with equal depth and rank keep their layout order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::pair{a.depth, a.rank} < std::pair{b.depth, b.rank};
    });
    std::vector<const LayoutRow*> rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries)
        rows.push_back(entry.row);
    return rows;
}

std::vector<const LayoutRow*> LayoutTree::keyboardOrder(const PageInOrder& pageInOrder,
                                                        const Reachable& reachable) const {
    std::vector<const LayoutRow*> order;
    const auto appendChildren = [&](auto&& self, std::string_view parent, std::size_t depth) {
        if (depth > layout_.size())
            return; // a ring of parents
        std::vector<const LayoutRow*> children;
        for (const LayoutRow& control : controls()) {
            if (control.tabOrder >= 0 && control.parent == parent)
                children.push_back(&control);
        }
        std::stable_sort(children.begin(), children.end(),
                         [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
        for (const LayoutRow* child : children) {
            if (child->kind == ControlKind::PageControl) {
                // Pages follow in layout order, whatever their own tabOrder; the page control's
                // place among its siblings decides where the whole group goes.
                for (const LayoutRow& page : controls()) {
                    if (page.kind == ControlKind::TabSheet && page.parent == child->name &&
                        pageInOrder(page))
                        self(self, page.name, depth + 1);
                }
            } else if (isKeyboardStop(*child) && reachable(*child)) {
                order.push_back(child);
            }
        }
    };
    appendChildren(appendChildren, std::string_view{}, 0);
    return order;
}

LayoutFont LayoutTree::fontOf(const LayoutRow& control) const {
    if (control.font)
        return *control.font;
    // The walk sees controls only, never the form's row, so the form's font is asked for
    // separately once no ancestor has one.
    const LayoutRow* owner =
        findAncestor(control, [](const LayoutRow& at) { return at.font.has_value(); });
    return (owner != nullptr ? owner->font : form().font).value_or(LayoutFont{"MS Sans Serif"});
}

Color LayoutTree::backgroundOf(const LayoutRow& control) const {
    if (control.color)
        return *control.color;
    const LayoutRow* owner =
        findAncestor(control, [](const LayoutRow& at) { return at.color.has_value(); });
    return (owner != nullptr ? owner->color : form().color).value_or(colors::BtnFace);
}

} // namespace ui
