// Presenting on three monitors side by side, as Xinerama joins them (on_three_monitors.sh): a
// laptop's 1024x768 (the primary one), a projector's 1920x1080 and a large screen's 3840x2160.
// Wherever the window stands, F5 covers the projector (the first monitor that is not the primary
// one) alone; F11 covers the monitor that holds most of the window alone. Every control's place
// and font on all three pages is read from the window and checked against the factor that fits
// the pages' frame with Back and Next (601x401) into the monitor's central 93%, worked out here
// from the monitor's size alone; what lies around the contents shows the form's colour, and what
// shows has equal margins, read from the pixels. The big number's height in pixels is printed for
// the record, and on the projector the full-screen draw page is saved as a picture.
#include "win32_driver.h"
#include "window_pixels.h"

#include "forms/f_kalmiseno.h"
#include "forms/f_kalmiseno_layout.h"
#include "ui/win32/controls/painted_control.h"
#include "ui/win32/form/win32_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ui::ControlKind;
using ui::LayoutRow;

struct Monitor {
    const char* name;
    RECT area; // on the desktop, as the display is set up
    // The factor: the width of the monitor's central 93% over the 601 pixels of the pages' frame
    // with Back and Next, or its height over their 401, whichever is smaller.
    int numerator;
    int denominator;
};

const Monitor monitors[]{
    {"1024x768", {0, 0, 1024, 768}, 1024 - 2 * 36, 601},      // 3.5% of 1024, rounded up: 36
    {"1920x1080", {1024, 0, 2944, 1080}, 1080 - 2 * 38, 401}, // 3.5% of 1080: 38
    {"3840x2160", {2944, 0, 6784, 2160}, 2160 - 2 * 76, 401}, // 3.5% of 2160: 76
};
const Monitor& projector = monitors[1];

// How a case is named in the test's report.
void PrintTo(const Monitor& monitor, std::ostream* out) {
    *out << monitor.name;
}

BOOL CALLBACK noteMonitor(HMONITOR, HDC, LPRECT area, LPARAM found) {
    reinterpret_cast<std::vector<RECT>*>(found)->push_back(*area);
    return TRUE;
}

RECT relativeTo(const RECT& place, const RECT& origin) {
    return RECT{place.left - origin.left, place.top - origin.top, place.right - origin.left,
                place.bottom - origin.top};
}

std::string text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

class PresentingOnAMonitor : public ::testing::TestWithParam<Monitor> {
protected:
    behaviour::Win32Driver driver;
    HWND form = driver.window().window();
    const Monitor& monitor = GetParam();

    int scaled(int value) const {
        return static_cast<int>(
            std::lround(static_cast<double>(value) * monitor.numerator / monitor.denominator));
    }
    RECT scaled(const ui::Rect& r) const {
        return RECT{scaled(r.left), scaled(r.top), scaled(r.left) + scaled(r.width),
                    scaled(r.top) + scaled(r.height)};
    }
    // What shows of the form: the pages' frame from (16, 8) to (617, 377), and Back and Next
    // down to 409 while they show.
    RECT shownBox() const {
        const bool navigation = driver.shown("Button1") || driver.shown("Button2");
        return RECT{scaled(16), scaled(8), scaled(617), scaled(navigation ? 409 : 377)};
    }
    // Where the form's top-left corner stands on the monitor, and its scaled 617x409 from there:
    // what shows stands in the middle.
    RECT contents() const {
        const RECT shown = shownBox();
        const int left =
            (monitor.area.right - monitor.area.left - (shown.right - shown.left)) / 2 - shown.left;
        const int top =
            (monitor.area.bottom - monitor.area.top - (shown.bottom - shown.top)) / 2 - shown.top;
        return RECT{left, top, left + scaled(617), top + scaled(409)};
    }
    // Where a screen reader is told the control is, on the screen.
    RECT placeOf(std::string_view name) const { return driver.accessible(name).place; }
    RECT clientOnScreen() const {
        RECT client{};
        GetClientRect(form, &client);
        MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
        return client;
    }
    HFONT fontOf(std::string_view name) const {
        if (const auto* painted = driver.painted(name))
            return painted->font();
        return reinterpret_cast<HFONT>(SendMessageW(driver.hwnd(name), WM_GETFONT, 0, 0));
    }

    // Every control shown on the page, and those on the form, at its scaled place within its
    // parent, in its scaled font.
    void expectScaled(const char* page) {
        // The page fills the pages' frame but for the frame's scaled margin.
        const RECT area = placeOf("menu");
        const int inset = scaled(4);
        EXPECT_EQ(text(relativeTo(placeOf(page), area)),
                  text(RECT{inset, inset, area.right - area.left - inset,
                            area.bottom - area.top - inset}))
            << monitor.name << ", " << page << ": the page in its frame";
        const LayoutRow& formRow = forms::losujLayout().front();
        for (const LayoutRow& row : forms::losujLayout().subspan(1)) {
            const bool onForm = row.parent.empty();
            if (row.kind == ControlKind::Timer || row.kind == ControlKind::TabSheet ||
                (!onForm && row.parent != page) || !driver.shown(row.name))
                continue;
            const std::string where =
                std::string(monitor.name) + ", " + page + ": " + std::string(row.name);
            RECT place = onForm ? relativeTo(placeOf(row.name), clientOnScreen())
                                : relativeTo(placeOf(row.name), placeOf(row.parent));
            RECT want = scaled(row.rect);
            if (onForm)
                OffsetRect(&want, contents().left, contents().top);
            if (row.autoSize) { // sized to its text: where the text starts
                place.right = place.left;
                place.bottom = place.top;
                want.right = want.left;
                want.bottom = want.top;
            }
            EXPECT_EQ(text(place), text(want)) << where;
            if (row.kind == ControlKind::PageControl)
                continue;
            LOGFONTW font{};
            GetObjectW(fontOf(row.name), sizeof font, &font);
            const int height = row.font.value_or(*formRow.font).height;
            EXPECT_EQ(font.lfHeight, -scaled(height)) << where << ": the font";
        }
    }

    // Around the contents, the form's own colour; no scroll bars.
    void expectFormColourAround() {
        EXPECT_EQ(GetWindowLongW(form, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0) << monitor.name;
        RECT client{};
        GetClientRect(form, &client);
        const RECT inside = contents();
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        for (const RECT& strip : {RECT{0, 0, client.right, inside.top},
                                  RECT{0, inside.bottom, client.right, client.bottom},
                                  RECT{0, 0, inside.left, client.bottom},
                                  RECT{inside.right, 0, client.right, client.bottom}}) {
            if (IsRectEmpty(&strip))
                continue;
            const behaviour::WindowPixels pixels(form, strip);
            EXPECT_EQ(pixels.count(face), pixels.width() * pixels.height())
                << monitor.name << ": around the contents, " << text(strip);
        }
    }

    // What shows (every pixel not in the form's colour) has equal margins left and right and top
    // and bottom, a few pixels apart at most, and nothing lies in the outer 3.5% of the monitor.
    void expectCentredClearOfTheEdges(const char* page) {
        RECT client{};
        GetClientRect(form, &client);
        const behaviour::WindowPixels pixels(form, client);
        const RECT ink = pixels.boundsOfAllBut(GetSysColor(COLOR_BTNFACE));
        ASSERT_FALSE(IsRectEmpty(&ink)) << page;
        const int left = ink.left;
        const int right = pixels.width() - ink.right;
        const int top = ink.top;
        const int bottom = pixels.height() - ink.bottom;
        std::printf("%s, %s: margins left %d, right %d, top %d, bottom %d\n", monitor.name, page,
                    left, right, top, bottom);
        EXPECT_LE(std::abs(left - right), 3) << monitor.name << ", " << page;
        EXPECT_LE(std::abs(top - bottom), 3) << monitor.name << ", " << page;
        EXPECT_GE(std::min(left, right) * 1000, pixels.width() * 35)
            << monitor.name << ", " << page;
        EXPECT_GE(std::min(top, bottom) * 1000, pixels.height() * 35)
            << monitor.name << ", " << page;
    }

    // The height in pixels of what is drawn in the colour within the control's place.
    int drawnHeight(std::string_view name, COLORREF colour) const {
        const auto* painted = driver.painted(name);
        const behaviour::WindowPixels pixels(painted->parentWindow(), painted->placeInParent());
        const RECT bounds = pixels.boundsOf(colour);
        return bounds.bottom - bounds.top;
    }
};

TEST(Monitors, TheDisplayHasTheThreeMonitorsSideBySide) {
    std::vector<RECT> found;
    EnumDisplayMonitors(nullptr, nullptr, noteMonitor, reinterpret_cast<LPARAM>(&found));
    ASSERT_EQ(found.size(), std::size(monitors))
        << "Wine found " << found.size() << " monitor(s) where the display has "
        << std::size(monitors) << ": its X11 driver reads them through the Xinerama library of "
        << "Wine's own architecture (libXinerama.so.1; for the 32-bit Wine, Debian's "
        << "libxinerama1:i386), which must be installed beside Wine";
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(text(found[i]), text(monitors[i].area)) << monitors[i].name;
}

TEST_P(PresentingOnAMonitor, F5CoversTheProjectorAndF11ThisMonitorAloneWithEveryPageScaled) {
    // Dragged onto the monitor, most of it there.
    SetWindowPos(form, nullptr, monitor.area.left + 40, monitor.area.top + 30, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    driver.pump();
    RECT windowed{};
    GetWindowRect(form, &windowed);
    RECT frame{};

    // F5, wherever the window stands: the projector, the first monitor that is not the primary.
    driver.pressShowKey(behaviour::ShowKey::F5);
    ASSERT_TRUE(driver.presenting()) << monitor.name;
    GetWindowRect(form, &frame);
    EXPECT_EQ(text(frame), text(projector.area)) << "F5: the projector, and no other";
    driver.press(behaviour::Key::Escape);
    ASSERT_FALSE(driver.presenting());
    GetWindowRect(form, &frame);
    EXPECT_EQ(text(frame), text(windowed)) << "back where it was";

    // F11: the monitor that holds most of the window.
    driver.pressShowKey(behaviour::ShowKey::F11);
    ASSERT_TRUE(driver.presenting()) << monitor.name;
    GetWindowRect(form, &frame);
    EXPECT_EQ(text(frame), text(monitor.area)) << "F11: this monitor, and no other";
    expectFormColourAround();
    expectScaled("Uvod");
    expectCentredClearOfTheEdges("Uvod");

    driver.click("Button2");
    expectScaled("vyherci");
    driver.click("Button2"); // the message for the audience, answered with Enter
    ASSERT_EQ(driver.shownPage(), "losuj");
    expectScaled("losuj");
    expectFormColourAround();
    expectCentredClearOfTheEdges("losuj");

    // Two races and their winners, as the picture shows them.
    driver.pressShowKey(behaviour::ShowKey::PageDown);
    driver.tick();
    driver.tick();
    const int number = drawnHeight("Label2", RGB(0, 255, 0));
    driver.pressShowKey(behaviour::ShowKey::PageDown);
    const int winner = drawnHeight("Label3", RGB(0, 0, 255));
    driver.pressShowKey(behaviour::ShowKey::PageDown);
    driver.tick();
    driver.pressShowKey(behaviour::ShowKey::PageDown);
    LOGFONTW numberFont{};
    GetObjectW(fontOf("Label2"), sizeof numberFont, &numberFont);
    LOGFONTW winnerFont{};
    GetObjectW(fontOf("Label3"), sizeof winnerFont, &winnerFont);
    std::printf("%s: factor %d/%d = %.3f; the big number: font %ld px, digits %d px high; the "
                "first winner's line: font %ld px, letters %d px high\n",
                monitor.name, monitor.numerator, monitor.denominator,
                static_cast<double>(monitor.numerator) / monitor.denominator, -numberFont.lfHeight,
                number, -winnerFont.lfHeight, winner);
    EXPECT_GT(number, scaled(80) / 2) << "the big number's digits";
    EXPECT_GT(winner, scaled(19) / 2) << "the winner's line";
    if (monitor.area.right - monitor.area.left == 1920) {
        RECT client{};
        GetClientRect(form, &client);
        EXPECT_TRUE(behaviour::WindowPixels(form, client).saveBmp("win32-6-presenting.bmp"));
    }

    driver.press(behaviour::Key::Escape);
    EXPECT_FALSE(driver.presenting());
    GetWindowRect(form, &frame);
    EXPECT_EQ(text(frame), text(windowed)) << "back where it was";
}

// A page whose controls were made before, and that was not shown when the show started or ended,
// takes the scale of the moment when it shows: presenting, the winners page reached with Next;
// windowed again, the intro reached with Back.
TEST_P(PresentingOnAMonitor, APageMadeBeforeShowsAtTheScaleOfTheMoment) {
    SetWindowPos(form, nullptr, monitor.area.left + 40, monitor.area.top + 30, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    driver.pump();
    driver.click("Button2"); // the winners page, its fields made windowed
    driver.click("Button1");
    ASSERT_EQ(driver.shownPage(), "Uvod");
    driver.pressShowKey(behaviour::ShowKey::F11);
    ASSERT_TRUE(driver.presenting()) << monitor.name;
    driver.click("Button2");
    ASSERT_EQ(driver.shownPage(), "vyherci");
    expectScaled("vyherci");
    driver.press(behaviour::Key::Escape);
    ASSERT_FALSE(driver.presenting());
    driver.click("Button1");
    ASSERT_EQ(driver.shownPage(), "Uvod");
    // Windowed, every text of the intro at its layout place within the page and in its font, at
    // the scale of the screen.
    const ui::LayoutScale windowed = driver.window().scale();
    for (const LayoutRow& row : forms::losujLayout().subspan(1)) {
        if (row.parent != "Uvod" || !driver.shown(row.name))
            continue;
        RECT place = relativeTo(placeOf(row.name), placeOf(row.parent));
        const ui::Rect design = windowed.rect(row.rect);
        RECT want{design.left, design.top, design.left + design.width, design.top + design.height};
        if (row.autoSize) { // sized to its text: where the text starts
            place.right = place.left;
            place.bottom = place.top;
            want.right = want.left;
            want.bottom = want.top;
        }
        EXPECT_EQ(text(place), text(want)) << monitor.name << ", windowed: " << row.name;
        LOGFONTW font{};
        GetObjectW(fontOf(row.name), sizeof font, &font);
        EXPECT_EQ(font.lfHeight, -windowed.fontPixels(row.font->height))
            << monitor.name << ", windowed: " << row.name << ": the font";
    }
}

// Back and Next, hidden through a draw, show at the scale of the moment when the draw is over:
// presenting, after a draw finished full screen; windowed, after one that F5 and Esc came and went
// through while they were hidden.
TEST_P(PresentingOnAMonitor, BackAndNextHiddenThroughADrawComeBackAtTheScaleOfTheMoment) {
    SetWindowPos(form, nullptr, monitor.area.left + 40, monitor.area.top + 30, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    driver.pump();
    driver.click("Button2");
    driver.click("Button2"); // the message for the audience, answered with Enter
    ASSERT_EQ(driver.shownPage(), "losuj");
    driver.pressShowKey(behaviour::ShowKey::F11);
    ASSERT_TRUE(driver.presenting()) << monitor.name;
    for (int press = 0; press < 6; ++press) // three races, three winners
        driver.pressShowKey(behaviour::ShowKey::PageDown);
    ASSERT_TRUE(driver.shown("Button1") && driver.shown("Button2")) << "the draw is over";
    expectScaled("losuj");
    expectCentredClearOfTheEdges("losuj");

    driver.click("Button1"); // the winners page, and on to the next draw
    driver.click("Button2");
    ASSERT_EQ(driver.shownPage(), "losuj");
    ASSERT_FALSE(driver.shown("Button1") || driver.shown("Button2"));
    driver.press(behaviour::Key::Escape);
    ASSERT_FALSE(driver.presenting());
    driver.pressShowKey(behaviour::ShowKey::F5);
    driver.press(behaviour::Key::Escape);
    ASSERT_FALSE(driver.presenting());
    for (int press = 0; press < 6; ++press)
        driver.click("Button3");
    const ui::LayoutScale windowed = driver.window().scale();
    for (const char* name : {"Button1", "Button2"}) {
        ASSERT_TRUE(driver.shown(name)) << name;
        const auto layout = forms::losujLayout();
        const LayoutRow& row = *std::ranges::find(layout, std::string_view(name), &LayoutRow::name);
        const ui::Rect design = windowed.rect(row.rect);
        const RECT want{design.left, design.top, design.left + design.width,
                        design.top + design.height};
        EXPECT_EQ(text(relativeTo(placeOf(name), clientOnScreen())), text(want))
            << monitor.name << ", windowed: " << name;
        LOGFONTW font{};
        GetObjectW(fontOf(name), sizeof font, &font);
        EXPECT_EQ(font.lfHeight,
                  -windowed.formFontPixels(forms::losujLayout().front().font->height))
            << monitor.name << ", windowed: " << name << ": the font";
    }
}

INSTANTIATE_TEST_SUITE_P(Monitors, PresentingOnAMonitor, ::testing::ValuesIn(monitors),
                         [](const auto& shown) { return "at" + std::string(shown.param.name); });

} // namespace
