// The control tree's rules, on a small layout of their own and on the program's.
#include "forms/f_kalmiseno_layout.h"
#include "ui/layout_tree.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using ui::ControlKind;
using ui::LayoutRow;

// A form with a page control of two pages, written out of order on purpose: tab order, not the
// order of the rows, decides.
const ui::LayoutFont formFont{"Form Face", 11};
// Only the page "first" carries this font. Its controls must find it there, while those of
// "second" must go on up to the form.
const ui::LayoutFont pageFont{"Page Face", 8};
// "Later" stands before "pages" and Edit2 before Edit1, against their tab orders, so an
// implementation that kept the order of the rows would fail. "Text" and Edit1 share tab order 0 to
// test a tie.
const std::array tree{
    LayoutRow{
        .kind = ControlKind::Form, .name = "form", .font = formFont, .color = ui::colors::BtnFace},
    LayoutRow{.kind = ControlKind::Button, .name = "Later", .tabOrder = 2},
    LayoutRow{.kind = ControlKind::PageControl, .name = "pages", .tabOrder = 0},
    LayoutRow{.kind = ControlKind::TabSheet, .name = "first", .parent = "pages", .font = pageFont},
    LayoutRow{.kind = ControlKind::TabSheet,
              .name = "second",
              .parent = "pages",
              .color = ui::colors::Yellow},
    LayoutRow{.kind = ControlKind::Edit, .name = "Edit2", .parent = "first", .tabOrder = 1},
    LayoutRow{.kind = ControlKind::Label, .name = "Text", .parent = "first", .tabOrder = 0},
    LayoutRow{.kind = ControlKind::Edit, .name = "Edit1", .parent = "first", .tabOrder = 0},
    LayoutRow{.kind = ControlKind::SpinEdit, .name = "Spin", .parent = "second", .tabOrder = 0},
};

// Keeps the order of the rows and turns pointers into names, so that a failed comparison prints
// something readable.
std::vector<std::string> names(const std::vector<const LayoutRow*>& rows) {
    std::vector<std::string> out;
    for (const LayoutRow* row : rows)
        out.emplace_back(row->name);
    return out;
}

// A doubled ampersand is a literal one and marks nothing. In "A &&&B" the first two make such a
// pair and the third marks B. The key comes back in lower case, also for Ď, and 0 means that there
// is none.
TEST(LayoutTree, AcceleratorIsTheLetterAfterASingleAmpersand) {
    const struct {
        const char* caption;
        char32_t key;
    } cases[] = {
        {"<< &Naspäť", U'n'}, {"Ď&alej >>", U'a'}, {"&Ďalej", U'ď'},  {"A && B", 0},
        {"A &&&B", U'b'},     {"no mark", 0},      {"trailing &", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::acceleratorOf(c.caption), c.key) << c.caption;
}

// The first predicate chooses the pages and the second the controls. "pages" has tab order 0 and
// "Later" 2, so the controls of the pages come first. The page control, the pages and the label
// "Text" do not appear in the result themselves.
TEST(LayoutTree, KeyboardOrderFollowsTabOrderIntoThePagesThatCount) {
    const ui::LayoutTree layout(tree);
    const auto everyControl = [](const LayoutRow&) { return true; };
    const auto firstPageOnly = [](const LayoutRow& page) { return page.name == "first"; };
    EXPECT_EQ(names(layout.keyboardOrder(firstPageOnly, everyControl)),
              (std::vector<std::string>{"Edit1", "Edit2", "Later"}));
    EXPECT_EQ(names(layout.keyboardOrder(everyControl, everyControl)),
              (std::vector<std::string>{"Edit1", "Edit2", "Spin", "Later"}));
    // A control that the second predicate refuses is left out, and the others keep their order.
    const auto notEdit1 = [](const LayoutRow& row) { return row.name != "Edit1"; };
    EXPECT_EQ(names(layout.keyboardOrder(firstPageOnly, notEdit1)),
              (std::vector<std::string>{"Edit2", "Later"}));
}

TEST(LayoutTree, PagesParentsFontsAndColoursComeFromTheTree) {
    const ui::LayoutTree layout(tree);
    // row() returns a pointer that is dereferenced unchecked here, so the names used must exist in
    // the tree.
    const LayoutRow& spin = *layout.row("Spin");
    EXPECT_EQ(layout.pageOf(spin)->name, "second");
    EXPECT_EQ(layout.parentOf(spin)->name, "second");
    // A control that sits directly on the form has no page, and the answer is null.
    EXPECT_EQ(layout.pageOf(*layout.row("Later")), nullptr);
    EXPECT_EQ(layout.fontOf(*layout.row("Edit1")), pageFont) << "the page's own font";
    EXPECT_EQ(layout.fontOf(spin), formFont) << "the form's, through a page without one";
    // Spin has the yellow of its own page; the page "first" sets no colour, so Edit1 below gets
    // the form's.
    EXPECT_EQ(layout.backgroundOf(spin), ui::colors::Yellow);
    EXPECT_EQ(layout.backgroundOf(*layout.row("Edit1")), ui::colors::BtnFace);
}

TEST(LayoutTree, ParentsAreMadeBeforeChildrenAndSiblingsInTabOrder) {
    // Depth first, then tab order; rows of equal rank keep the layout's order ("Text" before
    // "Edit1").
    const ui::LayoutTree layout(tree);
    // Tab order ranks a whole depth at once, not page by page: Spin with 0 on the second page
    // comes before Edit2 with 1 on the first. The form itself is not in the list.
    EXPECT_EQ(names(layout.creationOrder()),
              (std::vector<std::string>{"pages", "Later", "first", "second", "Text", "Edit1",
                                        "Spin", "Edit2"}));
}

TEST(LayoutTree, TheFormsNameDoesNotHideThePageOfTheSameName) {
    // The program's form and its draw page are both called "losuj".
    const ui::LayoutTree layout(forms::losujLayout());
    // This has to be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(layout.row("losuj"), nullptr);
    EXPECT_EQ(layout.row("losuj")->kind, ControlKind::TabSheet);
    EXPECT_EQ(layout.pageOf(*layout.row("Button3")), layout.row("losuj"));
}

TEST(LayoutTree, ARingOfParentsEndsTheWalk) {
    // Each page names the other as its parent and neither leads to the form, so a walk up to the
    // root would never finish.
    const std::array ring{
        LayoutRow{.kind = ControlKind::Form, .name = "form"},
        LayoutRow{.kind = ControlKind::TabSheet, .name = "a", .parent = "b", .tabOrder = 0},
        LayoutRow{.kind = ControlKind::TabSheet, .name = "b", .parent = "a", .tabOrder = 0},
    };
    const ui::LayoutTree layout(ring);
    // The search starts at the parent and stops at the nearest page, so it never goes round the
    // ring. creationOrder must end as well and still return both rows.
    EXPECT_EQ(layout.pageOf(*layout.row("a")), layout.row("b"));
    EXPECT_EQ(layout.creationOrder().size(), 2U);
}

} // namespace
