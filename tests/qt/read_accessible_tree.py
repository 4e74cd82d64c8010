#!/usr/bin/python3
"""Reads a program's windows over the accessibility bus, as a screen reader does (AT-SPI).

    read_accessible_tree.py PID

Prints, as JSON, every top-level accessible object of the program with that process id and
everything under it: role, name, the Value interface's current value, minimum and maximum where
the object has one, the text of a text field, and whether it is showing and focused. Debian's
Python, for its AT-SPI bindings; also imported by other test scripts.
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


def windows_of(pid, attempts=3):
    """The program's top-level objects (its windows), or None while it is not on the bus."""
    for attempt in range(attempts):
        try:
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                application = desktop.get_child_at_index(index)
                if application is not None and application.get_process_id() == pid:
                    return [node(application.get_child_at_index(i))
                            for i in range(application.get_child_count())]
            return None
        except GLib.Error:
            # An object went away while it was read (a box closing): the tree is read again.
            if attempt == attempts - 1:
                raise
    return None


def main():
    windows = windows_of(int(sys.argv[1]))
    if windows is None:
        print(f"no program with process id {sys.argv[1]} on the accessibility bus", file=sys.stderr)
        return 1
    json.dump(windows, sys.stdout, ensure_ascii=False, indent=1)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
