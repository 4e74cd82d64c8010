// What a screen reader reads of a window through Active Accessibility: the client object that
// the window hands out for WM_GETOBJECT, and its children, read through oleacc as another
// program (a screen reader, or this test) reads them.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace behaviour {

struct AccessibleNode {
    long role = 0;
    long state = 0;
    std::string name;
    std::string value;
    std::string shortcut;
    RECT place{}; // on the screen
    std::vector<AccessibleNode> children;

    bool invisible() const { return (state & STATE_SYSTEM_INVISIBLE) != 0; }
};

// Joins the calling thread to a COM apartment, once; oleacc needs one to hand objects over.
void joinComApartment();

// How much of an object to read: all of it, or only its role, name and value, which are what a
// screen reader says of it (a third of the calls, each of which crosses to the window's process).
enum class Reading { Whole, Text };

// The client objects of windows, each asked of its window once and kept: a screen reader keeps
// the objects it has found too, and handing one over is the most costly step of a reading (under
// Wine, many round trips to the server). Objects answer from the window's state at each call.
// Release them before the windows go.
class AccessibleObjects {
public:
    AccessibleObjects() = default;
    ~AccessibleObjects() { release(); }
    AccessibleObjects(const AccessibleObjects&) = delete;
    AccessibleObjects& operator=(const AccessibleObjects&) = delete;

    // The window's client object, or null when the window hands out none.
    IAccessible* of(HWND window);
    void release();

private:
    std::vector<std::pair<HWND, IAccessible*>> objects_;
};

// The window's client object and everything below it. An empty node (role 0) when the window
// hands out no object.
AccessibleNode readAccessibleTree(HWND window, Reading reading = Reading::Whole);
AccessibleNode readAccessibleTree(IAccessible& object, Reading reading = Reading::Whole);

// The element of a client object (a child that is no window of its own) at that place
// on the screen, read alone: an empty node when none is there.
AccessibleNode readAccessibleElementAt(IAccessible& object, const RECT& place,
                                       Reading reading = Reading::Whole);

// The role's name as the system spells it ("push button", "static text", ...).
std::string roleName(long role);

// The tree as indented lines: role, name, value, shortcut, state, place.
std::string describeTree(const AccessibleNode& node, int depth = 0);

} // namespace behaviour
