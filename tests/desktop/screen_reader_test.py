#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader gets from the calculator, through AT-SPI.

screen_reader_test.py KALKULACKA

Run inside its own D-Bus session (dbus-run-session). Starts a private X
server and the accessibility bus, starts the calculator on them, and reads
every control's role, name and description from the accessibility tree as a
screen reader does. Then it types an amount, chooses a currency and presses
Prepocitaj through the controls' accessible actions, and checks that the new
texts of the two labels are announced and read. Prints "ok ..." per check;
exits 0 only when every check ran and held.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEADLINE_SECONDS = 30

Role = Atspi.Role

# Role, name and description of every control, as a sighted user sees them:
# the name is what stands on the screen, the description says more. Roles are
# compared as AT-SPI's values, which a screen reader turns into words; their
# printed names differ between AT-SPI releases ("push button", "button").
EXPECTED_CONTROLS = [
    (Role.RADIO_BUTTON, "Zlote", "Polsky zloty"),
    (Role.RADIO_BUTTON, "Dolar", "Americky dolar"),
    (Role.RADIO_BUTTON, "Libra", "Britska libra"),
    (Role.RADIO_BUTTON, "CZK", "Ceska koruna"),
    (Role.TEXT, "EURO", ""),
    (Role.PUSH_BUTTON, "Prepocitaj", ""),
    (Role.LABEL, "Z", ""),
    (Role.LABEL, "EURO", ""),
    (Role.LABEL, "Na", ""),
]

failures = []


def check(condition, what):
    if condition:
        print(f"ok   {what}")
    else:
        print(f"FAIL {what}")
        failures.append(what)


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-noreset",
         "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        sys.exit("FAIL the X server did not start")
    return server, f":{number}"


def wait_for(what, find):
    """Polls find() until it gives something, for DEADLINE_SECONDS at most."""
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL {what} did not appear within {DEADLINE_SECONDS} s")


def descendants(accessible):
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_application():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_name() == "kalkulacka":
            return application
    return None


def controls_of(window):
    shown = []
    for each in descendants(window):
        role = each.get_role()
        if role in (Role.FILLER, Role.PANEL, Role.IMAGE):
            continue
        shown.append((each, role, each.get_name(), each.get_description() or ""))
    return shown


def main():
    program = sys.argv[1]
    server, display = start_x_server()
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    calculator = None
    try:
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        calculator = subprocess.Popen([program], env=environment)
        application = wait_for("the calculator on the accessibility bus", find_application)
        window = wait_for("the window Kalkulacka", lambda: next(
            (child for child in descendants(application)
             if child.get_role() == Role.FRAME and child.get_name() == "Kalkulacka"), None))
        check(True, "window: frame \"Kalkulacka\"")

        controls = wait_for("the controls", lambda: controls_of(window) or None)
        found = [(role, name, description) for _, role, name, description in controls]
        for role, name, description in EXPECTED_CONTROLS:
            check((role, name, description) in found,
                  f"control: {role.value_nick} \"{name}\" described \"{description}\"")
        by_name = {(role, name): each for each, role, name, _ in controls}
        results = [each for each, role, name, _ in controls if role == Role.LABEL and name == ""]
        check(len(results) == 1, "the result label, empty at start")

        # A user of a screen reader: types into the entry, chooses Zlote,
        # presses the button, each through the control's accessible interface.
        announced = []

        def on_name_change(event):
            announced.append((event.source.get_name()))

        listener = Atspi.EventListener.new(on_name_change)
        listener.register("object:property-change:accessible-name")

        entry = by_name[(Role.TEXT, "EURO")]
        entry.get_editable_text_iface().set_text_contents("-5")
        zlote = by_name[(Role.RADIO_BUTTON, "Zlote")]
        zlote.get_action_iface().do_action(0)
        wait_for("Zlote checked", lambda: zlote.get_state_set().contains(Atspi.StateType.CHECKED))
        button = by_name[(Role.PUSH_BUTTON, "Prepocitaj")]
        action = button.get_action_iface()
        check(action.get_action_name(0).lower() == "press", "Prepocitaj's action is Press")
        action.do_action(0)

        result = "-5 \u20ac su -21.59 Zlote"
        warning = "Zadaj kladne"
        context = GLib.MainContext.default()
        deadline = time.monotonic() + DEADLINE_SECONDS
        while time.monotonic() < deadline and not (result in announced and warning in announced):
            context.iteration(False)
            time.sleep(0.02)
        listener.deregister("object:property-change:accessible-name")
        check(result in announced, f"announced: \"{result}\"")
        check(warning in announced, f"announced: \"{warning}\"")

        labels = {name for _, role, name, _ in controls_of(window) if role == Role.LABEL}
        check(result in labels, f"read: label \"{result}\"")
        check(warning in labels, f"read: label \"{warning}\"")
    finally:
        if calculator is not None:
            calculator.terminate()
            calculator.wait(10)
        bus.terminate()
        bus.wait(10)
        server.terminate()
        server.wait(10)

    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)
    print("all checks held")
    print("PASS")


if __name__ == "__main__":
    main()
