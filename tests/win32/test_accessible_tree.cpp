// What a screen reader reads of each page through Active Accessibility, against the stored
// layout: every control of the page is a child of the page's object in the layout's order, with
// the role of its kind, its name, its value, whether it shows, and its place. And what a
// listening screen reader is told while the number races and the winners appear.
#include "behaviour/announcement_steps.h"
#include "win32_driver.h"

#include "forms/f_kalmiseno_layout.h"
#include "ui/accessible_names.h"
#include "ui/win32/form/win32_form.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace behaviour {

namespace {
using ui::ControlKind;
using ui::LayoutRow;

long roleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::PageControl:
        return ROLE_SYSTEM_GROUPING;
    case ControlKind::TabSheet:
        return ROLE_SYSTEM_PROPERTYPAGE;
    case ControlKind::Button:
        return ROLE_SYSTEM_PUSHBUTTON;
    case ControlKind::Label:
    case ControlKind::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case ControlKind::Edit:
        return ROLE_SYSTEM_TEXT;
    case ControlKind::SpinEdit:
        return ROLE_SYSTEM_SPINBUTTON;
    default:
        return 0;
    }
}

std::vector<const LayoutRow*> rowsIn(std::string_view parent) {
    std::vector<const LayoutRow*> rows;
    for (const LayoutRow& row : forms::losujLayout().subspan(1)) {
        if (row.parent == parent && row.kind != ControlKind::Timer)
            rows.push_back(&row);
    }
    return rows;
}

// The children of a window's object against the layout rows whose parent it is.
void expectChildren(const Win32Driver& d, const AccessibleNode& node, std::string_view parent,
                    const RECT& origin) {
    const ui::LayoutScale& scale = d.window().scale();
    const std::vector<const LayoutRow*> rows = rowsIn(parent);
    ASSERT_EQ(node.children.size(), rows.size()) << parent;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LayoutRow& row = *rows[i];
        const AccessibleNode& child = node.children[i];
        const std::string where = std::string(row.name);
        EXPECT_EQ(child.role, roleOf(row.kind)) << where;
        if (row.kind != ControlKind::TabSheet && row.kind != ControlKind::PageControl) {
            const std::string shown = ui::shownCaption(row.text, row.showAccelChar);
            EXPECT_EQ(child.name, ui::accessibleName(row, shown)) << where;
        }
        const std::string value = row.kind == ControlKind::Edit       ? std::string(row.text)
                                  : row.kind == ControlKind::SpinEdit ? std::to_string(row.value)
                                                                      : std::string();
        EXPECT_EQ(child.value, value) << where;
        const std::string shortcut =
            row.kind == ControlKind::Button ? ui::accessibleShortcut(row.text) : std::string();
        EXPECT_EQ(child.shortcut, shortcut) << where;
        if (row.kind == ControlKind::TabSheet)
            continue; // pages fill the page area, wherever the layout leaves them
        EXPECT_EQ(child.invisible(), !d.shown(row.name)) << where;
        EXPECT_EQ(child.place.left - origin.left, scale.length(row.rect.left)) << where;
        EXPECT_EQ(child.place.top - origin.top, scale.length(row.rect.top)) << where;
        if (!row.autoSize) { // a label sized to its text may differ from its stored size
            EXPECT_EQ(child.place.right - child.place.left, scale.length(row.rect.width)) << where;
            EXPECT_EQ(child.place.bottom - child.place.top, scale.length(row.rect.height)) << where;
        }
    }
}

RECT clientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}
} // namespace

TEST(AccessibleTree, EveryPageReadsAsTheLayoutStoresIt) {
    const std::vector<const char*> pages{"Uvod", "vyherci", "losuj"};
    for (std::size_t shown = 0; shown < pages.size(); ++shown) {
        SCOPED_TRACE(pages[shown]);
        Win32Driver d;
        for (std::size_t next = 0; next < shown; ++next)
            d.click("Button2");
        const AccessibleNode form = readAccessibleTree(d.window().window());
        EXPECT_EQ(form.name, forms::losujLayout().front().text) << "named by its title";
        expectChildren(d, form, "", clientOnScreen(d.window().window()));
        ASSERT_FALSE(form.children.empty());
        const AccessibleNode& pageArea = form.children.front();
        ASSERT_EQ(pageArea.children.size(), pages.size());
        for (std::size_t page = 0; page < pages.size(); ++page)
            EXPECT_EQ(pageArea.children[page].invisible(), page != shown) << pages[page];
        const AccessibleNode& page = pageArea.children[shown];
        expectChildren(d, page, pages[shown], clientOnScreen(d.hwnd(pages[shown])));
        if (std::string_view(pages[shown]) == "losuj")
            std::cout << "The draw page as a screen reader reads it:\n" << describeTree(form);
    }
}

namespace {
// The events a listening screen reader is told of, counted by kind, for the draw page's texts.
struct HeardEvents {
    int nameChanges = 0;
    int shows = 0;
};
HeardEvents* listening = nullptr;
HWND listenedWindow = nullptr;

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (listening == nullptr || window != listenedWindow || object != OBJID_CLIENT ||
        child == CHILDID_SELF)
        return;
    if (event == EVENT_OBJECT_NAMECHANGE)
        ++listening->nameChanges;
    if (event == EVENT_OBJECT_SHOW)
        ++listening->shows;
}
} // namespace

// The racing number tells a screen reader nothing at each tick; each revealed winner and the
// congratulation are told once, when they appear.
TEST(AccessibleTree, AScreenReaderHearsTheWinnersNotTheRacingNumber) {
    Win32Driver d;
    d.click("Button2");
    d.click("Button2");
    joinComApartment();
    HeardEvents heard;
    listening = &heard;
    listenedWindow = d.hwnd("losuj");
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_NAMECHANGE, nullptr, hear,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    for (const AnnouncementStep& step : announcementSteps) {
        d.click("Button3");
        for (int tick = 0; tick < step.ticks; ++tick)
            d.tickAtOnce();
        d.pump();
        EXPECT_EQ(heard.nameChanges, step.nameChanges) << step.what;
        EXPECT_EQ(heard.shows, step.shows) << step.what;
    }
    UnhookWinEvent(hook);
    listening = nullptr;
}

} // namespace behaviour
