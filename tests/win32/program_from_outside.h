// The program file started as a user starts it, and used from this separate process as a person
// and a screen reader use it: mouse clicks and keys as real input (SendInput, which the system
// routes to whatever window is under the pointer or has the keyboard), and what is shown read
// through Active Accessibility or from the windows themselves. Every wait polls with a generous
// deadline that only a hung program reaches: nothing tells another process that a window has
// appeared or changed, and under emulation a start can take a minute. What the system itself
// knows of a window (its text, its visibility) is polled; the accessible tree, which the program
// answers call by call, is read when the program has handled what it was given.
#pragma once

#include "accessible_tree.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace behaviour {

class ProgramFromOutside {
public:
    explicit ProgramFromOutside(const std::wstring& path);
    ProgramFromOutside(const ProgramFromOutside&) = delete;
    ProgramFromOutside& operator=(const ProgramFromOutside&) = delete;
    // Ends the program if it still runs.
    ~ProgramFromOutside();

    bool started() const { return started_; }
    // A 32-bit program on a 64-bit system.
    bool runsAs32BitOn64Bit() const;

    // The program's form once it shows, or nullptr if the program ends or the deadline passes.
    // Its accessible object is then held until the program ends, as a screen reader holds it:
    // every later reading goes over the one connection to the program that this opens.
    HWND waitForForm();
    // The program's message box once it shows, or nullptr.
    HWND waitForMessageBox() const;
    // True once the program waits for input with none pending: what it was given is handled.
    bool waitForIdle() const;
    // True once `holds` does, false if the program ends or the deadline passes first.
    bool waitUntil(const std::function<bool()>& holds) const;
    // The program's exit code once it has ended, or nothing if it still runs at the deadline.
    std::optional<DWORD> waitForExit() const;

    // A left click at a point of the screen.
    static void clickAt(POINT point);
    // A left click in the middle of a place on the screen.
    static void clickIn(const RECT& place);
    // A key pressed and released, with Alt held if asked.
    static void press(WORD virtualKey, bool withAlt = false);

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
    IAccessible* form_ = nullptr;
};

// The texts of a window's static-text children, as shown (a message box's message is one).
std::vector<std::string> staticTexts(HWND window);
// A window's own text: a top-level window's title, a button's caption.
std::string windowText(HWND window);
// The program's control window at a point of the screen, or nullptr.
HWND controlAt(POINT point);
// A shown child window of this class, or nullptr.
HWND shownChildOfClass(HWND window, const wchar_t* className);

} // namespace behaviour
