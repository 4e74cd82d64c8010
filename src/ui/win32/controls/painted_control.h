// A control without windows of its own, the labels and static texts: the window they sit on
// (their page) draws them in its own paint. A text then costs no window to make, show and paint at
// start, and the page paints each pixel once, so the racing number does not flicker. A screen
// reader still finds every text: the page lists them as accessible children.
#pragma once

#include "ui/win32/controls/win32_control.h"

#include <string>
#include <string_view>

namespace ui::win32 {

class PaintedControl : public Win32Control {
public:
    PaintedControl(const LayoutRow& row, ControlHost& form);
    ~PaintedControl() override;

    void build() override;
    bool built() const override { return built_; }
    void place(const LayoutScale& scale, POINT offset) override;
    void setFont(HFONT font, bool redraw) override;
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    // The window the text is drawn on, and where, in that window's client coordinates. A text
    // on a page that has not shown yet is built with its page when asked for either of these.
    HWND parentWindow() const { return parent_; }
    const RECT& placeInParent() const;
    HFONT font() const;
    // The text as it is drawn.
    const std::wstring& text() const { return text_; }
    // Whether the drawing turns "&" marks into underlines, or draws every "&" as it is.
    bool drawsAccelMarks() const { return (drawFormat() & DT_NOPREFIX) == 0; }

    // Paints a window that texts are drawn on: the texts, then the window's background around
    // them, each pixel once so that nothing flashes (its WM_ERASEBKGND erases nothing). False,
    // and nothing done, for any other window or message.
    static bool paintParent(HWND window, UINT message, LRESULT& result);

protected:
    void setText(std::string_view utf8);

private:
    void draw(HDC dc) const;
    UINT drawFormat() const;
    // The place the text is drawn in: its stored box, or for a label sized to its text the box's
    // left and top corner with the size of the text as drawn in its font, so that a substitute
    // face wider than the designed one is not cut.
    RECT fitted(const RECT& stored) const;
    void moveTo(const RECT& next);
    // Asks the parent to draw the text's place anew, when it is built and shown.
    void invalidate() const;

    HWND parent_;
    RECT stored_{}; // the stored box at the form's scale, shifted by its scroll offset
    RECT place_{};
    HFONT font_ = nullptr;
    std::wstring text_;
    bool visible_;
    bool enabled_;
    bool built_ = false;
};

} // namespace ui::win32
