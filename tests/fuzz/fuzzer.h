// A seeded random user: plays long event sequences against any front end's driver and checks it
// against the reference model after every event. A failure comes back with its seed and the
// shortest event list found that still fails.
#pragma once

#include "behaviour/driver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

struct Event {
    enum class Kind : std::uint8_t {
        Click,     // a mouse click on the named control
        SpinArrow, // an arrow of the named spin box (flag: up)
        Key,       // a key to whatever has the focus
        Hold,      // the space bar or Enter held down for count repeats
        Alt,       // Alt with a letter
        Type,      // characters typed
        Paste,     // text pasted by a path (count > 0: Ctrl+V held for count repeats)
        ShowKey,   // a presenter's remote key (flag: with Ctrl)
        Modifier,  // Shift (flag) or Ctrl pressed alone
        CtrlArrow, // Ctrl with the Up (flag) or Down key
        Ticks,     // the ticker fires count times (if it runs)
        Resize,    // the window dragged to width x height
        ClickOk,   // a click on the message box's OK, if it is open
    };
    Kind kind = Kind::Click;
    std::string text; // control name, typed or pasted text
    behaviour::Key key = behaviour::Key::Tab;
    behaviour::ShowKey showKey = behaviour::ShowKey::PageDown;
    behaviour::PastePath path = behaviour::PastePath::Keys;
    char letter = 0;
    bool up = false;
    int count = 0; // ticks; width for Resize
    int height = 0;
};

std::string describe(const Event& event);

using DriverFactory = std::function<std::unique_ptr<behaviour::Driver>()>;

struct Failure {
    std::uint64_t seed = 0;
    std::string what;            // the first mismatch seen
    std::vector<Event> shortest; // the shortest failing list found
    std::string report() const;  // seed, mismatch and the events, one per line
};

struct Options {
    std::uint64_t seed = 1;
    int events = 10'000;
    // Replays allowed when shrinking a failure (each replay starts a fresh program).
    int shrinkBudget = 400;
};

// Plays options.events random events on a fresh program. Returns the failure, if any.
std::optional<Failure> run(const DriverFactory& factory, const Options& options);

// Plays a given list on a fresh program; the first mismatch, if any.
std::optional<std::string> replay(const DriverFactory& factory, const std::vector<Event>& events);

} // namespace fuzz
