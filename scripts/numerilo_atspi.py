# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Numerilo's windows as a screen reader sees them, through the accessibility bus (AT-SPI).

Shared by the checks that drive the real program (tests/system/child_run.py) and by the
screenshots of the README (scripts/screenshots.sh): finding the program on the bus, walking its
controls, finding one by role, name and description, and waiting for what the program does.
Runs with the system's Python, which has the bindings (python3-gi, gir1.2-atspi-2.0).
"""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STEP_TIMEOUT = 10.0  # seconds for any single reaction of the program


class Mismatch(Exception):
    """What was read differs from what was expected, or a wait timed out."""


def pump():
    """Lets the AT-SPI library deliver the events that have arrived (a bounded number)."""
    ctx = GLib.MainContext.default()
    for _ in range(1000):
        if not ctx.pending():
            break
        ctx.iteration(False)


def wait_for(what, probe, timeout=STEP_TIMEOUT, interval=0.05):
    """Calls probe until it returns something true and returns that; raises Mismatch after
    timeout seconds. A control that goes away while probe looks at it counts as not yet."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        pump()
        try:
            value = probe()
            if value:
                return value
        except GLib.Error as error:
            last_error = error
        if time.monotonic() > end:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Mismatch(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


def has_state(acc, state):
    return acc.get_state_set().contains(state)


def showing(acc):
    return has_state(acc, Atspi.StateType.SHOWING)


def walk(acc):
    """The control and every control below it, parents first."""
    yield acc
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find_app(pid=None, name=None):
    """The application on the desktop with this process id or this name; None while there is
    none."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is None:
                continue
            if pid is not None and app.get_process_id() == pid:
                return app
            if name is not None and app.get_name() == name:
                return app
        except GLib.Error:  # an application left the bus while we looked at it
            continue
    return None


def matches(acc, role=None, name=None, description=None, visible=True):
    """True if the control has this role (an Atspi.Role), name (blanks around it ignored),
    description and, with visible, is showing on the screen; None matches anything."""
    if role is not None and acc.get_role() != role:
        return False
    if name is not None and (acc.get_name() or "").strip() != name:
        return False
    if description is not None and (acc.get_description() or "") != description:
        return False
    return not visible or showing(acc)


def find_all(root, **match):
    """Every control below root (root included) that matches; see matches()."""
    return [acc for acc in walk(root) if matches(acc, **match)]


def text_of(acc):
    """The whole text of a text control (an entry field)."""
    return Atspi.Text.get_text(acc, 0, Atspi.Text.get_character_count(acc))


def centre_of(acc):
    """The middle of a control on the screen, in the program's logical pixels."""
    box = Atspi.Component.get_extents(acc, Atspi.CoordType.SCREEN)
    return box.x + box.width / 2, box.y + box.height / 2
