#!/usr/bin/python3
"""Reads a program's windows over the accessibility bus, as a screen reader does (AT-SPI).

    read_accessible_tree.py PID
    read_accessible_tree.py PID --point

Prints, as JSON, every top-level accessible object of the program with that process id and
everything under it: role, name, the Value interface's current value, minimum and maximum where
the object has one, the text of a text field, and whether it is showing and focused. Debian's
Python, for its AT-SPI bindings; also imported by other test scripts.

With --point it points, as a screen reader's mouse review does (Orca's, with AT-SPI's
getAccessibleAtPoint), at the middle of every showing text, field and button of the windows,
and prints for each its role and name and the name of the deepest object found there.
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def node(accessible):
    """One object and its children, as a screen reader reads them."""
    states = accessible.get_state_set()
    read = {
        "role": accessible.get_role_name(),
        "name": accessible.get_name(),
        "showing": states.contains(Atspi.StateType.SHOWING),
        "focused": states.contains(Atspi.StateType.FOCUSED),
    }
    interfaces = accessible.get_interfaces()
    if "Value" in interfaces:
        read["value"] = Atspi.Value.get_current_value(accessible)
        read["minimum"] = Atspi.Value.get_minimum_value(accessible)
        read["maximum"] = Atspi.Value.get_maximum_value(accessible)
    if "EditableText" in interfaces:
        length = Atspi.Text.get_character_count(accessible)
        read["text"] = Atspi.Text.get_text(accessible, 0, length)
    children = (accessible.get_child_at_index(i) for i in range(accessible.get_child_count()))
    read["children"] = [node(child) for child in children if child is not None]
    return read


def windows_in(pid):
    """The program's top-level accessible objects (its windows), or None while it is not on the
    bus."""
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == pid:
            return [application.get_child_at_index(i) for i in range(application.get_child_count())]
    return None


def windows_of(pid, attempts=3):
    """The program's windows read whole, or None while it is not on the bus."""
    for attempt in range(attempts):
        try:
            windows = windows_in(pid)
            return None if windows is None else [node(window) for window in windows]
        except GLib.Error:
            # An object went away while it was read (a box closing): the tree is read again.
            if attempt == attempts - 1:
                raise
    return None


POINTED_ROLES = ("label", "push button", "text", "entry", "spin button")


def deepest_at(accessible, x, y):
    """The innermost object at a point of the screen, as mouse review finds it."""
    while True:
        if "Component" not in accessible.get_interfaces():
            return accessible
        inner = Atspi.Component.get_accessible_at_point(accessible, x, y, Atspi.CoordType.SCREEN)
        if inner is None or inner == accessible:
            return accessible
        accessible = inner


def pointed(window):
    """Each showing text, field and button under the window, and what pointing at it finds."""
    found = []

    def visit(accessible):
        role = accessible.get_role_name()
        if role in POINTED_ROLES and accessible.get_state_set().contains(Atspi.StateType.SHOWING):
            box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
            hit = deepest_at(window, box.x + box.width // 2, box.y + box.height // 2)
            found.append({"role": role, "name": accessible.get_name(),
                          "pointed": hit.get_name() if hit is not None else None})
            return
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is not None:
                visit(child)

    visit(window)
    return found


def pointed_in(pid):
    """What pointing finds in each of the program's windows, or None while it is not on the bus."""
    windows = windows_in(pid)
    return None if windows is None else [entry for window in windows for entry in pointed(window)]


def main():
    pid = int(sys.argv[1])
    pointing = len(sys.argv) > 2 and sys.argv[2] == "--point"
    found = pointed_in(pid) if pointing else windows_of(pid)
    if found is None:
        print(f"no program with process id {pid} on the accessibility bus", file=sys.stderr)
        return 1
    json.dump(found, sys.stdout, ensure_ascii=False, indent=1)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
