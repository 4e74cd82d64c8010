// The rules of the stored layout's control tree, kept once for every front end: which controls
// take the focus and in what order, a caption's accelerator key, the page a control sits on, the
// order in which controls are made, and the font and colour a control takes from its parents.
// Each front end answers only what it alone knows: which controls are shown and enabled now, and
// which page a page control shows.
#pragma once

#include "ui/layout_row.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

// The key that a caption marks with "&", lower-cased (Latin letters), or 0 when it marks none.
// "&&" is a literal ampersand, not a mark.
char32_t acceleratorOf(std::string_view caption);

// Buttons, edits and spin boxes take the keyboard focus; labels, texts and containers never do.
bool takesFocus(ControlKind kind);

// Whether the control is a stop of the keyboard order: it takes the focus and the layout gives it
// a place in the order. A screen reader reports just these as focusable.
bool isKeyboardStop(const LayoutRow& row);

class LayoutTree {
public:
    // The first row is the form's; the rest are its controls, each parent before its children.
    explicit LayoutTree(std::span<const LayoutRow> layout);

    std::span<const LayoutRow> layout() const { return layout_; }
    const LayoutRow& form() const { return layout_.front(); }
    std::span<const LayoutRow> controls() const { return layout_.subspan(1); }

    // Among the controls only: the form may share its name with one of its pages.
    const LayoutRow* row(std::string_view name) const;
    // The control's parent row, or nullptr for the form's own children.
    const LayoutRow* parentOf(const LayoutRow& row) const;
    // The page (tab sheet) that the control sits on, at any depth, or nullptr.
    const LayoutRow* pageOf(const LayoutRow& row) const;

    // Parents before their children (by depth), then by tab order; controls outside the keyboard
    // order after those in it. A window system that stacks new child windows below their
    // siblings then needs no reordering for its dialog keyboard.
    std::vector<const LayoutRow*> creationOrder() const;

    // The controls that take the focus, in keyboard order: the form's children by tab order, a
    // container's children in its place, and a page control standing for its pages (a page
    // control without tabs is no stop of its own). `pageInOrder` says which pages count: the page
    // shown, or every page where the toolkit skips hidden ones itself; `reachable` says whether a
    // control is shown and enabled now.
    using PageInOrder = std::function<bool(const LayoutRow& page)>;
    using Reachable = std::function<bool(const LayoutRow& control)>;
    std::vector<const LayoutRow*> keyboardOrder(const PageInOrder& pageInOrder,
                                                const Reachable& reachable) const;

    // A control's own font, else the nearest parent's, else the form's.
    LayoutFont fontOf(const LayoutRow& row) const;
    // A control's own background colour, else the nearest parent's, else the form's.
    Color backgroundOf(const LayoutRow& row) const;

private:
    // Walks up from the control's parent; the bound keeps a layout whose parents form a ring from
    // hanging.
    template <typename Visit>
    const LayoutRow* findAncestor(const LayoutRow& row, Visit visit) const;

    std::span<const LayoutRow> layout_;
};

} // namespace ui
