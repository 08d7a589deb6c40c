#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the calculator window over AT-SPI as a screen reader does: the roles
and names of its controls, the input line's states, and the announcements
(the notification that shows with the waiting prompt, the result and its
cautions) while a guided calculation is run through the accessible actions
(the menu item's Press, the buttons' Press). Then, with a keystroke listener
registered as every screen reader registers one, it types as a user would
(xdotool): refusal boxes close with Enter and with Escape, "170", Return,
"70" are two entries, and results are heard whether the log or the ENTER
button has the focus. Last, a patient's FHIR file opened from FILE: the
prompt is heard with where its value came from, and ENTER alone finishes
the calculation.

usage: accessibility.py PROGRAM   (inside a session bus, with a display)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(name, expected, actual):
    if expected != actual:
        failures.append(f"{name}\n  expected: {expected!r}\n  actual:   {actual!r}")


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def find(node, wanted):
    if wanted(node):
        return node
    for child in node:
        if child is not None:
            found = find(child, wanted)
            if found is not None:
                return found
    return None


def find_all(node, wanted, found=None):
    found = [] if found is None else found
    if wanted(node):
        found.append(node)
    for child in node:
        if child is not None:
            find_all(child, wanted, found)
    return found


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def press(node):
    # A button's Press animates a click for 100 ms and ignores a second one
    # meanwhile, so each press is given time to end.
    node.queryAction().doAction(0)
    pump(0.25)


def wait_for(description, wanted, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        if wanted():
            return True
    failures.append(f"timed out waiting for {description}")
    return False


def shown_windows():
    """The program's windows on the screen: the dialog and any message box."""
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--class", "quelm-medical-calculator"],
        capture_output=True, text=True).stdout.split()
    return len(found)


def type_keys(*keys):
    """Types with xdotool while the bus is pumped, so that the keystroke
    listener answers as a screen reader's does."""
    typing = subprocess.Popen(["xdotool", "key", "--delay", "120", *keys])
    while typing.poll() is None:
        pump(0.05)
    pump(0.4)


def main():
    announced = []

    def on_showing(event):
        # A notification shown is an announcement: read its name at once.
        if event.detail1 == 1 and event.source.getRoleName() == "notification":
            announced.append(event.source.name)

    def on_key(event):
        return False  # Heard, never consumed, as a screen reader does.

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerKeystrokeListener(
        on_key, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=True, preemptive=True)
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = None

        def application():
            nonlocal app
            for candidate in pyatspi.Registry.getDesktop(0):
                if candidate is not None and candidate.name == "quelm-medical-calculator":
                    app = candidate
            return app is not None

        if not wait_for("the application on the bus", application, 30):
            return
        # A frame, not a dialog: announcements start with their own words.
        frame = find(app, lambda n: n.getRoleName() == "frame")
        check("frame name", "QUELM MEDICAL CALCULATOR",
              frame.name if frame else None)
        check("no dialog", None, find(app, lambda n: n.getRoleName() == "dialog"))

        menu_bar = find(app, lambda n: n.getRoleName() == "menu bar")
        check("menu bar titles", ["FILE", "EDIT", "MODE", "UNIT", "INFORMATION"],
              [title.name for title in menu_bar])

        buttons = find_all(app, lambda n: n.getRoleName() == "push button")
        names = [button.name for button in buttons]
        check("push buttons", 26, len(names))
        for expected in ["TO CM, convert inches to centimetres",
                         "TO KG, convert pounds to kilograms",
                         "TO POUNDS, convert kilograms to pounds",
                         "TO INCHES, convert centimetres to inches",
                         "log10, common logarithm", "log, natural logarithm",
                         "ENTER (=), equals", "RESET, clear the calculator", "7",
                         "root, y-th root of x", "power, x to the power y"]:
            check(f"a button named {expected!r}", True, expected in names)

        texts = {n.name: n for n in find_all(app, lambda n: n.getRoleName() == "text")}
        check("text controls", {"calculation log", "input line"}, set(texts))
        line_states = states(texts["input line"])
        # Editable and single-line, so that its value is spoken as typed.
        check("input line editable", True, "editable" in line_states)
        # (Qt 6.4's bridge sets no "single line" state: none of its
        # line edits has one; a multi-line text would say "multi line".)
        check("input line not multi-line", False, "multi line" in line_states)
        check("input line not read-only", False, "read only" in line_states)
        check("log read-only", True, "read only" in states(texts["calculation log"]))

        # MODE > Body Mass Index (BMI) > BMI (UNIVERSAL) (CM , KG), then
        # 200 and 100, each entered with the ENTER button.
        press(menu_bar[2])
        item = None

        def bmi_item():
            nonlocal item
            item = find(menu_bar, lambda n: n.getRoleName() == "menu item"
                        and n.name == "BMI (UNIVERSAL) (CM , KG)")
            return item is not None

        if not wait_for("the BMI menu item", bmi_item):
            return
        press(item)
        wait_for("the first prompt", lambda: len(announced) >= 1)
        by_name = {button.name.split(",")[0]: button for button in buttons}
        for key in ["2", "0", "0", "ENTER (=)"]:
            press(by_name[key])
        wait_for("the second prompt", lambda: len(announced) >= 2)
        for key in ["1", "0", "0", "ENTER (=)"]:
            press(by_name[key])
        wait_for("the result", lambda: len(announced) >= 3)
        check("announcements", ["1.Enter Height (centimeters)",
                                "2.Enter Weight (kilograms)",
                                "BMI 25, overweight zone. BMI PRIME 1, "
                                "overweight zone"],
              [text for text in announced if text])
        check("input line value", "25", texts["input line"].queryText().getText(0, -1))
        keys_with_a_screen_reader_listening(app, texts, by_name, announced)
        patient_file_with_a_screen_reader_listening(texts, announced)
    finally:
        program.terminate()
        program.wait(10)
    for failure in failures:
        print("FAILED:", failure)
    print(f"accessibility: {'failed' if failures else 'passed'}")
    sys.exit(1 if failures else 0)


def keys_with_a_screen_reader_listening(app, texts, by_name, announced):
    line = texts["input line"]
    window = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^QUELM MEDICAL CALCULATOR$"],
        capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    pump(0.5)
    # MODE > Body Mass Index > BMI (JAPAN) by the menus' mnemonics; a height
    # of 1.75 is refused with a message box, which must close with Enter and
    # with Escape, again and again.
    type_keys("alt+m", "b", "j")
    wait_for("the BMI (JAPAN) prompt",
             lambda: announced and announced[-1] == "1.Enter Height (centimeters)")
    for round_number in range(3):
        for closing_key in ["Return", "Escape"]:
            name = f"refusal {round_number + 1} closed with {closing_key}"
            # Popups closed earlier may still count: the box is one more, and
            # one less again when it closes.
            before = shown_windows()
            type_keys("1", "period", "7", "5", "Return")
            if not wait_for(f"{name}: the box", lambda: shown_windows() > before, 5):
                return
            opened = shown_windows()
            type_keys(closing_key)
            if not wait_for(f"{name}: the box gone", lambda: shown_windows() < opened, 5):
                subprocess.run(["xdotool", "key", "Escape"], check=False)
                return
    # Two entries: 170, then 70.
    type_keys("1", "7", "0", "Return")
    wait_for("the weight prompt",
             lambda: announced[-1] == "2.Enter Weight (kilograms)", 5)
    type_keys("7", "0", "Return")
    wait_for("the BMI result", lambda: line.queryText().getText(0, -1) == "24.2215", 5)
    check("BMI 170 cm, 70 kg said", "BMI 24.2215, normal weight zone. "
          "BMI PRIME 0.968858, normal weight zone", announced[-1])
    # The log has the focus: a result is heard all the same.
    texts["calculation log"].queryComponent().grabFocus()
    pump(0.3)
    type_keys("plus", "5", "Return")
    wait_for("29.2215 said with the log focused", lambda: announced[-1] == "29.2215", 5)
    # The ENTER button has the focus, and Space presses it.
    enter = by_name["ENTER (=)"]
    enter.queryComponent().grabFocus()
    pump(0.3)
    check("ENTER focused", True, "focused" in states(enter))
    type_keys("asterisk", "2", "space")
    wait_for("58.443 said with ENTER focused", lambda: announced[-1] == "58.443", 5)


def type_text(text):
    """Types a text with xdotool while the bus is pumped."""
    typing = subprocess.Popen(["xdotool", "type", "--delay", "40", text])
    while typing.poll() is None:
        pump(0.05)
    pump(0.4)


def patient_file_with_a_screen_reader_listening(texts, announced):
    line = texts["input line"]
    fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                           "record", "fixtures", "patient_bundle.json")
    # FILE > Open Patient Data (FHIR)...: a file dialog, the path typed in
    # it, then the message that says what the file holds, closed by Enter.
    before = shown_windows()
    type_keys("alt+f", "o")
    if not wait_for("the file dialog", lambda: shown_windows() > before, 5):
        return
    type_text(os.path.normpath(fixture))
    type_keys("Return")
    if not wait_for("the message of the opened file",
                    lambda: shown_windows() > before, 5):
        return
    pump(0.5)
    type_keys("Return")
    wait_for("the message closed", lambda: shown_windows() == before, 5)
    # CKD-EPI 2021 from the finder: each prompt is heard with its source.
    type_keys("ctrl+f")
    pump(0.8)
    type_text("ckd-epi 2021 creatinine mg")
    type_keys("Return")
    wait_for("the age proposed", lambda: announced and announced[-1].startswith(
        "1.Age (Years) - from the record: Patient/p1, born 1960-03-15"), 5)
    check("the age's source heard", True,
          announced[-1].startswith("1.Age (Years) - from the record: "))
    type_keys("Return")
    wait_for("the sex proposed", lambda: announced[-1].startswith(
        "2.Select Sex (1:Male 2:Female) - from the record: Patient/p1"), 5)
    type_keys("Return")
    wait_for("the creatinine proposed", lambda: announced[-1].startswith(
        "3.Serum Creatinine (mg/dL) - from the record: Observation/cr-new"), 5)
    type_keys("Return")
    wait_for("the eGFR from ENTER alone",
             lambda: line.queryText().getText(0, -1) == "66.6953", 5)
    check("the eGFR said", True, "66.6953" in announced[-1])


main()
