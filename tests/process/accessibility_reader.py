#!/usr/bin/env python3
"""A screen reader's view of one window, through the accessibility bus.

Says a screen reader runs, as one does when it starts, and prints "listening".
Then waits for a window of the given title, prints every part of it, one line
each (depth, role, name, description, actions, text, tab-separated), then
"tree-end"; presses the button named by the second argument through its
action and prints "pressed". Every wait is bounded; a failure is printed as
"error: ..." with status 1.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

DEADLINE = 20.0


def fail(text):
    print("error: " + text, flush=True)
    sys.exit(1)


def say_a_screen_reader_runs():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def window_titled(title):
    desktop = Atspi.get_desktop(0)
    for a in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(a)
        if app is None:
            continue
        for w in range(app.get_child_count()):
            window = app.get_child_at_index(w)
            if window is not None and window.get_name() == title:
                return window
    return None


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def describe(node, depth, found):
    actions = []
    action = node.get_action_iface()
    if action is not None:
        actions = [action.get_action_name(i) for i in range(action.get_n_actions())]
    words = ""
    text = node.get_text_iface()
    if text is not None:
        words = text.get_text(0, text.get_character_count())
    name = node.get_name()
    print("\t".join([str(depth), node.get_role_name(), clean(name), clean(node.get_description()),
                     ",".join(actions), clean(words)]), flush=True)
    found.setdefault(name, node)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            describe(child, depth + 1, found)


def main():
    title, to_press = sys.argv[1], sys.argv[2]
    try:
        say_a_screen_reader_runs()
    except GLib.Error as error:
        fail("the accessibility service did not take the screen reader: " + error.message)
    print("listening", flush=True)
    Atspi.init()
    end = time.monotonic() + DEADLINE
    window = None
    while window is None:
        if time.monotonic() > end:
            fail("no window titled " + title)
        window = window_titled(title)
        if window is None:
            time.sleep(0.05)
    found = {}
    describe(window, 0, found)
    print("tree-end", flush=True)
    button = found.get(to_press)
    if button is None or button.get_action_iface() is None:
        fail("nothing named " + to_press + " can be pressed")
    try:
        button.get_action_iface().do_action(0)
    except GLib.Error:
        # The press may end the program before it answers; the test sees the end.
        pass
    print("pressed", flush=True)


main()
