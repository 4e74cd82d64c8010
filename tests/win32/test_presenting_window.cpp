// What only the real window shows of presenting: the frame and the scroll bars go and come back
// exactly, a screen of another dpi changes neither the show nor the way back, and the pointer
// hides over the show at rest and shows again when it moves.
#include "win32_driver.h"

#include "ui/win32/app/win32_application.h"
#include "ui/win32/form/win32_form.h"
#include "ui/win32/window/idle_pointer.h"

#include <gtest/gtest.h>

namespace {

using behaviour::Key;
using behaviour::ShowKey;

class PresentingWindow : public ::testing::Test {
protected:
    behaviour::Win32Driver driver;
    HWND form = driver.window().window();

    LONG style() const { return GetWindowLongW(form, GWL_STYLE); }
    POINT scrolled() const {
        return POINT{GetScrollPos(form, SB_HORZ), GetScrollPos(form, SB_VERT)};
    }
    // The pointer as the system shows it: the cursor it draws, none when hidden.
    HCURSOR shownCursor() const {
        CURSORINFO info{};
        info.cbSize = sizeof info;
        GetCursorInfo(&info);
        return (info.flags & CURSOR_SHOWING) != 0 ? info.hCursor : nullptr;
    }
    // The mouse moved by a few pixels, as the mouse itself reports it.
    void movePointer(int dx, int dy) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = dx;
        input.mi.dy = dy;
        input.mi.dwFlags = MOUSEEVENTF_MOVE;
        SendInput(1, &input, sizeof input);
        driver.pump();
    }
    // Waits for the window's pointer timer, as the message loop would, and delivers it.
    void awaitPointerRest() {
        MSG message{};
        while (GetMessageW(&message, form, WM_TIMER, WM_TIMER) > 0) {
            ui::win32::processMessage(driver.window(), message);
            if (message.wParam == ui::win32::IdlePointer::timerId)
                break;
        }
        driver.pump();
    }
};

TEST_F(PresentingWindow, LeavingBringsBackTheFrameBothScrollPositionsAndTheFocus) {
    driver.resizeWindow(400, 250); // smaller than the contents both ways
    driver.click("Button2");
    for (int line = 0; line < 3; ++line) {
        SendMessageW(form, WM_HSCROLL, SB_LINEDOWN, 0);
        SendMessageW(form, WM_VSCROLL, SB_LINEDOWN, 0);
    }
    driver.pump();
    const LONG windowedStyle = style();
    ASSERT_TRUE((windowedStyle & WS_HSCROLL) && (windowedStyle & WS_VSCROLL));
    const POINT windowedScroll = scrolled();
    ASSERT_GT(windowedScroll.x, 0);
    ASSERT_GT(windowedScroll.y, 0);
    RECT windowedFrame{};
    GetWindowRect(form, &windowedFrame);
    RECT firstName{};
    GetWindowRect(driver.hwnd("Edit1"), &firstName);
    const std::string focus = driver.focused();

    driver.pressShowKey(ShowKey::F5);
    EXPECT_EQ(style() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_HSCROLL | WS_VSCROLL), 0)
        << "no frame and no scroll bars while presenting";
    EXPECT_TRUE(driver.presenting());

    driver.press(Key::Escape);
    EXPECT_EQ(style(), windowedStyle) << "the frame and the bars";
    const POINT scroll = scrolled();
    EXPECT_EQ(scroll.x, windowedScroll.x) << "scrolled as it was";
    EXPECT_EQ(scroll.y, windowedScroll.y) << "scrolled as it was";
    RECT frame{};
    GetWindowRect(form, &frame);
    EXPECT_TRUE(EqualRect(&frame, &windowedFrame)) << "the place and size";
    RECT place{};
    GetWindowRect(driver.hwnd("Edit1"), &place);
    EXPECT_TRUE(EqualRect(&place, &firstName)) << "the contents where they were";
    EXPECT_EQ(driver.focused(), focus);
}

TEST_F(PresentingWindow, AnotherDpiWhilePresentingKeepsTheShowAndTheWayBack) {
    const auto fontHeight = [this](const char* control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(driver.hwnd(control), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        return font.lfHeight;
    };
    RECT windowed{};
    GetWindowRect(form, &windowed);
    driver.pressShowKey(ShowKey::F5);
    RECT presented{};
    GetWindowRect(form, &presented);
    const LONG presentedFont = fontHeight("Button2");

    // The window dragged onto a screen of 144 dpi: the system suggests a place for it.
    constexpr int dpi = 144;
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&windowed));
    driver.pump();
    EXPECT_TRUE(driver.presenting()) << "it still covers its monitor";
    RECT frame{};
    GetWindowRect(form, &frame);
    EXPECT_TRUE(EqualRect(&frame, &presented));
    EXPECT_EQ(fontHeight("Button2"), presentedFont) << "the monitor's size sets the factor";

    driver.press(Key::Escape);
    EXPECT_FALSE(driver.presenting());
    EXPECT_EQ(fontHeight("Button2"), -17) << "the form font at 144 dpi, as in the window";
}

TEST_F(PresentingWindow, ThePointerHidesAtRestAndShowsWhenItMoves) {
    driver.pressShowKey(ShowKey::F5);
    RECT frame{};
    GetWindowRect(form, &frame);
    SetCursorPos((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    movePointer(3, 2);
    ASSERT_NE(shownCursor(), nullptr) << "shown while it moves";

    awaitPointerRest(); // two seconds
    EXPECT_EQ(shownCursor(), nullptr) << "hidden over the show once it rests";
    movePointer(-3, -2);
    EXPECT_NE(shownCursor(), nullptr) << "shown at its first movement";
}

} // namespace
