#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser page on a phone, in headless Chromium with the network off: a
360 x 740 CSS px screen at device scale 2 with touch (and other widths from
320 up), operated by taps. It fits the screen before and after a calculation,
every control a finger uses is at least 44 x 44 CSS px, a calculation is done
by taps alone, long menu items wrap, a value proposed from a patient's file
is read whole, and the dark colour scheme keeps its highlight, caution and
focus colours readable. Screenshots of each to look
at go to SCREENSHOT_DIR.

usage: phone_test.py PAGE SCREENSHOT_DIR
"""
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
from selenium.webdriver.support.ui import WebDriverWait

from page_driver import (PAGE, emulate_colour_scheme, emulate_desktop,
                         emulate_phone, start_browser)

PAGE_PATH = None
SCREENSHOT_DIR = None
ENTER = 1025
TOUCH_TARGET = 44  # CSS px: the platforms' guidance for a finger.
BUNDLE = (pathlib.Path(__file__).resolve().parents[1] / "record" / "fixtures" /
          "patient_bundle.json")

# Every tappable control now shown, with its label and its box.
TAPPABLE = """
    return [...document.querySelectorAll(
        '#client button, #menu-bar .menu-item, .menu:not([hidden]) .menu-item,'
        + ' #message[open] button')].map((e) => {
      const box = e.getBoundingClientRect();
      return {name: e.getAttribute('aria-label') || e.textContent,
              width: box.width, height: box.height};
    });"""

# The WCAG contrast ratio of two computed CSS colours (rgb or rgba).
CONTRAST = """
    const luminance = (colour) => {
      const [r, g, b] = colour.match(/[\\d.]+/g).slice(0, 3).map((v) => {
        const c = v / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const contrast = (a, b) => {
      const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
      return (high + 0.05) / (low + 0.05);
    };"""


class PHONE_TEST(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = start_browser()
        cls.page = PAGE(cls.browser, PAGE_PATH, touch=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.phone()

    def phone(self, width=360, height=740, dark=False):
        emulate_phone(self.browser, width, height, dark)
        self.width = width
        self.page.open()

    # ----- Helpers -------------------------------------------------------

    def tap_key(self, command):
        self.page.tap(self.page.element(f'#client [data-command="{command}"]'))

    def tap_item(self, text, menu_bar=False):
        """Taps the item of this text in the innermost open menu, or in the
        menu bar."""
        items = self.page.script("""
            const where = arguments[1] ? document.getElementById('menu-bar')
                                       : quelm_page.open_menus.at(-1);
            return [...where.querySelectorAll('.menu-item')].filter(
                (item) => item.textContent === arguments[0]);""", text, menu_bar)
        self.assertEqual(len(items), 1, f"menu item {text!r}")
        self.page.tap(items[0])

    def tap_digits(self, text):
        """Taps the key of each digit and point."""
        for character in text:
            self.tap_key(next(c["id"] for c in self.page.ui["controls"]
                              if c["text"] == character))

    def open_menus(self):
        return self.page.script("return quelm_page.open_menus.length")

    def fits_the_screen(self, what):
        """The page is as wide as the screen (a phone's browser widens its
        viewport to a wider page), nothing stands beyond it and nothing has
        scrolled sideways."""
        sizes = self.page.script("""
            const log = quelm_page.log;
            const outside = [...document.querySelectorAll(
                '#window *, .menu:not([hidden])')].filter((e) => {
              const box = e.getBoundingClientRect();
              return box.width && (box.left < 0 ||
                                   box.right > arguments[0] + 0.5);
            }).map((e) => e.id || e.className || e.tagName);
            return {document: document.documentElement.scrollWidth,
                    viewport: innerWidth, scrolled: scrollX,
                    log: log.scrollWidth - log.clientWidth, outside};""",
                                 self.width)
        self.assertEqual(sizes["viewport"], self.width, what)
        self.assertLessEqual(sizes["document"], self.width, what)
        self.assertEqual(sizes["scrolled"], 0, what)
        self.assertEqual(sizes["outside"], [], what)
        self.assertLessEqual(sizes["log"], 0, f"{what}: the log scrolls sideways")

    def calculate(self, tokens):
        for event in self.page.events(tokens)["events"]:
            self.page.send(event)

    def shot(self, name):
        path = pathlib.Path(SCREENSHOT_DIR) / f"phone-{name}.png"
        self.assertTrue(self.browser.save_screenshot(str(path)))
        print(f"screenshot: {path}")

    # ----- Fits the screen ------------------------------------------------

    def test_fits_every_width_from_320_without_sideways_scrolling(self):
        for width, height in ((320, 568), (360, 740), (412, 915), (516, 800)):
            with self.subTest(width=width):
                self.phone(width, height)
                self.fits_the_screen(f"{width} px at the start")
                # The keys fill the width in rows of four.
                row = self.page.script("""
                    const top = (e) => e.getBoundingClientRect().top;
                    const seven = [...document.querySelectorAll('#client button')]
                        .find((e) => e.textContent === '7');
                    return [...document.querySelectorAll('#client button')]
                        .filter((e) => top(e) === top(seven))
                        .map((e) => e.getBoundingClientRect().width);""")
                self.assertEqual(len(row), 4)
                self.assertGreater(sum(row), width * 0.9)
                # A report of long lines, with a caution, and a refusal.
                self.calculate("bmi-japan-cm-kg 70 = 70 =")
                self.assertEqual(self.page.input_line(), "142.857")
                self.fits_the_screen(f"{width} px after a calculation")
                self.calculate("ccr-male-mgdl 60 = 170 = 1.1 = 70 =")
                self.fits_the_screen(f"{width} px after a second calculation")

    def test_the_whole_calculator_on_one_phone_screen(self):
        # No scrolling at all, before and after a long report: the keys stay
        # under the thumb and the log scrolls within its place.
        height_now = "return document.documentElement.scrollHeight"
        for width, height in ((360, 740), (412, 915)):
            with self.subTest(width=width):
                self.phone(width, height)
                self.assertEqual(self.page.script(height_now), height)
                self.calculate("bmi-japan-cm-kg 70 = 70 =")
                self.assertEqual(self.page.script(height_now), height)

    def test_at_the_window_width_the_page_is_the_window(self):
        # 483 + 2 px of the window's edge and 16 px of margin either side.
        self.phone(517, 800)
        size = self.page.script("""
            const box = document.getElementById('client').getBoundingClientRect();
            return [box.width, box.height];""")
        self.assertEqual(size, [483, 512])

    # ----- Touch ------------------------------------------------------------

    def test_every_control_a_finger_uses_is_at_least_44_px(self):
        small = []

        def measure(where):
            small.extend(f"{where}: {c['name']!r} {c['width']:.0f}x"
                         f"{c['height']:.0f}" for c in self.page.script(TAPPABLE)
                         if min(c["width"], c["height"]) < TOUCH_TARGET)

        measure("window")
        # Every popup of both menus, opened as a tap opens it.
        paths = []

        def popups(items, path):
            for index, item in enumerate(items):
                if "items" in item:
                    paths.append(path + [index])
                    popups(item["items"], path + [index])
        for index, popup in enumerate(self.page.ui["menu_bar"]):
            paths.append(["bar", index])
            popups(popup["items"], ["bar", index])
        paths.append(["context"])
        popups(self.page.ui["context_menu"], ["context"])
        for path in paths:
            self.page.script("""
                document.body.dispatchEvent(new MouseEvent('mousedown',
                                                           {bubbles: true}));
                const path = arguments[0];
                if (path[0] === 'bar') {
                  document.querySelectorAll('#menu-bar .menu-item')[path[1]]
                      .click();
                } else {
                  quelm_page.log.dispatchEvent(new MouseEvent('contextmenu',
                      {bubbles: true, clientX: 20, clientY: 200}));
                }
                for (const index of path.slice(path[0] === 'bar' ? 2 : 1)) {
                  const menu = quelm_page.open_menus.at(-1);
                  [...menu.children][index].click();
                }""", path)
            measure(" > ".join(map(str, path)))
        self.page.script("document.body.dispatchEvent("
                         "new MouseEvent('mousedown', {bubbles: true}))")
        # A message box.
        self.calculate("bmi-cm-kg")
        self.tap_digits("1.75")
        self.tap_key(ENTER)
        self.assertTrue(self.page.message_open())
        measure("message box")
        self.assertEqual(small, [])

    def test_a_calculation_by_taps_alone(self):
        self.tap_item("MODE", menu_bar=True)
        self.tap_item("Body Mass Index (BMI)")
        self.tap_item("BMI (UNIVERSAL) (CM , KG)")
        self.assertEqual(self.open_menus(), 0)
        # A height in metres is refused in a message box, closed by a tap.
        self.tap_digits("1.75")
        self.tap_key(ENTER)
        self.assertTrue(self.page.message_open())
        self.assertIn("Height 1.75 cm is not possible", self.page.script(
            "return document.getElementById('message-text').textContent"))
        self.page.tap(self.page.element("#message-ok"))
        self.assertFalse(self.page.message_open())
        self.tap_digits("170")
        self.tap_key(ENTER)
        self.tap_digits("65")
        self.tap_key(ENTER)
        # 65 / 1.7^2 = 22.49.
        self.assertEqual(self.page.input_line(), "22.4913")
        self.fits_the_screen("after a calculation by taps")
        # Nothing that a tap focused summons the on-screen keyboard over the
        # keypad: the input line takes its text from the keys only.
        editable = self.page.script("""
            const e = document.activeElement;
            return e.isContentEditable || (e.matches('input, textarea')
                && !e.readOnly && e.inputMode !== 'none');""")
        self.assertFalse(editable)
        self.assertEqual(self.page.script(
            "return [quelm_page.input.readOnly, quelm_page.input.inputMode]"),
            [True, "none"])

    def test_menus_open_and_close_by_tap(self):
        self.tap_item("MODE", menu_bar=True)
        self.assertEqual(self.open_menus(), 1)
        self.tap_item("MODE", menu_bar=True)  # Its own item closes it.
        self.assertEqual(self.open_menus(), 0)
        self.tap_item("MODE", menu_bar=True)
        self.tap_item("EDIT", menu_bar=True)  # Another item opens the other menu.
        self.assertEqual(self.page.script(
            "return quelm_page.open_menus.map((m) => m.getAttribute('aria-label'))"),
            ["EDIT"])
        # A tap elsewhere closes it, and reaches nothing under the backdrop:
        # here the 7 key.
        seven = self.page.script("""
            const box = document.getElementById('control-1018')
                .getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""")
        self.assertEqual(self.page.script(
            "return document.elementFromPoint(...arguments[0]).className",
            seven), "menu-backdrop")
        self.page.tap_at(*seven)
        self.assertEqual(self.open_menus(), 0)
        self.assertEqual(self.page.input_line(), "")

    def test_a_submenu_replaces_its_parent_and_no_item_lies_under_a_tap(self):
        # Every popup of the bar's menus, nested ones too, reached by taps:
        # the submenu stands in its parent's place under a heading with its
        # group's name, and no item of the menus then shown lies under any
        # point tapped on the way (a second tap there once started another
        # calculation: MODE > CKD Risk..., tap again: FENa).
        def popups(items, path):
            for item in items:
                if "items" in item:
                    yield path + [item["text"]]
                    yield from popups(item["items"], path + [item["text"]])
        paths = [path for bar in self.page.ui["menu_bar"]
                 for path in popups(bar["items"], [bar["text"]])]
        self.assertGreaterEqual(len(paths), 15)
        for width, height in ((360, 740), (412, 915)):
            self.phone(width, height)
            for path in paths:
                with self.subTest(size=f"{width}x{height}", path=path):
                    self.page.restart()
                    taps = []
                    for depth, text in enumerate(path):
                        found = self.page.aim("""
                            [...(arguments[1] ? document.getElementById('menu-bar')
                                              : quelm_page.open_menus.at(-1))
                                .querySelectorAll('.menu-item')]
                                .find((item) => item.textContent === arguments[0])""",
                                              text, depth == 0)
                        self.assertIsNotNone(found, text)
                        self.page.press_found(found, text)
                        taps.append(found["point"])
                    shown = self.page.look("""
                        const menus = quelm_page.open_menus;
                        const top = menus.at(-1);
                        const under = [];
                        for (const menu of menus.filter((m) => !m.hidden)) {
                          for (const item of menu.querySelectorAll('.menu-item')) {
                            const box = item.getBoundingClientRect();
                            if (!box.width) continue;
                            for (const [x, y] of arguments[0]) {
                              if (x >= box.left && x <= box.right &&
                                  y >= box.top && y <= box.bottom) {
                                under.push(item.textContent);
                              }
                            }
                          }
                        }
                        return {under, visible: menus.filter((m) => !m.hidden).length,
                                heading: top.querySelector('.menu-heading')?.textContent};""",
                                           taps)
                    self.assertEqual(shown["under"], [])
                    # The submenu alone is seen, with its heading.
                    self.assertEqual(shown["visible"], 1)
                    self.assertEqual(shown["heading"], path[-1])
        # The back item returns to the parent, whose items are seen again.
        self.phone()
        self.tap_item("MODE", menu_bar=True)
        self.tap_item("CKD Risk and Acute Kidney Injury")
        self.shot("360x740-drilled-ckd-risk")
        self.tap_item("\u2039 Back to MODE")
        self.assertEqual(self.page.script(
            "return quelm_page.open_menus.map((m) => [m.getAttribute('aria-label'), m.hidden])"),
            [["MODE", False]])

    def test_no_double_tap_zoom_delay_on_keys(self):
        actions = self.page.script("""
            return [...document.querySelectorAll('#client button, .menu-item')]
                .map((e) => getComputedStyle(e).touchAction);""")
        self.assertEqual(set(actions), {"manipulation"})

    def test_a_pull_down_never_reloads_the_page(self):
        # On a phone a pull down at the top reloaded the page, and lost a
        # calculation in progress (overscroll-behavior-y was "auto"). The
        # browser's pull-to-refresh follows the scrolling of the page's
        # root; a page that keeps its overscroll has none.
        self.phone()
        self.assertEqual(self.page.script("""
            return [document.documentElement, document.body].map(
                (e) => getComputedStyle(e).overscrollBehaviorY);"""),
            ["contain", "contain"])

    def test_long_menu_items_wrap_to_show_their_end(self):
        # The three drug-dosing items differ only in their last words; on a
        # phone and at 200 % zoom on a desktop each is seen whole.
        screens = {"phone": lambda: self.phone(),
                   "200 % zoom": lambda: self.zoomed_desktop()}
        for name, screen in screens.items():
            with self.subTest(screen=name):
                screen()
                for text in ("MODE", "Therapeutic Drug Monitoring(TDM)",
                             "Drugs Dosing in Kidney Disease"):
                    self.page.script("""
                        const menus = quelm_page.open_menus;
                        const where = menus.length ? menus.at(-1)
                            : document.getElementById('menu-bar');
                        [...where.querySelectorAll('.menu-item')].find(
                            (item) => item.textContent === arguments[0]).click();
                        """, text)
                # Where each item's last character is drawn.
                ends = self.page.script("""
                    const menu = quelm_page.open_menus.at(-1);
                    return [...menu.querySelectorAll(
                        ':scope > .menu-item:not(.menu-back)')].map((item) => {
                      const walker = document.createTreeWalker(
                          item, NodeFilter.SHOW_TEXT);
                      let node = null;
                      while (walker.nextNode()) node = walker.currentNode;
                      const range = document.createRange();
                      range.setStart(node, node.length - 1);
                      range.setEnd(node, node.length);
                      const end = range.getBoundingClientRect();
                      const box = item.getBoundingClientRect();
                      return {text: item.textContent, inside: end.left >= box.left
                          && end.right <= box.right && end.bottom <= box.bottom
                          && end.left >= 0 && end.right <= arguments[0]};
                    });""", self.width)
                self.assertTrue(all(end["inside"] for end in ends), ends)
                self.assertEqual(
                    [end["text"].split()[-1] for end in ends],
                    ["minute)", "hour)", "day)"])

    def zoomed_desktop(self):
        emulate_desktop(self.browser)
        self.width = 450
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 450, "height": 400, "deviceScaleFactor": 2,
            "mobile": False})
        self.page.open()

    # ----- Dark scheme ----------------------------------------------------

    def test_dark_scheme_keeps_highlight_caution_and_focus_readable(self):
        self.phone(dark=True)
        self.calculate("bmi-japan-cm-kg 70 = 70 =")
        self.tap_item("MODE", menu_bar=True)  # A menu item with the focus ring.
        ratios = self.page.script(CONTRAST + """
            const colour = (selector, property) =>
                getComputedStyle(document.querySelector(selector))[property];
            const paper = colour('.output-log', 'backgroundColor');
            const focus = colour('#menu-bar [aria-expanded=true]', 'outlineColor');
            const ring = getComputedStyle(document.documentElement)
                             .getPropertyValue('--focus').trim();
            const probe = document.createElement('div');
            probe.style.color = ring;
            document.body.append(probe);
            const key_ring = getComputedStyle(probe).color;
            probe.remove();
            return {
              paper_is_dark: contrast(paper, 'rgb(0, 0, 0)') < 2,
              highlight: contrast(colour('.line[data-colour=highlight]', 'color'),
                                  paper),
              caution: contrast(colour('.line[data-colour=caution]', 'color'),
                                paper),
              text: contrast(colour('.line[data-colour=auto]', 'color'), paper),
              focus_on_menu_bar: contrast(
                  focus, colour('#menu-bar [aria-expanded=true]',
                                'backgroundColor')),
              focus_on_page: contrast(key_ring,
                                      colour('body', 'backgroundColor')),
              focus_on_window: contrast(key_ring,
                                        colour('#window', 'backgroundColor')),
              focus_on_key: contrast(key_ring,
                                     colour('#client button', 'backgroundColor')),
              focus_on_log: contrast(key_ring, paper),
            };""")
        self.assertTrue(ratios.pop("paper_is_dark"))
        for name, ratio in ratios.items():
            with self.subTest(colour=name):
                self.assertGreaterEqual(ratio, 4.5)

    def test_light_scheme_keeps_the_windows_colours(self):
        self.calculate("bmi-japan-cm-kg 70 = 70 =")
        drawn = {line["colour"]: line["drawn"] for line in self.page.log_lines()}
        self.assertEqual(drawn["highlight"], "rgb(184, 20, 184)")
        self.assertEqual(drawn["caution"], "rgb(160, 0, 0)")

    # ----- What must be read right after ENTER ---------------------------

    def test_the_workbench_headline_and_cautions_are_in_view(self):
        # The workbench's report is long: its headline and the cautions of
        # the entries must be read without scrolling.
        self.phone(360, 740)
        self.calculate("egfr-workbench-cm-kg-mgdl 2 = 1 = 88 = 12 = 18 = 0 = 1 =")
        texts = [line["text"] for line in self.page.log_lines()]
        self.assertTrue(any(t.startswith("CAUTION: Serum creatinine 18\u00a0mg/dL")
                            for t in texts), texts)
        self.assertEqual(self.page.lines_out_of_view(
            ["Preferred equation", "Preferred eGFR", "GFR category :"]), [])
        self.shot("360x740-workbench")

    def test_a_chemotherapy_dose_is_read_with_its_reminder(self):
        # Each caution and note is one line that the page wraps to the
        # phone's width: no fragment of a line left alone, no number parted
        # from its unit, and the second person's check in view with the dose.
        self.calculate("carboplatin-calvert 6 = 140 =")
        texts = [line["text"] for line in self.page.log_lines()]
        self.assertIn("CAUTION: The GFR entered (140\u00a0mL/min) is above "
                      "125\u00a0mL/min: the dose uses 125\u00a0mL/min, the cap "
                      "the FDA recommends when GFR is estimated from "
                      "IDMS-standardised creatinine.", texts)
        self.shot("360x740-carboplatin")
        # The standing note on the GFR's unit that follows the reminder may
        # start at the fold: it is read by scrolling.
        out = self.page.lines_out_of_view(
            ["MODE : ", "Carboplatin Dose : ", "Chemotherapy dose: check it"])
        self.assertEqual(
            [t for t in out if not t.startswith("The GFR is taken")], [])

    # ----- Patient data ---------------------------------------------------

    def test_a_value_from_the_record_is_read_whole(self):
        # The prompt line that says where its value came from is the longest
        # prompt: on a phone it wraps, in view, and widens nothing.
        for width, height in ((320, 568), (360, 740)):
            with self.subTest(width=width):
                self.phone(width, height)
                self.page.drop_file("[arguments[0]]",
                                    BUNDLE.read_text("utf-8"))
                WebDriverWait(self.browser, 10).until(
                    lambda b: self.page.message_open())
                self.shot(f"{width}x{height}-patient-data-opened")
                self.page.dismiss_messages()
                self.calculate("egfr-ckd-epi-2021-mgdl")
                self.assertEqual(self.page.input_line(), "66")
                self.assertEqual(self.page.lines_out_of_view(
                    ["1.Age (Years) - from the record: "]), [])
                self.fits_the_screen("with a value from the record")
                self.shot(f"{width}x{height}-from-the-record")
        self.tap_item("FILE", menu_bar=True)
        self.shot("360x740-file-menu")

    # ----- Screenshots ------------------------------------------------------

    def test_screenshots(self):
        for width, height in ((360, 740), (412, 915)):
            size = f"{width}x{height}"
            self.phone(width, height)
            self.shot(f"{size}-start")
            self.calculate("bmi-japan-cm-kg 70 = 70 =")
            self.shot(f"{size}-bmi-caution")
            self.tap_item("MODE", menu_bar=True)
            self.page.tap(self.page.script(
                "return [...quelm_page.open_menus[0]"
                ".querySelectorAll('[aria-haspopup]')].at(-1)"))
            self.shot(f"{size}-mode-dosing-drilled")
            self.tap_item("MODE", menu_bar=True)
            self.calculate("bmi-cm-kg")
            self.tap_digits("1.75")
            self.tap_key(ENTER)
            self.shot(f"{size}-refusal")
            self.page.tap(self.page.element("#message-ok"))
            emulate_colour_scheme(self.browser, True)
            self.calculate("bmi-japan-cm-kg 70 = 70 =")
            self.shot(f"{size}-dark-bmi-caution")
            self.tap_item("MODE", menu_bar=True)
            self.shot(f"{size}-dark-mode")


if __name__ == "__main__":
    PAGE_PATH, SCREENSHOT_DIR = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
