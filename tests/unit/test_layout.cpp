// The stored layout is data; these checks keep it whole and its texts exact.
#include "forms/f_kalmiseno_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {
const ui::ControlSpec& row(std::string_view name, ui::ControlKind kind) {
    for (const auto& spec : forms::losujLayout()) {
        if (spec.name == name && spec.kind == kind)
            return spec;
    }
    throw std::runtime_error("no row " + std::string(name));
}
} // namespace

TEST(Layout, EveryParentComesBeforeItsChildrenAndNamesAreUnique) {
    const auto layout = forms::losujLayout();
    ASSERT_EQ(layout.front().kind, ui::ControlKind::Form);
    std::set<std::string_view> seen;
    std::map<std::string_view, std::set<int>> tabOrders;
    for (const auto& spec : layout.subspan(1)) {
        EXPECT_TRUE(spec.parent.empty() || seen.contains(spec.parent)) << spec.name;
        EXPECT_TRUE(seen.insert(spec.name).second) << "duplicate " << spec.name;
        if (spec.tabOrder >= 0) {
            EXPECT_TRUE(tabOrders[spec.parent].insert(spec.tabOrder).second) << spec.name;
        }
    }
    EXPECT_EQ(seen.size(), 30U); // the page control, 3 pages, 25 controls and the timer
}

TEST(Layout, NoPageShowsATab) {
    for (const char* page : {"Uvod", "vyherci", "losuj"})
        EXPECT_FALSE(row(page, ui::ControlKind::TabSheet).tabVisible) << page;
}

TEST(Layout, TextsKeepTheirSpacesAndDiacritics) {
    const std::string heading = "Meno výhercu" + std::string(26, ' ') + "Bydlisko" +
                                std::string(23, ' ') + "Výherná čiastka";
    EXPECT_EQ(row("Label1", ui::ControlKind::Label).text, heading);
    EXPECT_EQ(row("Label4", ui::ControlKind::Label).text, "Meno 1 výhercu : ");
    EXPECT_EQ(row("Label5", ui::ControlKind::Label).text, "Meno 2 výhercu :");
    EXPECT_EQ(row("Label7", ui::ControlKind::Label).text, "Meno 3 výhercu :");
    EXPECT_EQ(row("Label9", ui::ControlKind::Label).text, "Šťastným výhercom gratulujeme !!!");
    EXPECT_EQ(row("losuj", ui::ControlKind::Form).text, "Kalmiseno");
}

TEST(Layout, OnlyTheWinnerLinesShowAmpersandsAsTyped) {
    for (const auto& spec : forms::losujLayout()) {
        const bool winnerLine =
            spec.name == "Label3" || spec.name == "Label6" || spec.name == "Label8";
        EXPECT_EQ(spec.showAccelChar, !winnerLine) << spec.name;
    }
}

TEST(Layout, TheCreditNamesNoPersonAndNoAddress) {
    const std::string_view credit = row("Label10", ui::ControlKind::Label).text;
    EXPECT_EQ(credit.find('@'), std::string_view::npos);
    EXPECT_EQ(credit.find("http"), std::string_view::npos);
    EXPECT_EQ(credit.find("www"), std::string_view::npos);
}
