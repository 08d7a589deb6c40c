#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser page as a user meets it, in headless Chromium with the network
off: its layout and names, a calculation through the menus and the keys,
the message boxes, both menus by mouse and keyboard, the clipboard, a
patient's FHIR file opened from FILE or dropped on the page, ABOUT, EXIT,
200 % zoom, and a screenshot to look at.

usage: page_test.py PAGE SCREENSHOT_DIR
"""
import json
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_driver import PAGE, start_browser

PAGE_PATH = None
SCREENSHOT_DIR = None
HIGHLIGHT = "rgb(184, 20, 184)"
ENTER, ESCAPE, END = 13, 27, 35
F10, RIGHT, DOWN = 121, 39, 40
OPEN_PATIENT_DATA, CLOSE_PATIENT_DATA, COPY_RESULT_AS_FHIR = 32774, 32775, 32901
# A patient's Bundle: born 1960-03-15, male, serum creatinine 1.1 mg/dL on
# 2026-06-01 and 1.2 mg/dL on 2026-12-01 (and a preliminary 3.5 after it).
BUNDLE = (pathlib.Path(__file__).resolve().parents[1] / "record" / "fixtures" /
          "patient_bundle.json")
MIB = 1024 * 1024


class PAGE_TEST(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = start_browser()
        cls.page = PAGE(cls.browser, PAGE_PATH)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.page.open()

    def type_keys(self, text):
        for character in text:
            code = 110 if character == "." else ord(character)
            self.page.key(code)
            self.page.dismiss_messages()

    def choose(self, slug):
        """Starts a calculation through its menu item."""
        self.page.choose_menu_command(self.page.events(slug)["events"][0]["code"])

    def enter(self, *entries):
        """Types each entry and presses ENTER after it."""
        for entry in entries:
            self.type_keys(entry)
            self.page.key(ENTER)

    def focused(self):
        return self.page.script(
            "const e = document.activeElement;"
            "return e.getAttribute('aria-label') || e.textContent;")

    def highlighted(self):
        return [line["text"] for line in self.page.log_lines()
                if line["drawn"] == HIGHLIGHT]

    # ----- The window -------------------------------------------------------

    def test_window_has_the_desktop_sizes_fonts_and_names(self):
        sizes = self.page.script("""
            const box = (id) => document.getElementById(id)
                                        .getBoundingClientRect();
            const client = box('client'), reset = box('control-1024');
            const style = getComputedStyle(quelm_page.input);
            return [client.width, client.height, reset.width, reset.height,
                    reset.left - client.left, reset.top - client.top,
                    style.fontSize, style.fontFamily];""")
        # 322 x 315 dialog units at 6 x 13 pixels per 4 x 8 units; RESET is
        # 156 x 32 units at (5, 278); the input line's font is 15.1 pt.
        self.assertEqual(sizes[:6], [483, 512, 234, 52, 8, 452])
        self.assertAlmostEqual(float(sizes[6][:-2]), 15.1 * 96 / 72, places=1)
        self.assertTrue(sizes[7].startswith('"Liberation Sans", Arial'))
        names = self.page.script("""
            return [...document.querySelectorAll('#client > *')].map(
                (e) => [e.tagName, e.getAttribute('aria-label')]);""")
        # In reading order, which is the tab order: the input line, the log,
        # then the keys row by row from the top (once the template's order,
        # from the log down to RESET and back up the keys).
        self.assertEqual(sorted(name for _, name in names),
                         sorted(c["name"] for c in self.page.ui["controls"]))
        self.assertEqual([name.split(",")[0].split(" ")[0] for _, name in names], [
            "input", "calculation", "+", "-", "×", "÷", "log", "log10", "root",
            "power", "7", "8", "9", "TO", "4", "5", "6", "TO", "1", "2", "3",
            "TO", "0", ".", "BACK", "TO", "RESET", "ENTER"])
        self.assertEqual(sum(tag == "BUTTON" for tag, _ in names), 26)

    def test_a_calculation_through_the_menu_bar_and_the_keys(self):
        self.choose("bmi-cm-kg")
        self.assertEqual(self.highlighted(), ["1.Enter Height (centimeters)"])
        self.assertIn("1.Enter Height (centimeters)",
                      self.page.script("return announcer.textContent") or
                      self.page.script(
                          "return new Promise((r) => setTimeout(() =>"
                          " r(announcer.textContent), 100))"))
        self.enter("170", "65")
        # 65 / 1.7^2 = 22.49.
        self.assertEqual(self.page.input_line(), "22.4913")
        log = "\n".join(line["text"] for line in self.page.log_lines())
        self.assertIn("22.4913", log)

    def log_text(self):
        return "\n".join(line["text"] for line in self.page.log_lines())

    def test_end_in_the_log_moves_and_keeps_the_report(self):
        """In the log End, Ctrl+End, Home and Ctrl+Home move as in any text:
        the report stays, and End reaches its end."""
        self.choose("carboplatin-calvert")
        self.enter("5", "180")
        report = self.log_text()
        self.assertIn("Target AUC : 5 (mg/mL·min) ", report)
        self.page.script("quelm_page.log.focus()")
        for code, modifiers in ((END, 2), (36, 0), (36, 2), (END, 0)):
            self.page.key(code, "", modifiers)
        self.assertEqual(self.log_text(), report)
        self.assertEqual(self.page.input_line(), "750")
        at_end = self.page.script(
            "const l = quelm_page.log;"
            "return l.scrollTop + l.clientHeight >= l.scrollHeight - 1;")
        self.assertTrue(at_end)

    def test_ctrl_z_brings_back_an_erased_report(self):
        """End outside the log is RESET; Ctrl+Z brings the report, its
        colours and the result back."""
        self.choose("carboplatin-calvert")
        self.enter("5", "180")
        lines = self.page.log_lines()
        self.page.script("quelm_page.input.focus()")
        self.page.key(END)
        self.assertEqual(self.log_text(), "")
        self.page.key(90, "", 2)  # Ctrl+Z.
        self.assertEqual(self.page.log_lines(), lines)
        self.assertEqual(self.page.input_line(), "750")

    def test_enter_on_a_focused_button_is_enter_of_the_calculator(self):
        self.page.click_button(1016)  # "5", which keeps the focus.
        self.assertEqual(self.focused(), "5")
        self.page.key(ENTER)
        self.page.key(ENTER)  # The second ENTER after start-up resets.
        self.assertEqual(self.page.input_line(), "")
        # Space presses the focused button, as the keyboard map lets it.
        self.page.key(32, " ")
        self.assertEqual(self.page.input_line(), "5")

    def test_message_box_is_modal_and_ignores_a_held_key(self):
        self.choose("ebv-cm-kg")
        self.type_keys("3")
        self.page.key(ENTER)
        self.assertTrue(self.page.message_open())
        text = self.page.script(
            "return document.getElementById('message-text').textContent")
        self.assertEqual(text, "Select Sex By Entering 1 or 2.\r\n(1:Male 2.Female)")
        self.assertEqual(self.focused(), "OK")
        # Keys held down or typed while the box is open do nothing to it or
        # to the calculator.
        self.browser.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "rawKeyDown", "windowsVirtualKeyCode": ENTER,
            "key": "Enter", "autoRepeat": True})
        self.page.key(ord("5"))
        self.assertTrue(self.page.message_open())
        self.assertEqual(self.page.input_line(), "")
        self.page.element("#message-ok").click()
        self.assertFalse(self.page.message_open())
        self.type_keys("1")
        self.page.key(ENTER)
        self.assertEqual(self.highlighted(), ["2.Enter Height (centimeters)"])

    # ----- Menus --------------------------------------------------------------

    def test_menu_bar_by_keyboard(self):
        self.type_keys("254")
        self.page.key(121)  # F10 focuses the menu bar.
        self.assertEqual(self.focused(), "FILE")
        self.page.key(39)  # Right: EDIT.
        self.page.key(40)  # Down opens it.
        self.assertEqual(self.focused(), "Copy All")
        self.page.key(27)  # Escape closes it, back on the bar.
        self.assertEqual(self.focused(), "EDIT")
        self.page.key(ord("U"), "u")  # The mnemonic opens UNIT.
        self.assertEqual(self.page.script(
            "return document.querySelector('#menu-bar [aria-expanded=true]')"
            ".textContent"), "UNIT")
        # Right into the first popup, Enter on its first conversion, which
        # converts the number in the input line at once: 254 lb = 115.212 kg.
        self.page.key(39)
        self.page.key(ENTER)
        self.assertEqual(self.page.input_line(), "115.212")
        self.assertFalse(self.browser.find_elements(By.CSS_SELECTOR,
                                                    ".menu:not([hidden])"))
        self.assertEqual(self.focused(), "calculation log")

    def test_every_item_has_the_windows_mnemonic(self):
        # Each item's underlined letter is its mnemonic from the core's menu
        # table, the window's too: K is Kaup's in MODE, so the kidney popup
        # is F ("Kidney Function"), and in it the second item is K.
        self.page.key(121)  # F10, then M opens MODE.
        self.page.key(ord("M"), "m")
        self.page.key(ord("F"), "f")
        self.assertEqual(self.focused(), "CKD-EPI 2021 Creatinine (mg/dL)")
        self.page.key(ord("K"), "k")
        self.assertEqual(self.highlighted(), ["1.Age (Years)"])
        self.assertIn("(µmol/L)", self.page.log_lines()[1]["text"])
        letters = self.page.script("""
            return [...document.querySelectorAll('.menu')].map((menu) =>
                [...menu.querySelectorAll(':scope > .menu-item')].map(
                    (item) => item.dataset.mnemonic));""")
        for menu in letters:
            self.assertNotIn(None, menu)
            self.assertEqual(len(menu), len(set(menu)))

    # ----- Find Calculation ------------------------------------------------

    def finder_query(self, text):
        """Types the query into the finder, as a keyboard's text arrives."""
        self.page.script("const q = document.getElementById('finder-query');"
                         "q.value = ''; q.dispatchEvent(new Event('input'));")
        if text:
            self.page.devtools.call("Input.insertText", {"text": text})

    def finder_listed(self):
        return self.page.script("""
            return [...document.querySelectorAll('#finder-list [role=option]')]
                .map((option) => option.dataset.slug);""")

    def test_find_calculation_lists_the_shared_table_of_queries(self):
        self.page.key(70, "f", modifiers=2)  # Ctrl+F, not the browser's find.
        self.assertTrue(self.page.script(
            "return document.getElementById('finder').open"))
        self.assertEqual(self.page.script("return document.activeElement.id"),
                         "finder-query")
        table = (pathlib.Path(__file__).resolve().parent.parent / "support" /
                 "find_queries.txt")
        queries = 0
        for line in table.read_text(encoding="utf-8").splitlines():
            if not line or line.startswith("#") or " => " not in line:
                continue
            query, slugs = line.split(" => ", 1)
            expected = [s for s in slugs.split() if s != "nothing"]
            with self.subTest(query):
                self.finder_query(query)
                self.assertEqual(self.finder_listed(), expected)
            queries += 1
        self.assertGreaterEqual(queries, 5)

    def test_find_calculation_by_keys_starts_the_chosen_one(self):
        self.page.key(70, "f", modifiers=2)
        self.finder_query("bmi cm kg")
        listed = self.finder_listed()
        self.assertGreaterEqual(len(listed), 2)
        # Said: the count (a live region) and the chosen item (the line's
        # active descendant, an option marked selected).
        said = self.page.script(
            "return new Promise((r) => setTimeout(() =>"
            " r(document.getElementById('finder-count').textContent), 250))")
        self.assertEqual(said, f"{len(listed)} calculations found")
        self.page.key(40)  # Down: the second.
        chosen = self.page.script("""
            const q = document.getElementById('finder-query');
            const option = document.getElementById(
                q.getAttribute('aria-activedescendant'));
            return [option.dataset.slug, option.getAttribute('aria-selected'),
                    q.getAttribute('role')];""")
        self.assertEqual(chosen, [listed[1], "true", "combobox"])
        self.page.key(ENTER)
        self.assertFalse(self.page.script(
            "return document.getElementById('finder').open"))
        # The log as the second one's menu command leaves it.
        started = self.page.events(listed[1])["events"][0]["code"]
        shown = self.page.state()["log"]
        self.page.open()
        self.page.choose_menu_command(started)
        self.assertEqual(self.page.state()["log"], shown)
        # Escape closes without starting one; from MODE's item too.
        self.page.open()
        self.choose_finder_from_mode()
        self.finder_query("carbo")
        self.page.key(ESCAPE)
        self.assertFalse(self.page.script(
            "return document.getElementById('finder').open"))
        self.assertEqual(self.page.log_lines()[1:2], [])

    def choose_finder_from_mode(self):
        self.page.press_found(self.page.aim("""
            [...document.querySelectorAll('#menu-bar > button')]
                .find((item) => item.textContent === 'MODE')"""), "MODE")
        item = self.page.aim("""
            quelm_page.open_menus.at(-1).querySelector('[data-finder]')""")
        self.assertTrue(item["text"].startswith("Find Calculation\u2026"))
        self.page.press_found(item, "Find Calculation")
        self.assertTrue(self.page.script(
            "return document.getElementById('finder').open"))

    def test_no_submenu_covers_the_item_that_opened_it(self):
        # Found by the replay: with 24-px items the right-click menu's
        # lower popups had no room below their item and were moved up over
        # it, so that the click on the item started one of their entries.
        ActionChains(self.browser).context_click(
            self.page.element(".output-log")).perform()
        covered = self.page.script("""
            const menu = quelm_page.open_menus[0];
            const covered = [];
            for (const item of menu.querySelectorAll('[aria-haspopup]')) {
              item.click();
              const box = item.getBoundingClientRect();
              const x = box.left + box.width / 2, y = box.top + box.height / 2;
              const under = document.elementFromPoint(x, y);
              if (!item.contains(under)) covered.push(item.textContent);
            }
            return covered;""")
        self.assertEqual(covered, [])

    def test_right_click_menu_by_mouse_and_keyboard(self):
        ActionChains(self.browser).context_click(
            self.page.element("#control-1000")).perform()
        menu = self.browser.find_elements(By.CSS_SELECTOR, ".menu:not([hidden])")
        self.assertEqual(len(menu), 1)
        texts = [e.text for e in menu[0].find_elements(By.CSS_SELECTOR, ".menu-item")]
        self.assertEqual(texts[-1], "Unit Conversion")
        self.assertEqual(menu[0].find_elements(By.XPATH, "./*")[0]
                         .get_attribute("role"), "separator")
        self.page.key(27)
        self.assertFalse(self.browser.find_elements(By.CSS_SELECTOR,
                                                    ".menu:not([hidden])"))
        self.assertEqual(self.focused(), "input line")
        # The same menu from the keyboard: End, Right twice, Enter on the
        # first conversion, which converts the input line: 10 lb = 4.53592 kg.
        self.type_keys("10")
        self.page.key(121, modifiers=8)  # Shift+F10.
        self.page.key(35)
        self.page.key(39)
        self.page.key(39)
        self.page.key(ENTER)
        self.assertEqual(self.page.input_line(), "4.53592")
        self.assertEqual(self.focused(), "input line")

    # ----- Platform ----------------------------------------------------------

    def test_copy_commands_put_crlf_text_and_coloured_html_on_the_clipboard(self):
        self.choose("bmi-cm-kg")
        self.page.choose_menu_command(32820)  # EDIT > Copy All.
        clipboard = self.page.clipboard()
        log = [line["text"] for line in self.page.log_lines()]
        self.assertEqual(clipboard.get("text/plain"), "\r\n".join(log))
        self.assertIn('<span style="color:#b814b8;background-color:#ffffff">'
                      '1.Enter Height (centimeters)</span>',
                      clipboard.get("text/html", ""))
        selected = self.page.script("return getSelection().toString()")
        self.assertTrue(selected.startswith(log[0] or log[1]) or
                        log[1] in selected)
        # A part of the log selected with the mouse: Copy Selected Area.
        line = self.page.element(".output-log .line:nth-child(5)")
        line.click()  # Not a drag of the whole log's selection.
        ActionChains(self.browser).move_to_element_with_offset(
            line, -line.size["width"] // 2 + 2, 0).click_and_hold().move_by_offset(
            40, 0).release().perform()
        part = self.page.script("return getSelection().toString()")
        self.assertTrue(part and log[4].startswith(part), part)
        self.page.choose_menu_command(32821)
        self.assertEqual(self.page.clipboard().get("text/plain"), part)
        # Copy Result Only, in the input line's font.
        self.type_keys("170")
        self.page.choose_menu_command(32900)
        clipboard = self.page.clipboard()
        self.assertEqual(clipboard.get("text/plain"), "170")
        self.assertIn("font-size:15.1pt", clipboard.get("text/html", ""))

    # ----- Patient data -------------------------------------------------------

    def screenshot(self, name):
        path = pathlib.Path(SCREENSHOT_DIR) / f"{name}.png"
        self.assertTrue(self.browser.save_screenshot(str(path)))
        print(f"screenshot: {path}")

    def watch_file_picker(self):
        """Counts the times the page opens the browser's file picker."""
        self.page.script("""
            window.pickers_opened = 0;
            document.getElementById('patient-file').addEventListener(
                'click', () => { window.pickers_opened += 1; });""")

    def choose_file(self, path):
        """The file chosen in the picker that the page opened."""
        self.assertEqual(self.page.script("return window.pickers_opened"), 1)
        self.page.element("#patient-file").send_keys(str(path))
        self.wait_for_message()

    def nothing_kept_or_sent(self):
        """What the page sent and stored: the resources it loaded, and what
        local storage, session storage and IndexedDB hold."""
        return self.browser.execute_async_script("""
            const done = arguments[0];
            indexedDB.databases().then((databases) => done([
                performance.getEntriesByType('resource').length,
                localStorage.length, sessionStorage.length,
                databases.length]));""")

    def test_a_file_from_file_menu_fills_ckd_epi_2021_for_enter_alone(self):
        self.watch_file_picker()
        self.page.choose_menu_command(OPEN_PATIENT_DATA)
        self.choose_file(BUNDLE)
        self.assertEqual(len(self.page.messages), 1)
        self.assertTrue(self.page.messages[0].startswith(
            "Patient data opened. Each prompt whose value it holds proposes "
            "it: ENTER takes it, typing replaces it."), self.page.messages)
        self.assertIn("Patient/p1, born 1960-03-15, male", self.page.messages[0])
        command = self.page.events("egfr-ckd-epi-2021-mgdl")["events"][0]["code"]
        self.assertEqual(self.page.menu_path(command), ("bar", [
            "MODE", "Kidney Function (KDIGO 2024)",
            "CKD-EPI 2021 Creatinine (mg/dL)"]))
        self.page.choose_menu_command(command)
        # Each prompt shows the file's value in the input line, and its
        # line says where the value came from, as the live region does;
        # ENTER alone takes it. The newest final creatinine, not the
        # preliminary one after it.
        for proposed, prompt in (
                ("66", "1.Age (Years) - from the record: Patient/p1, born "
                       "1960-03-15, age on 2026-12-01: 66 years"),
                ("1", "2.Select Sex (1:Male 2:Female) - from the record: "
                      "Patient/p1, gender male"),
                ("1.2", "3.Serum Creatinine (mg/dL) - from the record: "
                        "Observation/cr-new, 2026-12-01, 1.2 mg/dL")):
            with self.subTest(prompt):
                self.assertEqual(self.page.input_line(), proposed)
                self.assertEqual(self.highlighted(), [prompt])
                self.assertEqual(self.said(), prompt)
            self.screenshot(f"quelm-from-the-record-{prompt[0]}")
            self.page.key(ENTER)
        # quelm-calc egfr-ckd-epi-2021-mgdl --from patient_bundle.json
        # --result gives the same.
        self.assertEqual(self.page.input_line(), "66.6953")
        report = self.log_text().splitlines()
        self.assertIn("eGFR : 66.6953 (mL/min/1.73m²) ", report)
        self.assertEqual([line for line in report
                          if line.startswith("From the record")], [
            "From the record : Age = Patient/p1, born 1960-03-15, age on "
            "2026-12-01: 66 years ",
            "From the record : Sex = Patient/p1, gender male ",
            "From the record : Serum creatinine = Observation/cr-new, "
            "2026-12-01, 1.2 mg/dL (LOINC 2160-0) "])
        self.assertEqual(len(self.page.messages), 1)
        # The file stayed in the browser.
        self.assertEqual(self.nothing_kept_or_sent(), [0, 0, 0, 0])
        self.screenshot("quelm-from-the-record-report")

    def test_a_file_dropped_on_the_page_opens_it(self):
        # Dropped while a calculation waits: its prompt proposes at once.
        self.choose("egfr-ckd-epi-2021-mgdl")
        self.assertEqual(self.page.input_line(), "")
        self.assertEqual(self.page.drop_file("[arguments[0]]",
                                             BUNDLE.read_text("utf-8")),
                         [True, True])
        self.wait_for_message()
        self.assertTrue(self.page.messages[0].startswith("Patient data opened."))
        self.assertEqual(self.page.input_line(), "66")
        self.assertEqual(self.highlighted(), [
            "1.Age (Years) - from the record: Patient/p1, born 1960-03-15, "
            "age on 2026-12-01: 66 years"])
        # A drag of text, not of a file, is the browser's as ever.
        self.assertFalse(self.page.script("""
            const data = new DataTransfer();
            data.setData("text/plain", "70");
            const event = new DragEvent("dragover", {
                dataTransfer: data, bubbles: true, cancelable: true});
            quelm_page.log.dispatchEvent(event);
            return event.defaultPrevented;"""))

    def test_the_core_judges_the_files_own_bytes(self):
        # The page reads a file's bytes, at most one more than the core
        # reads, and the core says why it refuses one, in its own words.
        memory = "return quelm_page.in_core((m) => m.HEAP8.buffer.byteLength)"
        not_opened = "The patient data was not opened: "
        too_large = not_opened + ("the file is larger than the 8 MiB the "
                                  "calculator reads.")
        patient = '{"resourceType": "Patient", "id": "p1"}'
        cases = [
            ("words", "[arguments[0]]", ["not json"],
             not_opened + "the file is not JSON."),
            # Not UTF-8 (an e acute in Latin-1): refused as quelm-calc and
            # the window refuse it, never read as a replacement character.
            ("Latin-1", "[new Uint8Array(arguments[0])]",
             [list(b'{"resourceType":"Patient","id":"p\xe9"}')],
             not_opened + "the file is not JSON."),
            # 8 MiB exactly is read whole; one byte more is refused.
            ("8 MiB", "[arguments[0], ' '.repeat(arguments[1])]",
             [patient, 8 * MIB - len(patient)], "Patient data opened."),
            ("8 MiB and 1 byte", "[' '.repeat(arguments[0]), arguments[1]]",
             [8 * MIB + 1 - len(patient), patient], too_large),
            # Only its first 8 MiB and 1 byte enter the core's memory.
            ("50 MiB", "[new Uint8Array(arguments[0]).fill(32)]", [50 * MIB],
             too_large),
        ]
        for name, parts, arguments, message in cases:
            with self.subTest(name):
                self.page.restart()
                before = self.page.script(memory)
                self.page.drop_file(parts, *arguments)
                self.wait_for_message()
                self.assertEqual(len(self.page.messages), 1)
                self.assertTrue(self.page.messages[0].startswith(message),
                                self.page.messages[0])
                if message == too_large:
                    self.assertLessEqual(self.page.script(memory) - before,
                                         9 * MIB)
                self.assertIsNone(self.page.script("return quelm_page.restarts"))

    def mnemonic(self, command):
        """The letter that chooses the command's item in its menu."""
        def find(items):
            for item in items:
                if item.get("command") == command:
                    return item["text"][item["mnemonic"]].lower()
                found = find(item.get("items", []))
                if found:
                    return found
            return None
        return find(self.page.ui["menu_bar"])

    def test_file_and_edit_items_work_from_the_keyboard(self):
        self.watch_file_picker()
        self.page.key(F10)
        self.page.key(DOWN)  # FILE opens on its first item.
        self.assertEqual(self.focused(), "Open Patient Data (FHIR)...")
        self.page.key(ENTER)
        self.choose_file(BUNDLE)
        # Back where the keys were before the menus, the picker and the
        # message box.
        self.assertEqual(self.focused(), "calculation log")
        self.choose("egfr-ckd-epi-2021-mgdl")
        for _ in range(3):
            self.page.key(ENTER)
        self.assertEqual(self.page.input_line(), "66.6953")
        # EDIT > Copy Result as FHIR by its mnemonic.
        letter = self.mnemonic(COPY_RESULT_AS_FHIR)
        for code, text in ((F10, ""), (RIGHT, ""), (DOWN, ""),
                           (ord(letter.upper()), letter)):
            self.page.key(code, text)
        copied = self.page.clipboard()["text/plain"]
        self.assertEqual(json.loads(copied)["valueQuantity"]["value"], 66.6953)
        # FILE > Close Patient Data by its mnemonic: the next calculation
        # proposes nothing.
        letter = self.mnemonic(CLOSE_PATIENT_DATA)
        for code, text in ((F10, ""), (DOWN, ""),
                           (ord(letter.upper()), letter)):
            self.page.key(code, text)
        self.wait_for_message()
        self.assertEqual(self.page.messages[-1],
                         "The patient data was closed: nothing of it is kept.")
        self.choose("egfr-ckd-epi-2021-mgdl")
        self.assertEqual(self.page.input_line(), "")
        self.assertEqual(self.highlighted(), ["1.Age (Years)"])

    def test_copy_result_as_fhir_puts_an_observation_on_the_clipboard(self):
        self.page.choose_menu_command(COPY_RESULT_AS_FHIR)
        self.wait_for_message()
        self.assertEqual(self.page.messages, [
            "There is no result to copy as FHIR: finish a calculation with a "
            "result first."])
        self.page.drop_file("[arguments[0]]", BUNDLE.read_text("utf-8"))
        self.wait_for_message()
        self.choose("egfr-ckd-epi-2021-mgdl")
        for _ in range(3):
            self.page.key(ENTER)
        self.page.choose_menu_command(COPY_RESULT_AS_FHIR)
        observation = json.loads(self.page.clipboard()["text/plain"])
        self.assertEqual(observation["resourceType"], "Observation")
        self.assertEqual(observation["status"], "final")
        self.assertIn({"system": "http://loinc.org", "code": "98979-8"},
                      [{k: c[k] for k in ("system", "code")}
                       for c in observation["code"]["coding"]])
        self.assertEqual(observation["valueQuantity"], {
            "value": 66.6953, "unit": "mL/min/{1.73_m2}",
            "system": "http://unitsofmeasure.org", "code": "mL/min/{1.73_m2}"})
        self.assertEqual(observation["subject"], {"reference": "Patient/p1"})
        self.assertEqual(observation["derivedFrom"],
                         [{"reference": "Observation/cr-new"}])
        # The page names itself and its version as the device.
        self.assertRegex(observation["device"]["display"],
                         r"^QUELM MEDICAL CALCULATOR \d+\.\d+\.\d+ \(browser page\)$")
        self.assertEqual(len(self.page.messages), 2)

    def test_about_opens_the_product_page_beside_it(self):
        main = self.browser.current_window_handle
        self.page.choose_menu_command(32773)
        others = [h for h in self.browser.window_handles if h != main]
        self.assertEqual(len(others), 1)
        self.browser.switch_to.window(others[0])
        self.assertEqual(self.browser.current_url,
                         self.page.url.rsplit("/", 1)[0] +
                         "/index.html#QUELM_MEDICAL_CALCULATOR")
        link = self.browser.find_element(
            By.LINK_TEXT, "Use the calculator in a browser")
        self.assertEqual(link.get_attribute("href"), self.page.url)
        self.browser.close()
        self.browser.switch_to.window(main)

    def test_exit_replaces_the_calculator_with_a_notice(self):
        self.page.choose_menu_command(32772)
        self.assertTrue(self.page.closed())
        self.assertIn("The calculator was closed",
                      self.page.element("#closed").text)
        self.assertFalse(self.browser.find_elements(By.CSS_SELECTOR, "button"))

    def test_page_works_offline_from_one_file(self):
        resources = self.page.script(
            "return performance.getEntriesByType('resource').length")
        self.assertEqual(resources, 0)
        self.assertTrue(self.page.url.startswith("file://"))

    def open_after(self, source):
        """Opens the page with a script that runs before the page's own: a
        browser that lacks something."""
        added = self.browser.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": source})
        try:
            self.browser.get(self.page.url)
        finally:
            self.browser.execute_cdp_cmd(
                "Page.removeScriptToEvaluateOnNewDocument",
                {"identifier": added["identifier"]})

    def test_without_webassembly_says_it_cannot_start(self):
        self.open_after("delete window.WebAssembly;")
        notice = WebDriverWait(self.browser, 10).until(
            lambda b: b.find_elements(By.ID, "cannot-start"))[0]
        self.assertIn("cannot start in this browser: it needs WebAssembly",
                      notice.text)
        self.assertFalse(self.browser.find_elements(By.CSS_SELECTOR, "button"))

    def run_keys(self, tokens):
        for event in self.page.events(tokens)["events"]:
            self.assertTrue(self.page.send(event))

    def wait_for_message(self):
        WebDriverWait(self.browser, 10).until(lambda b: self.page.message_open())
        self.page.dismiss_messages()

    def test_survives_a_paste_of_two_megabytes(self):
        # A paste of 1.4 million characters used to overflow the core's
        # stack and leave every later click failing.
        self.page.script("""
            const data = new DataTransfer();
            data.setData("text/plain", "7".repeat(2 * 1024 * 1024));
            document.dispatchEvent(new ClipboardEvent(
                "paste", {clipboardData: data, bubbles: true}));""")
        self.wait_for_message()
        self.assertEqual(len(self.page.messages), 1)
        self.assertTrue(self.page.messages[0].startswith('"777'))
        self.assertIn("was not pasted", self.page.messages[0])
        self.run_keys("12 + 30 =")
        self.assertEqual(self.page.input_line(), "42")
        self.assertIsNone(self.page.script("return quelm_page.restarts"))

    def test_a_paste_of_fifty_megabytes_leaves_the_memory_as_it_was(self):
        # The core's memory never shrinks: a paste longer than any number
        # the input line takes is refused before it enters the core's heap
        # (it once grew the memory from 16 MB to 55 MB for the life of the
        # page), with the message the core gives every long paste.
        memory = "return quelm_page.in_core((m) => m.HEAP8.buffer.byteLength)"
        before = self.page.script(memory)
        self.page.script("""
            const data = new DataTransfer();
            data.setData("text/plain", "7".repeat(50 * 1024 * 1024));
            document.dispatchEvent(new ClipboardEvent(
                "paste", {clipboardData: data, bubbles: true}));""")
        self.wait_for_message()
        after = self.page.script(memory)
        self.assertEqual(self.page.messages, [
            '"' + "7" * 60 + '..." was not pasted: it is longer than any '
            "number the input line takes (64 characters)."])
        self.assertLessEqual(after - before, 4 * 1024 * 1024,
                             f"{before} bytes before, {after} after")
        self.assertEqual(self.page.input_line(), "")

    def test_characters_count_by_what_they_mean(self):
        # Arabic-Indic digits and the Arabic decimal separator type 17.5,
        # never 175; a character that is no part of a number is refused
        # with a message (the page has no sound), never dropped silently.
        for text in ("\u0661", "\u0667", "\u066b", "\u0665"):
            self.page.key(0, text)
        self.assertEqual(self.page.input_line(), "17.5")
        self.page.key(0, "\u066c")
        self.wait_for_message()
        self.assertEqual(self.page.messages, [
            '"\u066c" was not typed: it is no digit, decimal point or '
            "operator."])
        self.assertEqual(self.page.input_line(), "17.5")

    def test_a_trap_in_the_core_restarts_it_with_a_message(self):
        self.run_keys("7 +")
        # Text at an address far outside the core's memory: a trap.
        self.page.script("quelm_page.in_core((m) => m._quelm_paste(0x7ffffff0))")
        self.wait_for_message()
        # The restart says that the entries are gone, as EXIT's notice does.
        self.assertEqual(self.page.messages, [
            "The calculator stopped because of an internal error and has been "
            "restarted. Everything entered in it is gone."])
        self.assertEqual(self.page.script("return quelm_page.restarts"), 1)
        state = self.page.state()
        self.assertEqual((state["input_line"], state["accumulator"]), ("", None))
        self.run_keys("12 + 30 =")
        self.assertEqual(self.page.input_line(), "42")

    def test_each_key_is_one_call_into_the_core(self):
        # Every key, paste and button is one event, and one call of the core
        # answers it with everything to draw and do: the digits, an operator,
        # ENTER with the result's announcement, a refused paste with its
        # message, a menu item starting a calculation, a button.
        def calls_of(action):
            before = self.page.script("return quelm_page.core_calls")
            action()
            # Whatever the event set off later (a selection change) counts.
            return self.page.script(
                "return new Promise((r) => setTimeout(() =>"
                " r(quelm_page.core_calls), 100))") - before

        for code, text in ((ord("1"), ""), (ord("2"), ""), (0, "+"),
                           (ord("3"), ""), (ENTER, "")):
            with self.subTest(key=code, text=text):
                self.assertEqual(
                    calls_of(lambda: self.page.key(code, text)), 1)
        self.assertEqual(self.page.input_line(), "15")
        # The paste itself (Ctrl+V is a key press of its own before it).
        self.assertEqual(calls_of(lambda: self.page.script("""
            const data = new DataTransfer();
            data.setData("text/plain", "abc");
            document.dispatchEvent(new ClipboardEvent(
                "paste", {clipboardData: data, bubbles: true}));""")), 1)
        self.wait_for_message()
        bmi = self.page.events("bmi-japan-cm-kg")["events"][0]["code"]
        self.assertEqual(
            calls_of(lambda: self.page.choose_menu_command(bmi)), 1)
        self.assertEqual(calls_of(lambda: self.page.click_button(1002)), 1)
        self.assertEqual(self.said(), "1.Enter Height (centimeters)")

    def test_a_call_before_the_core_started_stops_with_a_message(self):
        # Each export of a fresh module, before quelm_start: a clear stop
        # (a trap the page recovers from), never a read through nothing.
        stops = self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const printed = [];
            quelm_module({
              instantiateWasm(imports, receive) {
                window.quelm_core
                    .then((m) => WebAssembly.instantiate(m, imports))
                    .then(receive);
                return {};
              },
              printErr: (text) => printed.push(text),
            }).then((module) => {
              const calls = {
                quelm_command: () => module._quelm_command(1002),
                quelm_key: () => module._quelm_key(49, 0),
                quelm_paste: () => module._quelm_paste(0),
                quelm_select_log: () => module._quelm_select_log(-1, 0),
                quelm_state: () => module._quelm_state(),
              };
              const result = {};
              for (const [name, call] of Object.entries(calls)) {
                printed.length = 0;
                try {
                  call();
                  result[name] = "returned";
                } catch (error) {
                  result[name] = printed[0] || "stopped, nothing said";
                }
              }
              done(result);
            });""")
        for name, printed in stops.items():
            with self.subTest(name):
                self.assertEqual(printed, f"{name}: the calculator has not "
                                          "been started (quelm_start)")

    def test_refuses_a_paste_that_reads_two_ways(self):
        self.run_keys("5")
        for pasted, message in (
                ("1,234", "1,234 could be 1.234 or 1234: type it with the "
                          "decimal point."),
                ("1.234,5", "1.234,5 could be 1234.5 or 1.2345: type it with "
                            "the decimal point.")):
            self.page.paste(pasted)
            self.wait_for_message()
            self.assertEqual(self.page.messages[-1], message)
            self.assertEqual(self.page.input_line(), "5")

    def test_with_too_little_memory_says_so(self):
        self.open_after("""
            WebAssembly.instantiate = () => Promise.reject(new RangeError(
                "WebAssembly.Instance(): Out of memory: Cannot allocate Wasm "
                + "memory for new instance"));""")
        notice = WebDriverWait(self.browser, 10).until(
            lambda b: b.find_elements(By.ID, "cannot-start"))[0]
        self.assertIn("did not give it the memory it needs", notice.text)
        self.assertNotIn("needs WebAssembly, which", notice.text)

    def test_computes_in_a_browser_without_base64_decoding_of_arrays(self):
        # Uint8Array.fromBase64 is new (2025); older browsers decode the
        # core another way.
        self.open_after("delete Uint8Array.fromBase64;")
        WebDriverWait(self.browser, 10).until(lambda b: b.execute_script(
            "return window.quelm_page && quelm_page.ready === true"))
        self.choose("bmi-cm-kg")
        self.enter("170", "65")
        self.assertEqual(self.page.input_line(), "22.4913")

    def test_usable_at_200_percent_zoom(self):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 450, "height": 400, "deviceScaleFactor": 2,
            "mobile": False})
        self.page.open()
        self.choose("bsa-cm-kg")
        self.assertEqual(self.highlighted(), ["1.Height (centimeters)"])
        self.page.click_button(1002)  # "1" is below the fold: scrolled to.
        self.assertEqual(self.page.input_line(), "1")

    def said(self):
        """The live region's words once they are set (after a short delay)."""
        return self.page.script(
            "return new Promise((r) => setTimeout(() =>"
            " r(document.getElementById('announcer').textContent), 150))")

    def test_results_that_are_not_finite_are_said_in_words(self):
        # The live region read "inf" and "-nan" letter by letter.
        for tokens, shown, words in (("1 / 0 =", "inf", "infinity"),
                                     ("0 ln", "-inf", "minus infinity"),
                                     ("paste:-1 ln", None, "not a number")):
            with self.subTest(tokens=tokens):
                self.page.restart()
                self.run_keys(tokens)
                if shown:
                    self.assertEqual(self.page.input_line(), shown)
                self.assertEqual(self.said(), words)

    def asks_before_leaving(self):
        """Whether the page asks the browser to ask before it unloads: the
        browser's own prompt follows a cancelled beforeunload event."""
        return self.page.script("""
            const event = new Event('beforeunload', {cancelable: true});
            window.dispatchEvent(event);
            return event.defaultPrevented;""")

    def test_asks_before_a_reload_drops_a_calculation(self):
        # A reload or a closed tab dropped a half-entered calculation
        # without a word.
        self.assertFalse(self.asks_before_leaving())
        self.run_keys("7 + 5")  # Arithmetic is not a calculation in progress.
        self.assertFalse(self.asks_before_leaving())
        self.choose("bmi-cm-kg")
        self.assertTrue(self.asks_before_leaving())
        self.enter("170")
        self.assertTrue(self.asks_before_leaving())
        self.enter("70")  # The result is shown: nothing more to lose.
        self.assertEqual(self.page.input_line(), "24.2215")
        self.assertFalse(self.asks_before_leaving())
        self.choose("bmi-cm-kg")
        self.run_keys("reset")
        self.assertFalse(self.asks_before_leaving())
        # A calculation that EXIT closed is gone already.
        self.choose("bmi-cm-kg")
        self.run_keys("exit")
        self.assertTrue(self.page.closed())
        self.assertFalse(self.asks_before_leaving())

    def test_cautions_are_seen_whole_and_said(self):
        cases = [
            # A body mass index of 143: the caution under the title line.
            ("bmi-japan-cm-kg", ["70", "70"], "bmi-70-cm-70-kg",
             "BMI 142.857, obese level 4 zone. BMI PRIME 5.71429, very "
             "severely obese zone. Caution: The body mass index of "
             "these entries (about 143) is far above the usual range (12 to 70): "
             "was the height entered in inches or metres, or the weight in "
             "pounds?"),
            # Three cautions of a kidney mode.
            ("egfr-ckd-epi-2021-umol", ["15", "1", "10"], "kidney-cautions",
             "eGFR 241.982 mL/min/1.73m². GFR category G1, normal or high. "
             "Caution: Age 15 years"),
            # Drug dosing with a urine creatinine in mmol/L: the dose, then
            # the clearance and the interval; its cautions and standing line
            # after the report are said too.
            ("drug-dosing-per-day",
             ["170", "70", "1.2", "8.8", "1500", "80", "1000", "12"],
             "drug-dosing", "Adjusted drug dosage for patients 258.419. "
             "Creatinine Clearance "),
            # The kidney workbench: a child's creatinine in µmol/L typed
            # into the mg/dL field, cautioned once at the top, the
            # headline under it.
            ("egfr-workbench-cm-kg-mgdl", ["2", "1", "88", "12", "18", "0", "1"],
             "workbench", "Preferred eGFR"),
            # Found in a screenshot: a caution of wide letters, exactly the
            # core's line width, was cut at the log's right edge.
            ("carboplatin-calvert", ["7.5", "140"], "carboplatin",
             "Carboplatin Dose 1125"),
        ]
        for slug, entries, name, said in cases:
            with self.subTest(slug):
                self.page.open()
                self.choose(slug)
                self.enter(*entries)
                colours = [line["colour"] for line in self.page.log_lines()]
                self.assertIn("caution", colours)
                self.assertEqual(self.page.lines_out_of_view(), [])
                self.assertTrue(self.said().startswith(said), self.said())
                path = pathlib.Path(SCREENSHOT_DIR) / f"quelm-{name}.png"
                self.browser.save_screenshot(str(path))
                print(f"screenshot: {path}")

    def test_focus_is_seen_on_the_log_the_line_and_the_buttons(self):
        for selector in [".output-log", ".input-line", "#client button"]:
            with self.subTest(selector):
                style = self.page.script(f"""
                    const element = document.querySelector('{selector}');
                    element.focus({{focusVisible: true}});
                    const style = getComputedStyle(element);
                    return [document.activeElement === element,
                            style.outlineStyle, style.outlineWidth,
                            style.outlineColor];""")
                self.assertTrue(style[0])
                self.assertEqual(style[1], "solid")
                self.assertGreaterEqual(float(style[2][:-2]), 2)
                # The focus colour, 5.6:1 against the window's grey.
                self.assertEqual(style[3], "rgb(11, 87, 208)")

    def test_screenshot(self):
        self.choose("bmi-cm-kg")
        self.enter("170", "65")
        path = pathlib.Path(SCREENSHOT_DIR) / "quelm-medical-calculator.png"
        self.assertTrue(self.browser.save_screenshot(str(path)))
        print(f"screenshot: {path}")


if __name__ == "__main__":
    PAGE_PATH, SCREENSHOT_DIR = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
