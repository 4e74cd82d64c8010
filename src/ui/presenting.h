// Presenting on a projector: the window covers one monitor without a frame, everything in it is
// scaled by one factor and centred, and a presenter's slide remote runs the draw. The rules are
// kept here once; each front end only translates its key events and screens into these words and
// carries out the answer.
#pragma once

#include "ui/layout_row.h"
#include "ui/layout_scale.h"

#include <functional>
#include <span>
#include <string_view>

namespace ui {

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// What the form shows at 96 dpi: the box around its own children (the pages' frame and both
// navigation buttons), from the form's top-left corner. With `shown`, only the children that
// show now count (the buttons hide on the audience page); without it, all of them, hidden or
// not, which is what the presenting factor is taken from, so that one factor serves every page.
using IsShown = std::function<bool(std::string_view name)>;
Rect designBox(std::span<const LayoutRow> layout, const IsShown& shown = {});

// Many projectors and televisions overscan, cropping a few per cent at each edge. As broadcast
// practice keeps what matters inside the central 93% (the action-safe area), nothing is drawn in
// the outer 3.5% of the monitor on any side.
inline constexpr int unsafeEdgePerMille = 35;
Rect safeArea(Size monitor);

// The largest factor at which the box, scaled and rounded as every place is, fits the monitor's
// safe area: every place, size and font grows by it. A monitor smaller than the box gives a
// factor below one, which still fits.
LayoutScale presentingScale(const LayoutScale& screen, const Rect& box, Size monitor);

// Where the form's contents stand on the monitor (relative to its top-left corner), scaled: the
// form's top-left corner and the scaled size of everything up to the box's right and bottom
// edges. The part that shows (`shownBox`) stands centred, with equal margins left and right and
// top and bottom; the rest of the monitor is the form's own colour.
Rect presentedContents(const LayoutScale& presenting, const Rect& shownBox, Size monitor);

// The monitor that holds the largest part of the window, as an index into `monitors`; the first
// one when the window touches none.
std::size_t monitorHoldingMost(const Rect& window, std::span<const Rect> monitors);

// Which monitor a show starts on, as an index into `monitors` (in the system's own order).
enum class ShowOn {
    // F5: the projector, as slide-show programs choose it: the first monitor that is not the
    // primary one (the laptop's own screen, where the operator types the winners), wherever the
    // window stands; with a single monitor, that one.
    Projector,
    // F11: the desktop convention for full screen: the monitor that holds most of the window.
    WindowsMonitor,
};
std::size_t presentingMonitor(ShowOn where, const Rect& window, std::span<const Rect> monitors,
                              std::size_t primary);

// The keys that presenting and a slide remote use, in the front ends' words.
enum class PresenterKey {
    F5,       // Shift+F5 as well: start presenting, as slide-show programs do
    F11,      // toggles full screen, as desktop programs do
    Escape,   // ends presenting
    PageDown, // a remote's "next"
    PageUp,   // a remote's "previous"
    Right,
    Left,
    Up,
    Down,
    Black, // B or "."
    Other, // any other key
};

enum class PresenterAction {
    PassOn,              // not the remote's: the key does what it does in the window
    StartPresenting,     // F5, on the projector (ShowOn::Projector); when presenting
                         // already, nothing changes
    StartPresentingHere, // F11, on the window's own monitor (ShowOn::WindowsMonitor)
    StopPresenting,      //
    PressDraw,           // the Draw button, pressed as a click would (only while shown and enabled)
    BlackScreen,         //
    ShowAgain,           // the screen was black: the key only brings the show back
    Swallow,             // the key does nothing at all
};

struct PresenterState {
    bool presenting = false;
    bool blackScreen = false;
    bool onAudiencePage = false; // the draw page, where no field takes typed text
};

// What one key press does; a held key's repeats never reach this (a held key is one press).
// The message box takes its own keys: Esc there only closes the box.
PresenterAction presenterAction(PresenterKey key, const PresenterState& state);

// What a mouse click anywhere in the window does: on a black screen it only brings the show
// back (ShowAgain); otherwise it is the window's (PassOn).
PresenterAction presenterClick(const PresenterState& state);

// The pointer hides over the presenting window after this long without moving.
inline constexpr int pointerIdleMilliseconds = 2000;

} // namespace ui
