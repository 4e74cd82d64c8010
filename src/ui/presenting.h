// Presenting on a projector: the window covers one monitor without a frame, everything in it is
// scaled by one factor and centred, and a presenter's slide remote runs the draw. The rules are
// kept here once; each front end only translates its key events and screens into these words and
// carries out the answer.
#pragma once

#include "ui/layout_row.h"
#include "ui/layout_scale.h"

#include <span>

namespace ui {

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// How far the form's own children reach at 96 dpi (the pages and both navigation buttons), hidden
// or not: presenting keeps one factor for every page, so nothing jumps when the page turns.
Size designExtent(std::span<const LayoutRow> layout);

// The largest factor at which the design extent fits the monitor: every place, size and font.
// A monitor smaller than the extent gives a factor below one, which still fits.
LayoutScale presentingScale(const LayoutScale& screen, Size extent, Size monitor);

// Where the scaled contents stand on the monitor (relative to its top-left corner): centred, the
// rest of the monitor being the form's own colour.
Rect centredContents(const LayoutScale& presenting, Size extent, Size monitor);

// The monitor that holds the largest part of the window, as an index into `monitors`; the first
// one when the window touches none.
std::size_t monitorHoldingMost(const Rect& window, std::span<const Rect> monitors);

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
    PassOn,          // not the remote's: the key does what it does in the window
    StartPresenting, // also when presenting already: nothing changes then
    StopPresenting,  //
    PressDraw,       // the Draw button, pressed as a click would (only while shown and enabled)
    BlackScreen,     //
    ShowAgain,       // the screen was black: the key only brings the show back
    Swallow,         // the key does nothing at all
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
