// A key held on the X server's own keyboard, so that the server's auto-repeat repeats it as it
// does for a person: the xdotool command for one hold, the same for every front end.
#pragma once

#include "behaviour/driver.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace behaviour::keyhold {

// The auto-repeat that the tests set on the virtual display (xset r rate 250 30): a quick
// keyboard, so that even a short hold repeats many times.
inline constexpr std::chrono::milliseconds repeatDelay{250};
inline constexpr int repeatsPerSecond = 30;

// How long the key stays down for about the given number of auto-repeats.
inline std::chrono::milliseconds holdTime(int repeats) {
    return repeatDelay + std::chrono::milliseconds(repeats * 1000 / repeatsPerSecond);
}

inline const char* keyName(Key key) {
    switch (key) {
    case Key::Tab:
    case Key::ShiftTab:
        return "Tab";
    case Key::Space:
        return "space";
    case Key::Enter:
        return "Return";
    case Key::Escape:
        return "Escape";
    case Key::Up:
        return "Up";
    case Key::Down:
        return "Down";
    case Key::Backspace:
        return "BackSpace";
    }
    return "Escape";
}

inline const char* keyName(ShowKey key) {
    switch (key) {
    case ShowKey::F5:
        return "F5";
    case ShowKey::ShiftF5:
        return "shift+F5";
    case ShowKey::F11:
        return "F11";
    case ShowKey::PageDown:
        return "Next";
    case ShowKey::PageUp:
        return "Prior";
    case ShowKey::Right:
        return "Right";
    case ShowKey::Left:
        return "Left";
    case ShowKey::B:
        return "b";
    case ShowKey::Period:
        return "period";
    }
    return "F5";
}

// F12, tapped once the held key is up: no control acts on it, it needs no modifier (xdotool's
// Shift_R came with a second Shift key) and it is no lock key (Wine makes up Scroll Lock events of
// its own to follow the lock's state). Once its release has reached the program, so has every
// repeat of the hold before it.
inline constexpr const char* lastKeyOfAHold = "F12";
// While presenting, any key on a black screen brings the show back, F12 too; a modifier alone is
// no key there. Super_R is one the default keymap carries on a key of its own (Hyper_L needs
// Shift), and the window manager binds nothing to it alone. So a presenter's key's hold ends with
// it.
inline constexpr const char* lastKeyOfAPresentingHold = "Super_R";

inline const char* lastKeyOf(Key /*key*/) {
    return lastKeyOfAHold;
}
inline const char* lastKeyOf(ShowKey /*key*/) {
    return lastKeyOfAPresentingHold;
}

// xdotool's arguments: a varied pause before the hold (as between a person's presses), the key
// down for its time, up, and the last key. The key is a Key or a ShowKey.
template <class AnyKey>
inline std::vector<std::string> arguments(AnyKey key, int repeats, std::size_t holdNumber) {
    constexpr int pausesMs[]{0, 40, 150, 0, 400, 10, 0, 250};
    const int pause = pausesMs[holdNumber % std::size(pausesMs)];
    const auto seconds = [](long long ms) {
        return std::to_string(static_cast<double>(ms) / 1000);
    };
    return {"sleep",       seconds(pause), "keydown",
            keyName(key),  "sleep",        seconds(holdTime(repeats).count()),
            "keyup",       keyName(key),   "key",
            lastKeyOf(key)};
}

} // namespace behaviour::keyhold
