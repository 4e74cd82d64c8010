// The main window on the Win32 API: a top-level window of its own class that owns every control
// of a stored layout, lays them out at the screen's scale (one function for creation, for
// WM_DPICHANGED, as in the DPIAwarenessPerWindow sample, and for presenting), scrolls its
// contents when it is smaller than they reach, keeps the keyboard rules of a dialog, and presents
// the show full screen on one monitor (ui/presenting.h).
#pragma once

#include "ui/control_factory.h"
#include "ui/form.h"
#include "ui/layout_scale.h"
#include "ui/layout_tree.h"
#include "ui/presenter_actions.h"
#include "ui/presenting.h"
#include "ui/wheel_rule.h"
#include "ui/win32/controls/control_host.h"
#include "ui/win32/controls/control_parent.h"
#include "ui/win32/window/gdi_cache.h"
#include "ui/win32/window/idle_pointer.h"
#include "ui/win32/window/left_surface.h"

#include <windows.h>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace ui::win32 {

class Win32Control;
class WindowedControl;
class Win32Timer;

class Win32Form final : public ui::Form,
                        public ControlParent,
                        public ControlHost,
                        public PresentingWindow,
                        private ControlFactory {
public:
    explicit Win32Form(std::span<const LayoutRow> layout);
    ~Win32Form() override;

    bool visible() const override;
    void setVisible(bool visible) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    void setActiveControl(Control* control) override;
    Control* activeControl() const override;
    void showMessage(std::string_view text) override;

    HWND window() const override { return window_; }
    // Shows the window, where it was made: centred on the whole desktop (all monitors together).
    void show();
    // Whether destroying the window ends the message loop (the program's main form does).
    void setQuitOnDestroy(bool quit) { quitOnDestroy_ = quit; }
    // The keyboard handling of a dialog, for the message loop; true when the message is done.
    bool translateDialogMessage(MSG& message);
    // An error box, modal like the message box.
    void showError(std::string_view text);

    WindowedControl* windowed(std::string_view name) const;
    std::vector<Win32Control*> controlsIn(HWND window) const override;
    const LayoutScale& scale() const override { return scale_; }
    // The layout scale rule for a screen of this dpi: fonts, places and sizes anew.
    void applyDpi(int dpi);

    // --- presenting (win32_form_presenting.cpp)
    // Covers a monitor (F5's projector, or F11's monitor of the window), without a frame, with
    // everything inside scaled by the presenting factor and centred; nothing happens when it
    // presents already.
    void startPresenting(ShowOn where) override;
    // Brings back the window exactly as it was: place, size, frame, scroll position.
    void stopPresenting() override;

    // --- what the controls ask of their form (ControlHost)
    HWND parentWindowOf(const LayoutRow& row) const override;
    int controlId(const LayoutRow& row) const override;
    LayoutFont fontOf(const LayoutRow& row) const override;
    COLORREF backgroundOf(const LayoutRow& row) const override;
    HBRUSH brush(COLORREF color) override { return brushes_.get(color); }
    void passFocusOn() override;
    void buildControlsOn(const LayoutRow& page) override;
    void buildControlsOf(const LayoutRow& row) override;
    void childVisibilityChanged(const LayoutRow& row) override;
    void aboutToShow(Win32Control& control) override;
    bool redrawsWholeWindow() const override { return redrawingWholeWindow_; }

private:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void createControls();
    // --- making each kind of control (ControlFactory)
    PageControl& createPageControl(const LayoutRow& row) override;
    TabSheet& createTabSheet(const LayoutRow& row) override;
    Button& createButton(const LayoutRow& row) override;
    Label& createLabel(const LayoutRow& row) override;
    StaticText& createStaticText(const LayoutRow& row) override;
    Edit& createEdit(const LayoutRow& row) override;
    SpinEdit& createSpinEdit(const LayoutRow& row) override;
    Timer& createTimer(const LayoutRow& row) override;
    bool waitsForItsPage(const LayoutRow& row) const;
    void applyFonts();
    void placeControls();
    void updateScrollBars();
    void scroll(int bar, WORD request);
    // The wheel turned by delta (WHEEL_DELTA a notch) with the pointer at a point of the screen:
    // the wheel rule steps the focused amount box under the pointer or scrolls the form.
    void turnWheel(int delta, POINT screen);
    // Scrolls the form, if it is smaller than its contents, until the control that holds the
    // focus shows.
    void bringIntoView(HWND focus);
    // The controls take the places that the scroll bars' positions now give them.
    void followScrollBars();
    SIZE contentExtent() const;
    int fontPixels(const LayoutRow& row, const LayoutScale& scale) const;
    void pressAccelerator(wchar_t letter);
    void modalBox(std::string_view text, UINT flags);
    void onActivate(bool active);
    // Fonts, places and scroll bars anew at the scale of the screen, or while presenting at the
    // presenting scale of the monitor the window covers. The controls of a page not shown wait
    // until the page next shows.
    void applyScale();
    // Whether the control (or page) lies on a page that its page control does not show now.
    bool waitsForItsPageToShow(const LayoutRow& row) const;
    // Whether the control does not show now: its page does not, or its window is hidden.
    bool waitsToShow(const Win32Control& control) const;
    // Notes a control that does not show, to be scaled when it does; true if so.
    bool holdBackUntilShown(Win32Control& control);
    // The form's font and place for the control, at the form's scale, without drawing it.
    void takeScale(Win32Control& control);
    // The fonts and places of the waiting controls that now show, at the form's scale.
    void catchUpWithScale();

    // --- presenting
    // What the presenter's key or click in the message does; true when it is done with.
    bool presenterInput(const MSG& message);
    PresenterState presenterState() const;
    void showBlack(bool black) override;
    // Makes, at idle, the fonts that F5 needs on the monitor it would cover now, and their glyphs
    // of the layout's texts and the digits: F5 then finds them made. A monitor that changes
    // before F5 costs F5 what it lacks, as it did before.
    void prepareToPresent();
    // Puts the window over the whole of the monitor, laid out at that monitor's presenting
    // scale.
    void coverMonitor(HMONITOR monitor);
    // The offset that centres the scaled contents in the window while presenting.
    POINT centringOffset() const;
    // After F5's or Esc's layout: draws the window whole at once, and lets the surface it left
    // go once the loop takes its next message.
    void drawAtTheNewSize();
    // Posted by drawAtTheNewSize.
    static constexpr UINT letGoOfLeftSurfaceMessage = WM_APP + 1;

    std::span<const LayoutRow> layout_;
    LayoutTree tree_;
    HWND window_ = nullptr;
    LayoutScale scale_;
    // Every font the form has shown in, windowed and presenting, kept for the form's life: a
    // second F5 or Esc makes none anew, and a control waiting for its page never holds a font
    // that is gone.
    std::unique_ptr<FontCache> fonts_ = std::make_unique<FontCache>();
    BrushCache brushes_;
    POINT scrollOffset_{};
    // The scale of the screen the window is on; scale_ is this one but while presenting.
    LayoutScale screenScale_;
    bool shownOnce_ = false;
    // The timers, apart: their messages come a hundred times a second while the number races.
    std::vector<Win32Timer*> timers_;
    bool quitOnDestroy_ = false;
    bool updatingScrollBars_ = false;
    WheelRule wheelRule_;
    HWND focusWhileInactive_ = nullptr;

    // Presenting, and the window as it was before, to come back to.
    bool presenting_ = false;
    bool blackScreen_ = false;
    // The key that went down as a presenter's key (F5, Esc, ...): its release is the presenter's
    // too. 0 when none.
    WPARAM presenterKeyDown_ = 0;
    // While the frame and place change: the layout waits until both are done.
    bool layoutHeld_ = false;
    WINDOWPLACEMENT windowedPlacement_{};
    RECT windowedRect_{}; // on the screen, frame included
    LONG windowedStyle_ = 0;
    POINT windowedScroll_{};
    // Built controls that do not show (on pages not shown, or hidden), waiting to take the
    // form's scale.
    std::vector<Win32Control*> waitingToShow_;
    // While applyScale lays out every control: the window is drawn whole afterwards.
    bool redrawingWholeWindow_ = false;
    HWND curtain_ = nullptr; // the black screen, over everything in the window
    IdlePointer idlePointer_;
    LeftSurface leftSurface_;
};

} // namespace ui::win32
