#include "ui/win32/controls/painted_control.h"

#include "ui/win32/controls/accessible_window.h"
#include "ui/win32/window/wide_text.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

namespace ui::win32 {

namespace {
// Every text of the process, in the order they were made. A few dozen: a plain list.
std::vector<PaintedControl*>& texts() {
    static std::vector<PaintedControl*> list;
    return list;
}
} // namespace

PaintedControl::PaintedControl(const LayoutRow& row, ControlHost& form)
    : Win32Control(row, form), parent_(form.parentWindowOf(row)), text_(widen(row.text)),
      visible_(row.visible), enabled_(row.enabled) {
    texts().push_back(this);
}

PaintedControl::~PaintedControl() {
    std::erase(texts(), this);
}

void PaintedControl::build() {
    // At its place at the form's scale, as a control's window is made; the form's next layout
    // pass shifts a text on the form itself by the scroll offset.
    stored_ = layoutPlace(form().scale(), POINT{});
    place_ = fitted(stored_);
    built_ = true;
    invalidate();
}

const RECT& PaintedControl::placeInParent() const {
    if (!built_)
        form().buildControlsOf(row());
    return place_;
}

HFONT PaintedControl::font() const {
    if (!built_)
        form().buildControlsOf(row());
    return font_;
}

void PaintedControl::place(const LayoutScale& scale, POINT offset) {
    stored_ = layoutPlace(scale, offset);
    moveTo(fitted(stored_));
}

void PaintedControl::moveTo(const RECT& next) {
    if (EqualRect(&next, &place_) != FALSE)
        return;
    invalidate(); // where it was
    place_ = next;
    invalidate();
}

RECT PaintedControl::fitted(const RECT& stored) const {
    if (!row().autoSize || font_ == nullptr)
        return stored;
    const RECT text = measureText(font_, text_, drawFormat());
    // Left-aligned: the text grows to the right of where the layout puts it.
    return RECT{stored.left, stored.top, stored.left + text.right, stored.top + text.bottom};
}

void PaintedControl::setFont(HFONT font, bool redraw) {
    font_ = font;
    if (built_)
        moveTo(fitted(stored_));
    if (redraw)
        invalidate();
}

void PaintedControl::setText(std::string_view utf8) {
    std::wstring next = widen(utf8);
    if (next == text_)
        return;
    text_ = std::move(next);
    invalidate();
    if (built_)
        moveTo(fitted(stored_));
    if (row().announced && built_ && visible_ && !text_.empty())
        notifyAccessibleText(*this, EVENT_OBJECT_NAMECHANGE);
}

void PaintedControl::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    if (built_)
        InvalidateRect(parent_, &place_, FALSE); // drawn now, or the background in its place
    form().childVisibilityChanged(row());
    if (row().announced && built_)
        notifyAccessibleText(*this, visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
}

void PaintedControl::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    invalidate();
}

void PaintedControl::invalidate() const {
    if (built_ && visible_ && !form().redrawsWholeWindow())
        InvalidateRect(parent_, &place_, FALSE);
}

UINT PaintedControl::drawFormat() const {
    // As a static control of the same style draws its text.
    const LayoutRow& r = row();
    UINT format = DT_LEFT | DT_EXPANDTABS; // one line per line of the text, cut at the edge
    if (r.alignment == Alignment::Center)
        format = DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK;
    else if (r.wordWrap || r.kind == ControlKind::StaticText)
        format = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK; // wraps at word boundaries
    if (!r.showAccelChar)
        format |= DT_NOPREFIX; // the operator's "&" is an ordinary character
    return format;
}

void PaintedControl::draw(HDC dc) const {
    RECT box = place_;
    FillRect(dc, &box, form().brush(form().backgroundOf(row())));
    if (row().sunken)
        DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST); // a static edge, 1 pixel
    HGDIOBJ previous = font_ != nullptr ? SelectObject(dc, font_) : nullptr;
    SetTextColor(dc,
                 enabled_ ? nativeColor(form().fontOf(row()).color) : GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &box, drawFormat());
    if (previous != nullptr)
        SelectObject(dc, previous);
}

bool PaintedControl::paintParent(HWND window, UINT message, LRESULT& result) {
    if (message != WM_PAINT && message != WM_ERASEBKGND)
        return false;
    const auto onWindow = [window](const PaintedControl* text) { return text->parent_ == window; };
    if (std::ranges::none_of(texts(), onWindow))
        return false;
    if (message == WM_ERASEBKGND) {
        result = 1; // the paint fills the background
        return true;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    // Where two texts overlap, the one made later shows on top.
    for (const PaintedControl* text : texts() | std::views::reverse) {
        RECT overlap{};
        if (!onWindow(text) || !text->built_ || !text->visible_ ||
            IntersectRect(&overlap, &text->place_, &paint.rcPaint) == FALSE)
            continue;
        text->draw(dc);
        ExcludeClipRect(dc, text->place_.left, text->place_.top, text->place_.right,
                        text->place_.bottom);
    }
    FillRect(dc, &paint.rcPaint,
             reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND)));
    EndPaint(window, &paint);
    result = 0;
    return true;
}

} // namespace ui::win32
