// The leaf controls: push buttons, edits and the spin box (an edit with its arrows beside it) as
// windowed controls; labels and static texts as painted controls, drawn by their page.
#pragma once

#include "ui/win32/controls/painted_control.h"
#include "ui/win32/controls/spin_arrows.h"
#include "ui/win32/controls/windowed_control.h"

#include <memory>
#include <utility>

namespace ui::win32 {

class Win32Button final : public LayoutControlOn<ui::Button, WindowedControl> {
public:
    using LayoutControlOn::LayoutControlOn;
    void build() override;
    std::string caption() const override;
    void setCaption(std::string_view caption) override;
    void onCommand(WORD code) override;
    HBRUSH onControlColor(HDC dc) override;
};

class Win32Label final : public LayoutControlOn<ui::Label, PaintedControl> {
public:
    using LayoutControlOn::LayoutControlOn;
    std::string caption() const override;
    void setCaption(std::string_view caption) override;
};

class Win32StaticText final : public LayoutControlOn<ui::StaticText, PaintedControl> {
public:
    using LayoutControlOn::LayoutControlOn;
    std::string caption() const override;
};

class Win32Edit final : public LayoutControlOn<ui::Edit, WindowedControl> {
public:
    using LayoutControlOn::LayoutControlOn;
    void build() override;
    std::string text() const override;
    void setText(std::string_view text) override;

private:
    static LRESULT CALLBACK filterPaste(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

class Win32SpinEdit final : public LayoutControlOn<ui::SpinEdit, WindowedControl> {
public:
    using LayoutControlOn::LayoutControlOn;
    void build() override;
    std::string text() const override;
    void setText(std::string_view text) override;
    HWND arrows() const { return partner(); }

    void onCommand(WORD code) override;
    void place(const LayoutScale& scale, POINT offset) override;
    // One step of the amount, as an arrow, the Up or Down key or a notch of the wheel makes.
    void step(bool up);

private:
    // The edit's place and the arrows' beside it.
    std::pair<RECT, RECT> places(const LayoutScale& scale, POINT offset) const;
    void normalize();
    static LRESULT CALLBACK filterTyping(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::unique_ptr<SpinArrows> arrows_;
};

} // namespace ui::win32
