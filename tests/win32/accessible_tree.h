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

// The window's client object and everything below it. An empty node (role 0) when the window
// hands out no object.
AccessibleNode readAccessibleTree(HWND window);

// The element of the window's client object (a child that is no window of its own) at that place
// on the screen, read alone: an empty node when none is there.
AccessibleNode readAccessibleElementAt(HWND window, const RECT& place);

// The role's name as the system spells it ("push button", "static text", ...).
std::string roleName(long role);

// The tree as indented lines: role, name, value, shortcut, state, place.
std::string describeTree(const AccessibleNode& node, int depth = 0);

} // namespace behaviour
