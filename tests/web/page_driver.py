# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the browser page in headless Chromium as a user would: clicks on
its buttons and menu items, key presses, and the OK of its message boxes.
Shared by the page's tests and its benchmark. Debian's chromium,
chromium-driver and python3-selenium; run with /usr/bin/python3.
"""
import base64
import json
import os
import pathlib
import socket
import struct

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.remote.webelement import WebElement
from selenium.webdriver.support.ui import WebDriverWait

# The names of keys that type nothing, by virtual-key code.
KEY_NAMES = {3: "Cancel", 8: "Backspace", 9: "Tab", 13: "Enter", 27: "Escape",
             32: " ", 35: "End", 36: "Home", 37: "ArrowLeft", 38: "ArrowUp",
             39: "ArrowRight", 40: "ArrowDown", 46: "Delete", 93: "ContextMenu",
             121: "F10"}


def start_browser(width=900, height=800):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     f"--window-size={width},{height}",
                     "--disable-dev-shm-usage", "--no-first-run"):
        options.add_argument(argument)
    browser = webdriver.Chrome(options=options,
                               service=Service("/usr/bin/chromedriver"))
    # No network: the page must need none.
    browser.execute_cdp_cmd("Network.enable", {})
    browser.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": 0,
        "uploadThroughput": 0})
    return browser


class DEVTOOLS:
    """The DevTools protocol on a tab's own WebSocket, beside the session
    that chromedriver keeps: a round trip here costs about a fifth of one
    through chromedriver (no HTTP, no checks for pending navigations), in
    the browser's processes as well as in ours. The looks and the input of
    every event go this way. A plain RFC 6455 client: text frames, masked
    as a client must; nothing is enabled, so every reply answers a call."""

    def __init__(self, browser, tab):
        host, port = browser.capabilities["goog:chromeOptions"][
            "debuggerAddress"].rsplit(":", 1)
        self.socket = socket.create_connection((host, int(port)), timeout=60)
        self.socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        key = base64.b64encode(os.urandom(16)).decode()
        self.socket.sendall(
            f"GET /devtools/page/{tab} HTTP/1.1\r\nHost: {host}:{port}\r\n"
            f"Upgrade: websocket\r\nConnection: Upgrade\r\n"
            f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n"
            .encode())
        self.received = b""
        while b"\r\n\r\n" not in self.received:
            self.received += self.receive_some()
        head, self.received = self.received.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise ConnectionError(f"DevTools refused the tab {tab}: {head!r}")
        self.last_id = 0

    def receive_some(self):
        chunk = self.socket.recv(65536)
        if not chunk:
            raise ConnectionError("DevTools closed the connection")
        return chunk

    def receive(self, count):
        while len(self.received) < count:
            self.received += self.receive_some()
        data, self.received = self.received[:count], self.received[count:]
        return data

    def message(self):
        """One whole message, its fragments joined."""
        parts = []
        while True:
            first, second = self.receive(2)
            size = second & 0x7F
            if size == 126:
                size = struct.unpack(">H", self.receive(2))[0]
            elif size == 127:
                size = struct.unpack(">Q", self.receive(8))[0]
            parts.append(self.receive(size))
            if first & 0x80:
                return b"".join(parts)

    def call(self, method, parameters):
        """The command's result; a RuntimeError for the protocol's error."""
        self.last_id += 1
        payload = json.dumps({"id": self.last_id, "method": method,
                              "params": parameters}).encode()
        size = len(payload)
        if size < 126:
            head = struct.pack(">BB", 0x81, 0x80 | size)
        elif size < 1 << 16:
            head = struct.pack(">BBH", 0x81, 0x80 | 126, size)
        else:
            head = struct.pack(">BBQ", 0x81, 0x80 | 127, size)
        mask = os.urandom(4)
        masked = bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload))
        self.socket.sendall(head + mask + masked)
        while True:
            reply = json.loads(self.message())
            if reply.get("id") == self.last_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply["result"]


def emulate_phone(browser, width=360, height=740, dark=False):
    """A phone's screen: its viewport in CSS px at device scale 2, a touch
    screen, and the colour scheme it asks for. The page must be opened (or
    reopened) afterwards."""
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 2,
        "mobile": True})
    browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
        "enabled": True, "maxTouchPoints": 5})
    emulate_colour_scheme(browser, dark)


def emulate_desktop(browser):
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                            {"enabled": False})
    emulate_colour_scheme(browser, False)


def emulate_colour_scheme(browser, dark):
    browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
        {"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})


class PAGE:
    """The calculator's page in one browser tab."""

    def __init__(self, browser, path, touch=False):
        self.browser = browser
        # The tab in sight when the page is made is the page's.
        self.devtools = DEVTOOLS(browser, browser.current_window_handle)
        self.url = pathlib.Path(path).resolve().as_uri()
        self.messages = []  # Every message box text, in order.
        self.touch = touch  # Buttons and menu items are tapped, not clicked.
        # Whether EXIT closed the calculator, as the last event left it.
        self.closed_by_last_event = False

    def open(self):
        """Loads the page and waits until its calculator has started."""
        self.browser.get(self.url)
        WebDriverWait(self.browser, 10).until(lambda b: b.execute_script(
            "return window.quelm_page && window.quelm_page.ready === true"))
        self.messages = []
        self.closed_by_last_event = False
        self.ui = json.loads(self.script("return JSON.stringify(quelm_page.ui)"))

    def restart(self):
        """The calculator started again in place, as open() would leave it
        but without loading the page again. Only a page that EXIT closed is
        loaded again."""
        if self.closed():
            self.open()
            return
        self.browser.set_script_timeout(10)
        error = self.browser.execute_async_script("""
            const done = arguments[0];
            quelm_page.restart().then(() => done(null), (e) => done(String(e)));""")
        if error:
            raise AssertionError(f"the page did not restart: {error}")
        self.messages = []
        self.closed_by_last_event = False

    def fresh_state(self):
        """Whatever a restart must bring back as a load leaves it: the
        core's state, the input line, the log, the page's clipboard, open
        menus and message boxes, the selection, the focus, the scrolling and
        the menu bar's tab stop."""
        return self.look("""
            return JSON.stringify({
              state: quelm_page.state, input: quelm_page.input.value,
              log: quelm_page.log.innerHTML, clipboard: quelm_page.clipboard,
              menus: quelm_page.open_menus.length,
              shown_menus: document.querySelectorAll('.menu:not([hidden])').length,
              message: document.getElementById('message').open,
              selection: getSelection().toString(),
              focus: document.activeElement?.id,
              scroll: [scrollX, scrollY, quelm_page.log.scrollTop],
              tab_stops: [...document.querySelectorAll('#menu-bar .menu-item')]
                  .map((item) => item.tabIndex),
              restarts: quelm_page.restarts ?? null});""")

    def script(self, text, *arguments):
        return self.browser.execute_script(text, *arguments)

    def look(self, text, *arguments):
        """A script's value, as script() gives it, through the tab's own
        DevTools connection, for the looks taken after every event. Its
        arguments and its value are plain data (no elements)."""
        reply = self.devtools.call("Runtime.evaluate", {
            "expression": f"(function () {{ {text} }}).apply(null, "
                          f"{json.dumps(arguments)})",
            "returnByValue": True})
        if "exceptionDetails" in reply:
            raise RuntimeError(f"the page's script failed: "
                               f"{reply['exceptionDetails']}")
        return reply["result"].get("value")

    def closed(self):
        return bool(self.look("return quelm_page.closed === true"))

    def state(self):
        """The core's state, as `quelm-calc keys --json` prints it."""
        return json.loads(self.look("return JSON.stringify(quelm_page.state)"))

    def events(self, tokens):
        return self.look("return quelm_page.parse_keys(arguments[0])", tokens)

    def element(self, selector):
        return self.browser.find_element(By.CSS_SELECTOR, selector)

    # ----- What the user sees -------------------------------------------

    def input_line(self):
        return self.look("return quelm_page.input.value")

    def log_lines(self):
        """Each line's text, its colour name and the colour it is drawn in."""
        return self.look("""
            return [...quelm_page.log.children].map((line) => ({
              text: line.textContent, colour: line.dataset.colour,
              drawn: getComputedStyle(line).color}));""")

    def shown(self):
        """In one look: whether the calculator was closed, the core's state,
        the input line, the log's lines (as log_lines gives them) and the
        page's clipboard."""
        return json.loads(self.look("""
            const page = quelm_page;
            if (page.closed === true) {
              return JSON.stringify({closed: true, state: page.state});
            }
            return JSON.stringify({
              closed: false, state: page.state, input_line: page.input.value,
              log: [...page.log.children].map((line) => ({
                text: line.textContent, colour: line.dataset.colour,
                drawn: getComputedStyle(line).color})),
              clipboard: page.clipboard ? page.clipboard['text/plain'] : null});"""))

    def lines_out_of_view(self, starts=()):
        """The lines of the log that are not seen right now as they must be:
        the cautions under the title line (the log's third line on) and the
        lines starting with one of the texts `starts`, whole in view; a
        note in the caution colour after the report, whole across."""
        return self.script("""
            const log = document.querySelector('.output-log');
            const box = log.getBoundingClientRect();
            const right = box.left + log.clientLeft + log.clientWidth;
            const bottom = box.top + log.clientTop + log.clientHeight;
            const out = [];
            let under_title = true;
            [...log.querySelectorAll('.line')].forEach((line, index) => {
              const caution = line.dataset.colour === 'caution';
              if (index >= 2 && !caution) under_title = false;
              const named = arguments[0].some(
                  (start) => line.textContent.startsWith(start));
              if ((!caution && !named) || !line.textContent) return;
              const range = document.createRange();
              range.selectNodeContents(line);
              const text = range.getBoundingClientRect();
              const whole_down = (caution && under_title) || named;
              if (text.right > right || text.left < box.left ||
                  (whole_down && (text.bottom > bottom || text.top < box.top))) {
                out.push(line.textContent);
              }
            });
            return out;""", list(starts))

    def message_open(self):
        return bool(self.look(
            "return document.getElementById('message')?.open === true"))

    def dismiss_messages(self):
        """Reads and closes every message box with its OK button; notes
        whether the calculator was closed. One look when none is shown."""
        while True:
            shown = self.look("""
                const box = document.getElementById('message');
                const closed = quelm_page.closed === true;
                return [closed, !closed && box?.open === true
                    ? document.getElementById('message-text').textContent
                    : null];""")
            self.closed_by_last_event = shown[0]
            if shown[1] is None:
                return
            self.messages.append(shown[1])
            self.press_found(self.aim("document.getElementById('message-ok')"),
                             "OK of a message box")

    # ----- What the user does -------------------------------------------

    def press(self, element):
        """A click on the element, or a tap on a touch screen."""
        self.press_found(self.aim("arguments[0]", element), "the element")

    def aim(self, find, *arguments):
        """In one script: the element that the expression `find` gives
        (from the script's arguments), scrolled into view, its middle in
        the viewport if nothing else is there, its text, and whether the
        page is the one in sight. None when there is no such element."""
        plain = not any(isinstance(a, WebElement) for a in arguments)
        return (self.look if plain else self.script)(f"""
            const e = {find};
            if (!e) return null;
            e.scrollIntoView({{block: 'nearest'}});
            const box = e.getBoundingClientRect();
            const x = box.left + box.width / 2, y = box.top + box.height / 2;
            const hit = document.elementFromPoint(x, y);
            return {{point: hit !== null && e.contains(hit) ? [x, y] : null,
                     text: e.textContent,
                     in_sight: document.visibilityState === 'visible'}};""",
                           *arguments)

    def press_found(self, found, what, pointing=False):
        """A click (or a tap) at the middle of an element that aim() found;
        an AssertionError when something else is there. Pointing, the mouse
        first moves there (a menu opens its submenu to the pointer)."""
        if found["point"] is None:
            raise AssertionError(
                f"{'a tap' if self.touch else 'a click'} on {found['text']!r}"
                f" ({what}) would land on another control")
        # The mouse and the finger work in the page in sight: a page that
        # ABOUT opened would otherwise hold the screen (and a touch would
        # wait forever).
        if not found["in_sight"]:
            self.devtools.call("Page.bringToFront", {})
        x, y = found["point"]
        if self.touch:
            self.tap_at(x, y)
        else:
            self.click_at(x, y, pointing)

    def click_at(self, x, y, pointing=False):
        """The mouse's left button pressed and released at the point: the
        browser enters the element under it as it presses (a move would
        cost a frame of its own), unless the mouse points there first."""
        kinds = ["mousePressed", "mouseReleased"]
        if pointing:
            kinds.insert(0, "mouseMoved")
        for kind in kinds:
            event = {"type": kind, "x": x, "y": y,
                     "buttons": 1 if kind == "mousePressed" else 0}
            if kind != "mouseMoved":
                event.update(button="left", clickCount=1)
            self.devtools.call("Input.dispatchMouseEvent", event)

    def click_button(self, command):
        found = self.aim("document.querySelector(arguments[0])",
                         f'#client [data-command="{command}"]')
        if found is None:
            raise LookupError(f"no button for command {command}")
        self.press_found(found, f"the button of command {command}")

    def menu_path(self, command):
        """Where a command stands: ("bar" or "context", [item texts])."""
        def find(items, path):
            for item in items:
                if item.get("command") == command:
                    return path + [item["text"]]
                if "items" in item:
                    found = find(item["items"], path + [item["text"]])
                    if found:
                        return found
            return None
        path = find(self.ui["menu_bar"], [])
        if path:
            return "bar", path
        return "context", find(self.ui["context_menu"], [])

    def choose_menu_command(self, command):
        where, path = self.menu_path(command)
        if where == "bar":
            self.press_found(self.aim("""
                [...document.querySelectorAll('#menu-bar > button')]
                    .find((item) => item.textContent === arguments[0])""",
                                      path[0]), "the menu bar", pointing=True)
            path = path[1:]
        elif self.touch:
            # A long press on a touch screen: the browser's contextmenu event
            # at the finger, with no mouse resting where the menu opens
            # (hover would open the popup under it).
            self.script("""
                const log = document.querySelector('.output-log');
                const box = log.getBoundingClientRect();
                log.dispatchEvent(new MouseEvent('contextmenu', {
                    bubbles: true, cancelable: true,
                    clientX: box.left + box.width / 2,
                    clientY: box.top + box.height / 2}));""")
        else:
            ActionChains(self.browser).context_click(
                self.element(".output-log")).perform()
        for text in path:
            # In the innermost open menu.
            item = self.aim("""
                quelm_page.open_menus.at(-1) &&
                [...quelm_page.open_menus.at(-1).querySelectorAll('.menu-item')]
                    .find((item) => item.textContent === arguments[0])""", text)
            if item is None:
                raise LookupError(f"no menu item {text!r} for command {command}")
            self.press_found(item, "a menu item", pointing=True)

    def tap(self, element):
        """A finger's tap at the middle of the element, scrolled into view,
        as the touch screen reports it: touch start and end at one point,
        which the browser turns into a click. The tap must land on the
        element itself, not on whatever a page wider than the screen or an
        open menu puts there."""
        touch, self.touch = self.touch, True
        try:
            self.press(element)
        finally:
            self.touch = touch

    def tap_at(self, x, y):
        point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4}
        self.devtools.call("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [point]})
        self.devtools.call("Input.dispatchTouchEvent", {
            "type": "touchEnd", "touchPoints": []})

    def command(self, number):
        """The command's button, or its menu item where it has none."""
        try:
            self.click_button(number)
        except LookupError:
            self.choose_menu_command(number)

    def key(self, code, text="", modifiers=0):
        """A real key press, down and up, through the browser's input."""
        name = text or KEY_NAMES.get(code, "Unidentified")
        press = {"windowsVirtualKeyCode": code, "nativeVirtualKeyCode": code,
                 "key": name, "modifiers": modifiers}
        if 96 <= code <= 111:
            press["location"] = 3  # The numeric keypad.
        if text:
            self.devtools.call("Input.dispatchKeyEvent", dict(
                press, type="keyDown", text=text, unmodifiedText=text))
        else:
            self.devtools.call("Input.dispatchKeyEvent",
                               dict(press, type="rawKeyDown"))
        self.devtools.call("Input.dispatchKeyEvent", dict(press, type="keyUp"))

    def send(self, event):
        """One event of a key script, as the user would cause it. Returns
        False for an event the page has no way to cause."""
        kind = event["kind"]
        if kind == "command":
            self.command(event["code"])
        elif kind == "key":
            if event["code"] == 35:
                # End is RESET outside the log, as quelm-calc has it; in the
                # log, where the page starts, it moves as in any text.
                self.script("quelm_page.input.focus()")
            self.key(event["code"], event.get("text", ""))
        elif kind == "typed":
            # A key that types text: its code is the digit's or the
            # punctuation key's, and the core decides by the text.
            text = event["text"]
            codes = {".": 190, ",": 188, "-": 189, "/": 191, "=": 187}
            code = 48 + int(text) if text.isdigit() else codes.get(text, 0)
            self.key(code, text)
        elif kind == "paste":
            self.paste(event["text"])
        else:
            return False
        self.dismiss_messages()
        return True

    def paste(self, text):
        """Ctrl+V with the text on the clipboard."""
        self.browser.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.browser.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(arguments[1])",
            text)
        press = {"windowsVirtualKeyCode": 86, "key": "v", "code": "KeyV",
                 "modifiers": 2}
        self.devtools.call("Input.dispatchKeyEvent", dict(
            press, type="rawKeyDown", commands=["paste"]))
        self.devtools.call("Input.dispatchKeyEvent", dict(press, type="keyUp"))

    def drop_file(self, parts, *arguments):
        """A file dragged from a file manager and dropped on the log: the
        drag passes over the page, then drops. The file's contents are the
        parts (for the File constructor) that the script expression `parts`
        gives from the arguments. Returns whether the page let the drag
        drop there and whether it took the drop."""
        return self.script(f"""
            const data = new DataTransfer();
            data.items.add(new File({parts}, "patient.json",
                                    {{type: "application/fhir+json"}}));
            const passed = [];
            for (const kind of ["dragenter", "dragover", "drop"]) {{
              const event = new DragEvent(kind, {{
                  dataTransfer: data, bubbles: true, cancelable: true}});
              quelm_page.log.dispatchEvent(event);
              if (kind !== "dragenter") passed.push(event.defaultPrevented);
            }}
            return passed;""", *arguments)

    def clipboard(self):
        """The system clipboard's plain text and HTML, as another program
        would read them."""
        self.browser.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        return self.browser.execute_async_script("""
            const done = arguments[0];
            navigator.clipboard.read().then(async (items) => {
              const result = {};
              for (const item of items) {
                for (const type of item.types) {
                  result[type] = await (await item.getType(type)).text();
                }
              }
              done(result);
            }, (error) => done({error: String(error)}));""")

    # ----- Accessibility checks ------------------------------------------

    def axe(self, axe_source, tags):
        """axe-core's violations of the rules of these tags on the page as
        it now stands (open menus and message boxes included): a list of
        {id, help, nodes: [the first few targets and their summaries]}. The
        script is injected into the page as the user's browser would run a
        checker; the page itself needs none of it."""
        self.browser.set_script_timeout(60)
        if not self.script("return typeof window.axe === 'object'"):
            self.script(axe_source)
        return self.browser.execute_async_script("""
            const [tags, done] = arguments;
            axe.run(document, {runOnly: {type: 'tag', values: tags},
                               resultTypes: ['violations']})
              .then((result) => done(result.violations.map((v) => ({
                  id: v.id, help: v.help,
                  nodes: v.nodes.slice(0, 5).map((n) => ({
                      target: n.target.join(' '),
                      summary: n.failureSummary}))}))),
                    (error) => done([{id: 'axe-error', help: String(error),
                                      nodes: []}]));""", tags)
