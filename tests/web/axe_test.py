#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser page checked by axe-core against the WCAG 2.0, 2.1 and 2.2
rules of levels A and AA, in headless Chromium with the network off: at a
desktop's size and on a 360 x 740 phone, in the light and the dark colour
scheme, at start, with a menu and its submenu open, after a calculation
with a caution, with a message box open, with Find Calculation open and with
a value proposed from a patient's file. Every state must have no violation;
each is photographed to SCREENSHOT_DIR.

usage: axe_test.py PAGE AXE_SCRIPT SCREENSHOT_DIR
"""
import pathlib
import sys
import unittest

from selenium.webdriver.support.ui import WebDriverWait

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
from page_driver import (PAGE, emulate_colour_scheme, emulate_desktop,
                         emulate_phone, start_browser)

PAGE_PATH = None
AXE_SOURCE = None
SCREENSHOT_DIR = None
ENTER = 13
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"]
BUNDLE = (pathlib.Path(__file__).resolve().parents[1] / "record" / "fixtures" /
          "patient_bundle.json")


class AXE_TEST(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = start_browser()
        cls.page = PAGE(cls.browser, PAGE_PATH)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def screen(self, phone, dark):
        if phone:
            emulate_phone(self.browser, 360, 740, dark)
        else:
            emulate_desktop(self.browser)
            emulate_colour_scheme(self.browser, dark)
        self.page.touch = phone
        self.page.open()

    def command_of(self, slug):
        return self.page.events(slug)["events"][0]["code"]

    def type_entry(self, text):
        for character in text:
            self.page.key(48 + int(character) if character.isdigit() else 190,
                          character)
        self.page.key(ENTER)

    # Each state: how the user gets there from a freshly opened page.
    def at_start(self):
        pass

    def with_a_menu_open(self):
        # MODE > its kidney popup: a menu of the bar and a submenu of it.
        mode = next(item for item in self.page.ui["menu_bar"]
                    if item["text"] == "MODE")
        popup = next(item for item in mode["items"] if "items" in item)
        self.page.press_found(self.page.aim("""
            [...document.querySelectorAll('#menu-bar > button')]
                .find((item) => item.textContent === 'MODE')"""), "MODE")
        item = self.page.aim("""
            [...quelm_page.open_menus.at(-1).querySelectorAll('.menu-item')]
                .find((item) => item.textContent === arguments[0])""",
                             popup["text"])
        self.page.press_found(item, "a popup item", pointing=True)
        self.assertGreaterEqual(len(self.page.look(
            "return quelm_page.open_menus.map((m) => m.getAttribute('aria-label'))")), 2)
        # Every item a pointer can aim at: at least 24 CSS px square (2.5.8).
        small = self.page.look("""
            return [...document.querySelectorAll(
                '#menu-bar .menu-item, .menu:not([hidden]) .menu-item')]
              .map((item) => [item.textContent, item.getBoundingClientRect()])
              .filter(([, box]) => box.width < 24 || box.height < 24)
              .map(([text, box]) => `${text}: ${box.width} x ${box.height}`);""")
        self.assertEqual(small, [])

    def after_a_calculation_with_a_caution(self):
        self.page.choose_menu_command(self.command_of("bmi-japan-cm-kg"))
        self.type_entry("70")
        self.type_entry("70")
        colours = [line["colour"] for line in self.page.log_lines()]
        self.assertIn("caution", colours)
        self.assertIn("highlight", colours)

    def with_a_message_box_open(self):
        self.page.key(53, "%")  # A character that is no part of a number.
        self.assertTrue(self.page.message_open())

    def with_the_finder_open(self):
        self.page.key(70, "f", modifiers=2)  # Ctrl+F.
        self.page.devtools.call("Input.insertText", {"text": "ckd"})
        self.assertTrue(self.page.look(
            "return document.querySelectorAll('#finder-list [role=option]')"
            ".length > 1"))

    def with_a_value_from_the_record(self):
        self.page.drop_file("[arguments[0]]", BUNDLE.read_text("utf-8"))
        WebDriverWait(self.browser, 10).until(
            lambda b: self.page.message_open())
        self.page.dismiss_messages()
        self.page.choose_menu_command(self.command_of("egfr-ckd-epi-2021-mgdl"))
        self.assertEqual(self.page.input_line(), "66")

    def test_no_violation_of_wcag_2_2_aa(self):
        states = [self.at_start, self.with_a_menu_open,
                  self.after_a_calculation_with_a_caution,
                  self.with_a_message_box_open, self.with_the_finder_open,
                  self.with_a_value_from_the_record]
        for phone in (False, True):
            for dark in (False, True):
                for state in states:
                    name = (f"{'phone' if phone else 'desktop'}-"
                            f"{'dark' if dark else 'light'}-"
                            f"{state.__name__.replace('_', '-')}")
                    with self.subTest(name):
                        self.screen(phone, dark)
                        state()
                        violations = self.page.axe(AXE_SOURCE, TAGS)
                        path = pathlib.Path(SCREENSHOT_DIR) / f"axe-{name}.png"
                        self.browser.save_screenshot(str(path))
                        print(f"{name}: {len(violations)} violations;"
                              f" screenshot: {path}")
                        self.assertEqual(violations, [])


if __name__ == "__main__":
    PAGE_PATH, axe_path, SCREENSHOT_DIR = sys.argv[1:4]
    AXE_SOURCE = pathlib.Path(axe_path).read_text(encoding="utf-8")
    unittest.main(argv=sys.argv[:1], verbosity=2)
