// The stored layout is data; these checks keep it whole and its texts exact.
#include "forms/f_kalmiseno_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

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

TEST(Layout, NoPageShowsATab) {
    for (const char* page : {"Uvod", "vyherci", "losuj"})
        EXPECT_FALSE(rowNamed(page, ui::ControlKind::TabSheet).tabVisible) << page;
}

TEST(Layout, TextsKeepTheirSpacesAndDiacritics) {
    const std::string heading = "Meno výhercu" + std::string(26, ' ') + "Bydlisko" +
                                std::string(23, ' ') + "Výherná čiastka";
    EXPECT_EQ(rowNamed("Label1", ui::ControlKind::Label).text, heading);
    EXPECT_EQ(rowNamed("Label4", ui::ControlKind::Label).text, "Meno 1 výhercu : ");
    EXPECT_EQ(rowNamed("Label5", ui::ControlKind::Label).text, "Meno 2 výhercu :");
    EXPECT_EQ(rowNamed("Label7", ui::ControlKind::Label).text, "Meno 3 výhercu :");
    EXPECT_EQ(rowNamed("Label9", ui::ControlKind::Label).text, "Šťastným výhercom gratulujeme !!!");
    EXPECT_EQ(rowNamed("losuj", ui::ControlKind::Form).text, "Kalmiseno");
}

TEST(Layout, OnlyTheWinnerLinesShowAmpersandsAsTyped) {
    for (const auto& row : forms::losujLayout()) {
        const bool winnerLine =
            row.name == "Label3" || row.name == "Label6" || row.name == "Label8";
        EXPECT_EQ(row.showAccelChar, !winnerLine) << row.name;
    }
}

TEST(Layout, TheCreditNamesNoPersonAndNoAddress) {
    const std::string_view credit = rowNamed("Label10", ui::ControlKind::Label).text;
    EXPECT_EQ(credit.find('@'), std::string_view::npos);
    EXPECT_EQ(credit.find("http"), std::string_view::npos);
    EXPECT_EQ(credit.find("www"), std::string_view::npos);
}
