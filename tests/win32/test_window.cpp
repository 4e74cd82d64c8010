// What only the real window shows: its frame and place, the places and fonts of its controls,
// the scroll bars, the message box's look, and closing it while the number races.
#include "win32_driver.h"

#include "forms/f_kalmiseno.h"
#include "forms/f_kalmiseno_layout.h"
#include "ui/app_title.h"
#include "ui/font_substitutes.h"
#include "ui/layout_scale.h"
#include "ui/win32/app/win32_application.h"
#include "ui/win32/controls/painted_control.h"
#include "ui/win32/controls/spin_arrows.h"
#include "ui/win32/controls/win32_controls.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/form/win32_form.h"
#include "ui/win32/window/wide_text.h"
#include "ui/win32/window/window_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using behaviour::Key;
using ui::ControlKind;
using ui::LayoutRow;

// Outer sizes, caption and frame included. The tests subtract the client size from them to learn
// how much the frame takes.
constexpr int outerWidth = 645;
constexpr int outerHeight = 444;

// Each test gets a driver, and so a window, of its own. Members are initialised in the order they
// are declared, so driver must stay above form, which asks it for the window's handle.
class Window : public ::testing::Test {
protected:
    behaviour::Win32Driver driver;
    HWND form = driver.window().window();

    // A control's rectangle in its parent's client coordinates; a spin box with its arrows.
    ui::Rect placeOf(const LayoutRow& row) const {
        // A painted text has no window to ask, and its rectangle is in the parent's coordinates
        // already, so it only needs turning from edges into a position and a size.
        if (const auto* text = driver.painted(row.name)) {
            const RECT& place = text->placeInParent();
            return {place.left, place.top, place.right - place.left, place.bottom - place.top};
        }
        HWND window = driver.hwnd(row.name);
        RECT box{};
        GetWindowRect(window, &box);
        // The arrows are a second window beside the edit. Both rectangles are still in screen
        // coordinates here, so they are joined before the mapping below.
        if (row.kind == ControlKind::SpinEdit) {
            RECT arrows{};
            GetWindowRect(
                dynamic_cast<ui::win32::Win32SpinEdit&>(*driver.window().windowed(row.name))
                    .arrows(),
                &arrows);
            UnionRect(&box, &box, &arrows);
        }
        // The RECT is passed as two points, so both corners move from the screen to the parent's
        // client area in one call.
        MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&box), 2);
        return {box.left, box.top, box.right - box.left, box.bottom - box.top};
    }
    // The font a control draws its text in.
    HFONT fontOf(std::string_view name) const {
        if (const auto* text = driver.painted(name))
            return text->font();
        // The handle still belongs to the control: callers may select it and read it, but must not
        // delete it.
        return reinterpret_cast<HFONT>(SendMessageW(driver.hwnd(name), WM_GETFONT, 0, 0));
    }
    // Where a control sits: its whole rectangle, or for a label sized to its text the corner that
    // its text grows from (that the whole text shows is read from the window's pixels elsewhere).
    static ui::Rect laidOut(const LayoutRow& row, const ui::Rect& place) {
        // Callers pass both the expected and the measured rectangle through here, so for a label
        // sized to its text the zeroed sizes compare equal and only the corner counts.
        return row.autoSize ? ui::Rect{place.left, place.top, 0, 0} : place;
    }
    // Read from the window's style, where Windows keeps WS_HSCROLL and WS_VSCROLL in step with the
    // bars that show.
    bool hasScrollBar(LONG bar) const { return (GetWindowLongW(form, GWL_STYLE) & bar) != 0; }
    SIZE clientSize() const {
        RECT client{};
        GetClientRect(form, &client);
        return {client.right, client.bottom};
    }
};

// The rows of the layout that are controls on the screen with a place of their own.
std::vector<const LayoutRow*> placedControls() {
    // The rows are kept as pointers, so the layout's table has to outlive this call.
    std::vector<const LayoutRow*> rows;
    for (const LayoutRow& row : forms::losujLayout()) {
        if (row.kind != ControlKind::Form && row.kind != ControlKind::Timer &&
            row.kind != ControlKind::TabSheet)
            rows.push_back(&row);
    }
    return rows;
}

// How many pixels of a window's client area, within a rectangle, have a colour, once the window
// has painted what it has to.
int pixelsOfColour(HWND window, const RECT& place, COLORREF colour) {
    // Paints at once whatever is invalid. Without it, a caption or visibility changed just before
    // would be judged by the old pixels.
    UpdateWindow(window);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    BITMAPINFO info{};
    // The negative height puts the top row first, and 32 bits a pixel leave no padding between
    // rows, so the bitmap reads as one run of width * height DWORDs.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, place.left, place.top, SRCCOPY);
    // GDI may still hold the copy in its batch; it must be finished before the bits are read
    // directly through the pointer.
    GdiFlush();
    // A COLORREF keeps red in its low byte, while a bitmap's pixel keeps blue there, so the two
    // are swapped: RGB(0, 0, 255) is 0xFF0000 as a COLORREF and 0x0000FF as a pixel.
    const DWORD wanted = (static_cast<DWORD>(GetRValue(colour)) << 16) |
                         (static_cast<DWORD>(GetGValue(colour)) << 8) | GetBValue(colour);
    const auto* pixels = static_cast<const DWORD*>(bits);
    // The top byte of a 32-bit pixel is no part of the colour, so it is masked off before
    // comparing.
    const int count =
        static_cast<int>(std::count_if(pixels, pixels + width * height,
                                       [&](DWORD pixel) { return (pixel & 0xFFFFFFU) == wanted; }));
    // The bitmap has to leave the device context before it can be deleted. Deleting it frees the
    // pixels too, so the count is taken first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return count;
}

// The Default case leaves the switch and shares the last return, so adding a character set to the
// layout means adding a case here.
BYTE expectedCharset(ui::Charset charset) {
    switch (charset) {
    case ui::Charset::Ansi:
        return ANSI_CHARSET;
    case ui::Charset::EastEurope:
        return EASTEUROPE_CHARSET;
    case ui::Charset::Default:
        break;
    }
    return DEFAULT_CHARSET;
}

TEST_F(Window, OpensCentredOnTheWholeDesktopWithItsFrameAndNoMaximiseBox) {
    RECT frame{};
    GetWindowRect(form, &frame);
    EXPECT_EQ(frame.right - frame.left, outerWidth);
    EXPECT_EQ(frame.bottom - frame.top, outerHeight);
    // The virtual screen spans all monitors and can start at a negative coordinate, hence the
    // origin is added. On a single screen 1024 wide the left edge is (1024 - 645) / 2 = 189.
    EXPECT_EQ(frame.left, GetSystemMetrics(SM_XVIRTUALSCREEN) +
                              (GetSystemMetrics(SM_CXVIRTUALSCREEN) - outerWidth) / 2);
    EXPECT_EQ(frame.top, GetSystemMetrics(SM_YVIRTUALSCREEN) +
                             (GetSystemMetrics(SM_CYVIRTUALSCREEN) - outerHeight) / 2);
    EXPECT_EQ(ui::win32::windowText(form), "Kalmiseno");

    const LONG style = GetWindowLongW(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU) << "a close button";
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_THICKFRAME) << "a sizeable frame";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(hasScrollBar(WS_HSCROLL) || hasScrollBar(WS_VSCROLL)) << "everything fits";
    // A class brush may be a system colour's number plus one; the one keeps colour 0 from looking
    // like no brush at all.
    EXPECT_EQ(GetClassLongPtrW(form, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);

    // Sent with HTCAPTION as the place that was hit, just as Windows reports a double click on the
    // title bar; the pump then handles anything it posted.
    SendMessageW(form, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    driver.pump();
    EXPECT_FALSE(IsZoomed(form)) << "a double click on the caption does not maximise";
}

TEST_F(Window, EveryControlSitsWhereTheLayoutPutsIt) {
    // At another text height the contents would be scaled, and each comparison below would fail
    // for that reason alone, so the test stops here.
    ASSERT_EQ(driver.window().scale().textHeight, ui::designTextHeight)
        << "the layout's own pixels apply only where the form font's \"0\" is 13 high";
    for (const LayoutRow* row : placedControls())
        EXPECT_EQ(laidOut(*row, placeOf(*row)), laidOut(*row, row->rect)) << row->name;
}

TEST_F(Window, APageMakesItsControlsWindowsWhenItFirstShowsInTabOrder) {
    // The first frame needs only the intro page: the other pages' windows come when they show.
    // Texts have no windows: their page draws them.
    const auto windowsOn = [](HWND page) {
        // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the list is in
        // z-order. It holds direct children only.
        std::vector<HWND> children;
        for (HWND child = GetWindow(page, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
            children.push_back(child);
        return children;
    };
    const auto pageWindow = [&](const char* name) {
        return dynamic_cast<ui::win32::WindowedControl*>(driver.window().find(name))->hwnd();
    };
    // The intro page is showing and still has no child windows, because it holds only painted
    // texts; the other two are empty because they have not been shown yet.
    EXPECT_TRUE(windowsOn(pageWindow("Uvod")).empty());
    EXPECT_TRUE(windowsOn(pageWindow("vyherci")).empty());
    EXPECT_TRUE(windowsOn(pageWindow("losuj")).empty());

    driver.click("Button2"); // Next
    const std::vector<HWND> winners = windowsOn(pageWindow("vyherci"));
    // Six edits and three pairs of edit and arrows: 6 + 3 * 2 = 12.
    EXPECT_EQ(winners.size(), 12U) << "six edits, three spin boxes with their arrows";
    // The dialog keyboard walks them in z-order: the tab order of the layout.
    std::vector<std::string> order;
    for (HWND child : winners) {
        // A child counts only when it is its control's own main window and has a place in the tab
        // order. That brings the twelve windows down to nine names, with no spin box listed twice
        // for its arrows.
        if (auto* control = ui::win32::WindowedControl::fromWindow(child);
            control != nullptr && control->hwnd() == child && control->row().tabOrder >= 0)
            order.push_back(std::string(control->row().name));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Edit1", "Edit2", "SpinEdit1", "Edit3", "Edit4",
                                               "SpinEdit2", "Edit5", "Edit6", "SpinEdit3"}));
    // Showing one page makes no windows for the next.
    EXPECT_TRUE(windowsOn(pageWindow("losuj")).empty());
}

TEST_F(Window, EveryControlHasItsFontWithTheLayoutsHeightAndCharacterSet) {
    // The layout's first row supplies the form's font and must have one, as it is read without a
    // check.
    const ui::LayoutFont formFont = *forms::losujLayout().front().font;
    HDC dc = GetDC(nullptr);
    for (const LayoutRow* row : placedControls()) {
        if (row->kind == ControlKind::PageControl)
            continue;
        // A control without a font of its own has the form's (no page font is used).
        const ui::LayoutFont want = row->font.value_or(formFont);
        HFONT font = fontOf(row->name);
        ASSERT_NE(font, nullptr) << row->name;
        LOGFONTW created{};
        GetObjectW(font, sizeof created, &created);
        // A negative lfHeight asks for the height of the characters and not of the whole cell, so
        // a layout height of 11 is created as -11.
        EXPECT_EQ(created.lfHeight, -want.height) << row->name;
        EXPECT_EQ(created.lfWeight, want.bold ? FW_BOLD : FW_NORMAL) << row->name;
        EXPECT_EQ(created.lfItalic != 0, want.italic) << row->name;
        EXPECT_EQ(created.lfCharSet, expectedCharset(want.charset)) << row->name;

        // The face is the layout's or one of its substitutes, and the system really has it.
        const std::string face = ui::win32::narrow(created.lfFaceName);
        const auto candidates = ui::fontCandidates(want.face);
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), face), candidates.end())
            << row->name << ": " << face;
        // The LOGFONT only repeats what was asked for. GetTextFaceW names the face that the system
        // really chose, which differs when the one asked for is not installed.
        HGDIOBJ previous = SelectObject(dc, font);
        wchar_t resolved[LF_FACESIZE]{};
        GetTextFaceW(dc, LF_FACESIZE, resolved);
        SelectObject(dc, previous);
        EXPECT_EQ(ui::win32::narrow(resolved), face) << row->name;
    }
    ReleaseDC(nullptr, dc);
}

TEST_F(Window, ThePageDrawsItsTextsInTheirColoursOnlyWhileTheyShow) {
    using ui::win32::nativeColor;
    namespace colors = ui::colors;
    const ui::win32::PaintedControl& intro = *driver.painted("StaticText1");
    const RECT introPlace = intro.placeInParent();
    EXPECT_GT(pixelsOfColour(intro.parentWindow(), introPlace, nativeColor(colors::Green)), 100)
        << "the first paragraph, in green";
    // A strip one pixel high along the top. The two pixels allowed for are its ends, where the
    // edge's other lines meet it.
    const RECT topEdge{introPlace.left, introPlace.top, introPlace.right, introPlace.top + 1};
    EXPECT_GE(pixelsOfColour(intro.parentWindow(), topEdge, GetSysColor(COLOR_BTNSHADOW)),
              topEdge.right - topEdge.left - 2)
        << "a sunken edge";

    driver.click("Button2"); // Next, twice, to the draw page
    driver.click("Button2");
    ASSERT_EQ(driver.shownPage(), "losuj");
    const ui::win32::PaintedControl& number = *driver.painted("Label2");
    HWND page = number.parentWindow();
    const RECT numberPlace = number.placeInParent();
    const COLORREF lime = nativeColor(colors::Lime);
    EXPECT_GT(pixelsOfColour(page, numberPlace, lime), 1000) << "the big number, in lime";
    // Set on the form directly, without the program's own logic, so only the repainting is tested.
    driver.form().Label2->setCaption("");
    EXPECT_EQ(pixelsOfColour(page, numberPlace, lime), 0) << "blanked";
    // Counting the whole area, and not just the absence of lime, also shows any remains of the
    // digits in blended colours.
    const int area =
        (numberPlace.right - numberPlace.left) * (numberPlace.bottom - numberPlace.top);
    EXPECT_EQ(pixelsOfColour(page, numberPlace, nativeColor(colors::DkShadow3D)), area)
        << "its dark background, whole";

    // The congratulations come and go; where they were, the page shows again.
    const RECT cheerPlace = driver.painted("Label9")->placeInParent();
    const COLORREF yellow = nativeColor(colors::Yellow);
    EXPECT_EQ(pixelsOfColour(page, cheerPlace, yellow), 0) << "hidden at first";
    driver.form().Label9->setVisible(true);
    EXPECT_GT(pixelsOfColour(page, cheerPlace, yellow), 100);
    driver.form().Label9->setVisible(false);
    EXPECT_EQ(pixelsOfColour(page, cheerPlace, yellow), 0);
    // As with the number, every pixel must be the page's background again: a leftover edge or a
    // patch that was not repainted makes the count fall short.
    const int cheerArea =
        (cheerPlace.right - cheerPlace.left) * (cheerPlace.bottom - cheerPlace.top);
    EXPECT_EQ(pixelsOfColour(page, cheerPlace, GetSysColor(COLOR_BTNFACE)), cheerArea);
}

TEST_F(Window, ScrollBarsComeOnlyWhenTheWindowIsSmallerThanItsContents) {
    // Measured while the window has no scroll bars, so the differences are the frame alone.
    const SIZE full = clientSize();
    const int frameWidth = outerWidth - full.cx;
    const int frameHeight = outerHeight - full.cy;
    struct Case {
        const char* what;
        int width, height; // outer
        bool horizontal, vertical;
    };
    // A scroll bar takes room from the client area and can so call up the other one. The cases
    // that are one pixel short therefore have plenty of room in the other direction, and exactly
    // one bar is expected.
    const std::vector<Case> cases{
        {"narrower", 500, 600, true, false},
        {"lower", 900, 300, false, true},
        {"both", 400, 250, true, true},
        {"larger", 1000, 700, false, false},
        {"as designed", outerWidth, outerHeight, false, false},
        // The contents reach 617 wide and, with Back and Next, 409 high.
        {"a pixel too low", 800, 408 + frameHeight, false, true},
        {"a pixel too narrow", 616 + frameWidth, 600, true, false},
        {"exactly", 617 + frameWidth, 409 + frameHeight, false, false},
    };
    // All cases run on the same window, one after another, so the bars must also go away again:
    // "larger" comes straight after "both".
    for (const auto& c : cases) {
        driver.resizeWindow(c.width, c.height);
        EXPECT_EQ(hasScrollBar(WS_HSCROLL), c.horizontal) << c.what;
        EXPECT_EQ(hasScrollBar(WS_VSCROLL), c.vertical) << c.what;
        EXPECT_EQ(placeOf(forms::losujLayout()[3]), forms::losujLayout()[3].rect)
            << c.what << ": the controls stay where they are";
    }

    // Scrolled to the end, the lowest control's foot meets the client area's.
    driver.resizeWindow(400, 250);
    // Sent and not posted, so the contents have moved by the time the button's place is read.
    SendMessageW(form, WM_VSCROLL, SB_BOTTOM, 0);
    RECT next{};
    GetWindowRect(driver.hwnd("Button2"), &next);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&next), 2);
    EXPECT_EQ(next.bottom, clientSize().cy);
}

TEST_F(Window, TheDrawPageNeedsLessHeightWhileBackAndNextAreHidden) {
    // The frame's height is the outer height less this client height; adding 395 to it gives the
    // outer height that leaves 395 inside.
    const SIZE full = clientSize();
    // 395 pixels of client height: above the page area's 377, below the buttons' 409.
    driver.resizeWindow(outerWidth, outerHeight - full.cy + 395);
    EXPECT_TRUE(hasScrollBar(WS_VSCROLL)) << "the intro page, with Back and Next";
    driver.pressAlt('a'); // Next lies below the client area's foot: its accelerator reaches it
    driver.pressAlt('a');
    EXPECT_FALSE(hasScrollBar(WS_VSCROLL)) << "the draw page, Back and Next hidden";
    // Six presses take the draw to its end, and only then are the two buttons shown again.
    for (int press = 0; press < 6; ++press) {
        driver.click("Button3");
        driver.tick();
    }
    EXPECT_TRUE(hasScrollBar(WS_VSCROLL)) << "Back and Next are back after the draw";
}

TEST_F(Window, OnAScreenOfAnotherDpiTheContentsScaleButTheWindowKeepsItsSize) {
    constexpr int dpi = 144;
    RECT frame{};
    GetWindowRect(form, &frame);
    // The message carries the new dpi in both words of wParam and a suggested rectangle in lParam.
    // The suggestion is the window's present frame, so the size checked at the end is the one it
    // had before.
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    driver.pump();

    // The form font grows with the dpi (11 pixels at 96 become 17); the height of its "0"
    // then sets the factor for everything inside the window.
    HFONT formFont = fontOf("Button2");
    LOGFONTW created{};
    GetObjectW(formFont, sizeof created, &created);
    // 11 * 144 / 96 is 16.5, rounded up to 17.
    EXPECT_EQ(created.lfHeight, -17);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, formFont);
    SIZE zero{};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    // With an unchanged text height the factor would be 1, and the loop below would pass without
    // anything having been scaled.
    ASSERT_NE(zero.cy, ui::designTextHeight);
    // The factor is the new height of "0" over the designed 13: were it 20, a width of 130 would
    // become 200.
    const auto scaled = [&](int value) { return ui::mulDiv(value, zero.cy, ui::designTextHeight); };

    for (const LayoutRow* row : placedControls()) {
        const ui::Rect& r = row->rect;
        EXPECT_EQ(laidOut(*row, placeOf(*row)),
                  laidOut(*row, {scaled(r.left), scaled(r.top), scaled(r.width), scaled(r.height)}))
            << row->name;
    }
    // Fonts inside the window follow the same factor as the places, whereas the form's font
    // follows the dpi.
    GetObjectW(fontOf("Label2"), sizeof created, &created);
    EXPECT_EQ(created.lfHeight, -scaled(80));

    GetWindowRect(form, &frame);
    EXPECT_EQ(frame.right - frame.left, outerWidth) << "the window keeps its outer size";
    EXPECT_EQ(frame.bottom - frame.top, outerHeight);
    EXPECT_TRUE(hasScrollBar(WS_HSCROLL) && hasScrollBar(WS_VSCROLL))
        << "the contents that no longer fit are reached through the scroll bars";
}

TEST_F(Window, AHeldSpinArrowRepeatsUntilReleasedOrDisabled) {
    driver.click("Button2"); // the winners page
    HWND arrows =
        dynamic_cast<ui::win32::Win32SpinEdit&>(*driver.window().windowed("SpinEdit1")).arrows();
    RECT box{};
    GetClientRect(arrows, &box);
    // The middle of the upper half, which is the arrow that counts up.
    const LPARAM upper = MAKELPARAM(box.right / 2, box.bottom / 4);
    // Delivers the repeat timer's message by hand, so the test does not have to wait for the real
    // timer.
    const auto repeat = [&] {
        SendMessageW(arrows, WM_TIMER, ui::win32::SpinArrows::repeatTimer, 0);
    };
    PostMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, upper);
    driver.pump();
    EXPECT_EQ(driver.focused(), "SpinEdit1") << "a press on the arrows puts the focus in the edit";
    repeat();
    repeat();
    // The press further down takes 1300000 to 1400000, so a step is 100000; the three steps here
    // started from 1000000.
    EXPECT_EQ(driver.text("SpinEdit1"), "1300000") << "one step for the press, one per repeat";
    PostMessageW(arrows, WM_LBUTTONUP, 0, upper);
    driver.pump();
    // A timer message that comes after the release must find no press to repeat.
    repeat();
    EXPECT_EQ(driver.text("SpinEdit1"), "1300000") << "released: no more steps";

    PostMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, upper);
    driver.pump();
    // No button-up message follows here: disabling alone has to end the press.
    EnableWindow(arrows, FALSE);
    repeat();
    EXPECT_EQ(driver.text("SpinEdit1"), "1400000") << "disabled while held: the press ends";
    EnableWindow(arrows, TRUE);
    // Enabled again, the arrows must not take up the old press where it stopped; it takes a new
    // one.
    repeat();
    EXPECT_EQ(driver.text("SpinEdit1"), "1400000");
    // If the arrows kept the capture, the mouse input for this thread's windows would go on
    // reaching them.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Window, TheMessageBoxHasNoIconOneOkButtonAndTheProgramsTitle) {
    driver.click("Button2");
    // The checks run inside the handler, so this flag shows that a box really came up; without it
    // the test would pass when none did.
    bool checked = false;
    driver.onMessageBox([&](behaviour::MessageBox& shown) {
        checked = true;
        // The handler runs while the box is open, and a modal box is then the thread's active
        // window.
        HWND box = GetActiveWindow();
        EXPECT_EQ(GetWindow(box, GW_OWNER), form) << "modal to the main window";
        EXPECT_FALSE(IsWindowEnabled(form));
        int buttons = 0;
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child))
                continue;
            wchar_t className[16]{};
            GetClassNameW(child, className, 16);
            // The type of a static control is a number in the low bits of its style, not a set of
            // flags, so it is masked out and compared whole. An icon control may exist as long as
            // it holds no icon.
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            if (lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
                EXPECT_EQ(SendMessageW(child, STM_GETICON, 0, 0), 0) << "no icon";
            }
            if (lstrcmpiW(className, L"Button") == 0) {
                ++buttons;
                EXPECT_EQ(GetDlgCtrlID(child), IDOK);
                EXPECT_EQ(ui::win32::windowText(child), "OK");
            }
        }
        EXPECT_EQ(buttons, 1);
        // The box's title comes from the running executable's name, which here is this test
        // program, so the expected title is worked out from its path.
        wchar_t path[MAX_PATH]{};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        EXPECT_EQ(shown.title(), ui::applicationTitle(ui::win32::narrow(path)))
            << "the application title, not the window's caption";
        // Closes the box. The click below opens it and returns only once it is gone.
        shown.press(Key::Enter);
    });
    driver.click("Button2");
    EXPECT_TRUE(checked);
    EXPECT_EQ(driver.focused(), "Button3") << "the focus is back on Draw";
}

TEST_F(Window, ClosingTheWindowWhileTheNumberRacesEndsTheRunWithoutAQuestion) {
    driver.click("Button2");
    driver.click("Button2");
    driver.click("Button3");
    driver.tick();
    // Without a running ticker this would only test closing an idle window.
    ASSERT_TRUE(driver.tickerRunning());
    // Taken before closing, so that a question asked on the way out would show as a higher count.
    const int boxes = driver.messageBoxesShown();

    // The close button, the system menu and Alt+F4 all send SC_CLOSE.
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    ui::win32::Win32Application application;
    EXPECT_EQ(application.run(driver.window()), 0) << "the message loop ends";
    EXPECT_FALSE(IsWindow(form));
    EXPECT_EQ(driver.messageBoxesShown(), boxes) << "nothing is asked";
}

} // namespace
