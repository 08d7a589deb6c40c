#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Size and load time of the browser page against a blank page.

Size: the HTML file raw and gzipped (level 9). Goal: under 300 KB raw and
150 KB gzipped.

Load, in headless Chromium from file:// with the network off, rounds
alternating the two pages so that a change in the machine's load falls on
both alike. The blank page holds a focused text field and nothing else.
  - in the page: milliseconds from the navigation's start to the first key
    the calculator accepts (the module compiled and started, the window
    drawn), against the blank page's end of the load event;
  - seen from outside: wall time from driver.get to a typed "7" showing,
    the same steps for both pages (load, ready, the key, its text read
    back), so that the driver's own round trips fall on both alike.
Goal: within 30 ms of the blank page. Prints the medians.

usage: bench/web_page.py [PAGE] [ROUNDS]
"""
import gzip
import pathlib
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
from page_driver import start_browser  # noqa: E402

KB = 1024


def main():
    root = pathlib.Path(__file__).resolve().parents[1]
    page = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        root / "build/web/site/quelm-medical-calculator.html")
    page = page.resolve()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    data = page.read_bytes()
    raw, packed = len(data), len(gzip.compress(data, 9))

    blank = pathlib.Path(tempfile.mkdtemp()) / "blank.html"
    blank.write_text("<!DOCTYPE html><html lang=en data-ready=true><meta "
                     "charset=utf-8><title>blank</title><input autofocus>"
                     "</html>")
    browser = start_browser()

    def first_key(url, shown):
        """Milliseconds from driver.get to a typed 7 showing."""
        started = time.perf_counter()
        browser.get(url)
        while not browser.execute_script(
                "return document.documentElement.dataset.ready === 'true'"):
            pass
        browser.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyDown", "windowsVirtualKeyCode": 55, "key": "7",
            "text": "7"})
        browser.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyUp", "windowsVirtualKeyCode": 55, "key": "7"})
        while browser.execute_script(f"return {shown}.value") != "7":
            pass
        return (time.perf_counter() - started) * 1000

    page_ready, page_key, blank_load, blank_key = [], [], [], []
    try:
        for _ in range(rounds + 1):  # The first round warms the browser up.
            blank_key.append(first_key(blank.as_uri(),
                                       "document.querySelector('input')"))
            blank_load.append(browser.execute_script(
                "return performance.getEntriesByType('navigation')[0]"
                ".loadEventEnd"))
            page_key.append(first_key(page.as_uri(), "quelm_page.input"))
            page_ready.append(browser.execute_script(
                "return quelm_page.ready_time"))
    finally:
        browser.quit()

    def median(values):
        return statistics.median(values[1:])

    print(f"size: {raw} bytes raw ({raw / KB:.1f} KB), {packed} bytes gzipped "
          f"({packed / KB:.1f} KB); goal under 300 KB and 150 KB")
    print(f"in the page, navigation to ready (ms), median of {rounds}: "
          f"page {median(page_ready):.1f}, blank page load "
          f"{median(blank_load):.1f}, difference "
          f"{median(page_ready) - median(blank_load):.1f}; goal within 30")
    print(f"from outside, driver.get to the first accepted key (ms): page "
          f"{median(page_key):.1f}, blank page {median(blank_key):.1f}, "
          f"difference {median(page_key) - median(blank_key):.1f}")


if __name__ == "__main__":
    main()
