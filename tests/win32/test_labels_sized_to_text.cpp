// Labels that the layout sizes to their text show all of it, whatever face stands in for the
// designed one: given a face wider than their stored box, the ink on the window reaches as far
// as the same text drawn whole in that face.
#include "win32_driver.h"

#include "ui/win32/controls/painted_control.h"
#include "ui/win32/form/win32_form.h"
#include "ui/win32/window/gdi_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using ui::win32::PaintedControl;

// A picture in memory, 32 bits a pixel, that GDI draws into or copies a window's pixels into.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        dc_ = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
        pixels_ = static_cast<const DWORD*>(bits);
    }
    ~Picture() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HDC dc() const { return dc_; }
    // The rightmost column with a pixel other than the background, or -1 when there is none.
    int rightmostInk(COLORREF background) const {
        GdiFlush();
        const DWORD plain = (static_cast<DWORD>(GetRValue(background)) << 16) |
                            (static_cast<DWORD>(GetGValue(background)) << 8) |
                            GetBValue(background);
        for (int x = width_ - 1; x >= 0; --x) {
            for (int y = 0; y < height_; ++y) {
                if ((pixels_[y * width_ + x] & 0xFFFFFFU) != plain)
                    return x;
            }
        }
        return -1;
    }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    const DWORD* pixels_;
};

// The label's own face, stretched until its text runs past the stored box by a few pixels: not
// so far that it reaches the control beside it.
HFONT widerFace(HFONT font, const std::wstring& text, int storedWidth) {
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    face.lfWidth = metrics.tmAveCharWidth;
    HFONT wide = nullptr;
    SIZE extent{};
    while (extent.cx <= storedWidth + 8) {
        if (wide != nullptr)
            DeleteObject(wide);
        ++face.lfWidth;
        wide = CreateFontIndirectW(&face);
        SelectObject(dc, wide);
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return wide;
}

class LabelsSizedToText : public ::testing::Test {
protected:
    behaviour::Win32Driver driver;

    // Gives the label a face wider than its stored box and compares its ink on the window with
    // the same text drawn whole in that face.
    void expectWholeTextShows(const char* name) {
        auto* label = dynamic_cast<PaintedControl*>(driver.window().find(name));
        ASSERT_NE(label, nullptr) << name;
        ASSERT_TRUE(driver.shown(name)) << name;
        const ui::LayoutRow& row = label->row();
        ASSERT_TRUE(row.autoSize) << name;
        const std::wstring& text = label->text();
        const COLORREF background = driver.window().backgroundOf(row);
        const COLORREF colour = ui::win32::nativeColor(driver.window().fontOf(row).color);

        HFONT designed = label->font();
        HFONT wide = widerFace(designed, text, row.rect.width);
        label->setFont(wide, true);
        driver.pump();

        // The text drawn whole, on its own, in the wide face.
        RECT whole{};
        Picture reference(2000, 200);
        HGDIOBJ previousFont = SelectObject(reference.dc(), wide);
        DrawTextW(reference.dc(), text.c_str(), static_cast<int>(text.size()), &whole,
                  DT_LEFT | DT_NOPREFIX | DT_CALCRECT);
        HBRUSH fill = CreateSolidBrush(background);
        const RECT all{0, 0, 2000, 200};
        FillRect(reference.dc(), &all, fill);
        DeleteObject(fill);
        SetBkMode(reference.dc(), TRANSPARENT);
        SetTextColor(reference.dc(), colour);
        DrawTextW(reference.dc(), text.c_str(), static_cast<int>(text.size()), &whole,
                  DT_LEFT | DT_NOPREFIX);
        SelectObject(reference.dc(), previousFont);
        const int wholeReach = reference.rightmostInk(background);
        ASSERT_GT(wholeReach, row.rect.width) << name << ": the face must run past the stored box";

        // The window's pixels along the label's line, from its stored left edge to the window's
        // right edge.
        HWND window = label->parentWindow();
        UpdateWindow(window);
        RECT client{};
        GetClientRect(window, &client);
        const int width = client.right - row.rect.left;
        const int height = std::max<int>(whole.bottom, row.rect.height);
        ASSERT_GT(width, wholeReach) << name << ": the wide text must fit in its window";
        Picture shown(width, height);
        HDC source = GetDC(window);
        BitBlt(shown.dc(), 0, 0, width, height, source, row.rect.left, row.rect.top, SRCCOPY);
        ReleaseDC(window, source);
        EXPECT_NEAR(shown.rightmostInk(background), wholeReach, 1)
            << name << ": the text is cut, or runs on elsewhere";

        label->setFont(designed, true);
        driver.pump();
        DeleteObject(wide);
    }
};

TEST_F(LabelsSizedToText, AFaceWiderThanTheStoredBoxShowsTheWholeText) {
    expectWholeTextShows("Label10"); // the credit line on the intro
    driver.click("Button2");
    driver.click("Button2");
    expectWholeTextShows("Label4"); // the row titles, while the winner lines are still empty
    expectWholeTextShows("Label5");
    for (int press = 0; press < 6; ++press) {
        driver.click("Button3");
        driver.tick();
    }
    expectWholeTextShows("Label9"); // the congratulation
}

} // namespace
