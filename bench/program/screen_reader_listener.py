#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does, for the racing benchmark.

    screen_reader_listener.py READY_FILE

Registers for every object and window event, as Orca does, so that a program's accessibility
bridge has a listener to send its events to. Writes READY_FILE once registered and, when stopped,
prints to standard error how many events of each kind it heard. Debian's Python, for its AT-SPI bindings.
"""

import collections
import signal
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

heard = collections.Counter()


def on_event(event):
    heard[event.type] += 1


def stop(*_):
    Atspi.event_quit()


def main():
    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:", "window:", "focus:"):
        listener.register(kind)
    with open(sys.argv[1], "w", encoding="utf-8") as ready:
        ready.write("listening\n")
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
    Atspi.event_main()
    for kind, count in sorted(heard.items()):
        print(f"screen reader heard {count} x {kind}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
