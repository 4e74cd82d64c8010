// The stored layout is data; these checks keep it whole. What its texts look like on the screen
// is read from the window by the behaviour suite.
#include "forms/f_kalmiseno_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
const ui::LayoutRow& rowNamed(std::string_view name, ui::ControlKind kind) {
    for (const auto& row : forms::losujLayout()) {
        if (row.name == name && row.kind == kind)
            return row;
    }
    throw std::runtime_error("no row named " + std::string(name));
}
} // namespace

TEST(Layout, EveryParentComesBeforeItsChildrenAndNamesAreUnique) {
    const auto layout = forms::losujLayout();
    ASSERT_EQ(layout.front().kind, ui::ControlKind::Form);
    std::set<std::string_view> seen;
    std::map<std::string_view, std::set<int>> tabOrders;
    for (const auto& row : layout.subspan(1)) {
        EXPECT_TRUE(row.parent.empty() || seen.contains(row.parent)) << row.name;
        EXPECT_TRUE(seen.insert(row.name).second) << "duplicate " << row.name;
        if (row.tabOrder >= 0) {
            EXPECT_TRUE(tabOrders[row.parent].insert(row.tabOrder).second) << row.name;
        }
    }
    EXPECT_EQ(seen.size(), 30U); // the page control, 3 pages, 25 controls and the timer
}

TEST(Layout, TheCreditNamesNoPersonAndNoAddress) {
    const std::string_view credit = rowNamed("Label10", ui::ControlKind::Label).text;
    EXPECT_EQ(credit.find('@'), std::string_view::npos);
    EXPECT_EQ(credit.find("http"), std::string_view::npos);
    EXPECT_EQ(credit.find("www"), std::string_view::npos);
}

// A presenter's remote acts on one page, the audience's, and presses one button there.
TEST(Layout, TheRemoteHasOneAudiencePageAndOneButtonToPress) {
    std::vector<std::string_view> pages;
    std::vector<const ui::LayoutRow*> buttons;
    for (const auto& row : forms::losujLayout()) {
        if (row.audiencePage)
            pages.push_back(row.name);
        if (row.remoteNext)
            buttons.push_back(&row);
    }
    ASSERT_EQ(pages, std::vector<std::string_view>{"losuj"});
    EXPECT_EQ(rowNamed("losuj", ui::ControlKind::TabSheet).audiencePage, true);
    ASSERT_EQ(buttons.size(), 1U);
    EXPECT_EQ(buttons.front()->kind, ui::ControlKind::Button);
    EXPECT_EQ(buttons.front()->parent, "losuj") << "the button the remote presses is on that page";
}
