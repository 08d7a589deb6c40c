#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Replays every `quelm-calc keys` case of the golden transcripts through the
browser page, as a user would (clicks on the buttons and menu items, key
presses, OK on each message box), and compares what the page shows and holds
with the state that quelm-calc reports for the same tokens.

Compared exactly: the input line, the log's lines with their colours (the
colour's name and the colour drawn), mode, step, the flags, the message
boxes, the opened pages (relative to the pages' folder), the clipboard's text
and whether the calculator was closed. The accumulator may differ by one unit
in the last place: the WebAssembly maths library may round differently.

A one-shot calculation (`quelm-calc SLUG VALUE...`) is replayed as the keys
a user would press for it: the calculation from its menu, then each value
typed and ENTER; or, for a conversion of the input line, the value and then
the conversion. Which of the two quelm-calc's own log tells.

Left out: usage errors and failures (exit status 2 or more), `keys -` (the tokens come from
standard input), sessions on a terminal, and scripts with an event the page
cannot cause. The transcripts are read generically, so that new cases and
tokens are replayed as they come.

With --phone WIDTHxHEIGHT the page is on a phone's touch screen of that
many CSS px, and every button, menu item and OK is tapped; naming
transcripts (file names in TRANSCRIPT_DIR) replays only those.

The page is loaded once; before each case after the first the calculator
starts again in place, and the page must then be as loading it left it.

usage: replay_transcripts.py PAGE QUELM_CALC TRANSCRIPT_DIR
                             [--phone WIDTHxHEIGHT] [TRANSCRIPT...]
"""
import json
import math
import os
import pathlib
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "cli"))
from run_transcript import read_transcript  # noqa: E402

from page_driver import PAGE, emulate_phone, start_browser  # noqa: E402

# Stands in for quelm-calc while a case's command runs, to learn the
# arguments that bash gives it, whatever the quoting.
SHIM = """#!/bin/sh
printf '%s\\0' "$@" >> "$QUELM_ARGUMENTS"
printf '\\n' >> "$QUELM_ARGUMENTS"
"""


def invocations(command, shim_dir):
    """The argument lists of every quelm-calc in the command."""
    with tempfile.NamedTemporaryFile(delete=False) as record:
        path = record.name
    env = dict(os.environ, PATH=shim_dir + os.pathsep + os.environ["PATH"],
               QUELM_ARGUMENTS=path, LC_ALL="C.UTF-8")
    subprocess.run(["bash", "-c", command], env=env, capture_output=True,
                   stdin=subprocess.DEVNULL, timeout=20)
    data = pathlib.Path(path).read_bytes()
    os.unlink(path)
    calls = []
    for call in data.split(b"\n")[:-1]:
        calls.append([part.decode("utf-8", "surrogateescape")
                      for part in call.split(b"\0")[:-1]])
    return calls


def typed_calculation(arguments, quelm_calc):
    """The keys of a one-shot calculation, or None."""
    slug = arguments[0]
    values = [a for a in arguments[1:] if a not in ("--json", "--result")]
    if not values or not all(v and set(v) <= set("0123456789.")
                             for v in values):
        return None
    run = subprocess.run([quelm_calc, slug, *values, "--json"],
                         capture_output=True)
    # Exit status 1 is a refused entry or no result: the log still tells.
    if run.returncode not in (0, 1) or not run.stdout.startswith(b"{"):
        return None
    # A refused entry prints its error object, without a log: the page
    # cannot type the entry the command line placed.
    log = json.loads(run.stdout).get("log")
    if log is None:
        return None
    for tokens in ([slug] + [t for v in values for t in (v, "=")],
                   values + [slug]):
        keys = subprocess.run([quelm_calc, "keys", *tokens, "--json"],
                              capture_output=True)
        if keys.returncode == 0 and json.loads(keys.stdout)["log"] == log:
            return tokens
    return None


def replayable(case, shim_dir, quelm_calc):
    """The tokens of a case the page can replay, or why not."""
    if case.status not in (0, 1):
        return None, "a usage error or a failure"
    if case.typed:
        return None, "a terminal session"
    calls = invocations(case.command, shim_dir)
    if len(calls) != 1 or not calls[0]:
        return None, "not one run of quelm-calc"
    if any(a in ("--from", "--fhir") or a.startswith("--from=")
           for a in calls[0]):
        # A patient's file is opened in the page through its own test.
        return None, "a patient's file or a FHIR result"
    if calls[0][0] != "keys":
        tokens = typed_calculation(calls[0], quelm_calc)
        if tokens is None:
            return None, "not a key script nor a typed calculation"
        return tokens, None
    arguments = [a for a in calls[0][1:] if a != "--json"]
    if "-" in arguments:
        return None, "keys - (tokens from standard input)"
    if any(a.startswith("--") for a in arguments):
        return None, "an option without a page equivalent"
    return arguments, None


def units_in_last_place(a, b):
    def ordered(value):
        bits = struct.unpack("<q", struct.pack("<d", value))[0]
        return bits if bits >= 0 else -(bits & 0x7FFFFFFFFFFFFFFF)
    return abs(ordered(a) - ordered(b))


def number(value):
    if isinstance(value, (int, float)):
        return float(value)
    try:
        return float(value)
    except (TypeError, ValueError):
        return None


def same_accumulator(page, expected):
    a, b = number(page), number(expected)
    if a is None or b is None:
        return page == expected
    if math.isnan(a) or math.isnan(b):
        return math.isnan(a) and math.isnan(b)
    if math.isinf(a) or math.isinf(b):
        return a == b
    return units_in_last_place(a, b) <= 1


# How each colour of the log looks; caution lines are dark red.
DRAWN = {"highlight": "rgb(184, 20, 184)", "black": "rgb(0, 0, 0)",
         "auto": "rgb(0, 0, 0)", "caution": "rgb(160, 0, 0)"}


def relative(addresses, *bases):
    """The addresses with the first of the bases that starts them removed."""
    result = []
    for address in addresses:
        for base in bases:
            if address.startswith(base):
                address = address[len(base):]
                break
        result.append(address)
    return result


# How the core's message for a refused typed character ends.
REFUSED_TYPED = " was not typed: it is no digit, decimal point or operator."


def compare(page, expected, source_site):
    """The differences between the page and quelm-calc's state."""
    problems = []
    shown = page.shown()
    state = shown["state"]
    if shown["closed"]:
        if not expected["closed"]:
            problems.append("the page closed, quelm-calc did not")
        shown_input, shown_log = expected["input_line"], None
    else:
        shown_input = shown["input_line"]
        shown_log = shown["log"]
    if shown_input != expected["input_line"]:
        problems.append(f"input line {shown_input!r}, "
                        f"expected {expected['input_line']!r}")
    if shown_log is not None:
        lines = [{"text": line["text"], "colour": line["colour"]}
                 for line in shown_log]
        if lines != expected["log"]:
            problems.append(f"log {json.dumps(lines)}\n    expected "
                            f"{json.dumps(expected['log'])}")
        for line in shown_log:
            wanted = DRAWN.get(line["colour"])
            if wanted and line["drawn"] != wanted:
                problems.append(f"line {line['text']!r} drawn in "
                                f"{line['drawn']}, expected {wanted}")
    for field in ("mode", "step", "pending_operator", "clear_on_digit",
                  "operator_lock", "closed"):
        if state.get(field) != expected.get(field):
            problems.append(f"{field} {state.get(field)!r}, "
                            f"expected {expected.get(field)!r}")
    if not same_accumulator(state.get("accumulator"),
                            expected.get("accumulator")):
        problems.append(f"accumulator {state.get('accumulator')!r}, "
                        f"expected {expected.get('accumulator')!r}")
    # A refused character beeps in quelm-calc and the window; the page,
    # without a sound, shows why in a message box of its own.
    refused = [text for text in page.messages if text.endswith(REFUSED_TYPED)]
    boxes = [text for text in page.messages if not text.endswith(REFUSED_TYPED)]
    if boxes != expected["messages"]:
        problems.append(f"message boxes {boxes!r}, "
                        f"expected {expected['messages']!r}")
    if len(refused) > expected.get("beeps", 0):
        problems.append(f"{len(refused)} refused characters shown, "
                        f"{expected.get('beeps', 0)} beeps expected")
    page_base = page.url.rsplit("/", 1)[0] + "/"
    if relative(state["opened_urls"], page_base) != \
            relative(expected["opened_urls"], *source_site):
        problems.append(f"opened {state['opened_urls']!r}, "
                        f"expected {expected['opened_urls']!r}")
    clipboard = None if shown["closed"] else shown["clipboard"]
    if not expected["closed"] and clipboard != expected["clipboard"]:
        problems.append(f"clipboard {clipboard!r}, "
                        f"expected {expected['clipboard']!r}")
    return problems


def main():
    page_path, quelm_calc, transcript_dir = sys.argv[1:4]
    chosen = sys.argv[4:]
    phone = None
    if chosen[:1] == ["--phone"]:
        phone = [int(size) for size in chosen[1].split("x")]
        chosen = chosen[2:]
    transcripts = sorted(pathlib.Path(transcript_dir).glob("*.txt"))
    if chosen:
        transcripts = [t for t in transcripts if t.name in chosen]
        if len(transcripts) != len(chosen):
            sys.exit(f"replay_transcripts.py: no transcript among {chosen}")
    source_site = pathlib.Path(__file__).resolve().parents[2] / \
        "src" / "resources" / "site"
    # quelm-calc run from its build tree opens the build tree's copy of the
    # pages (with the version filled in); an older build, the source's.
    build_site = pathlib.Path(quelm_calc).resolve().parents[2] / "site"
    source_site = (source_site.as_uri() + "/", build_site.as_uri() + "/")
    shim_dir = tempfile.mkdtemp()
    shim = pathlib.Path(shim_dir) / "quelm-calc"
    shim.write_text(SHIM)
    shim.chmod(0o755)

    browser = start_browser()
    if phone:
        emulate_phone(browser, *phone)
    page = PAGE(browser, page_path, touch=bool(phone))
    main_tab = browser.current_window_handle
    replayed, failures, left_out = 0, 0, {}
    # The page is loaded once; each case after the first starts the
    # calculator again in place, which must leave the page as loading it
    # did (checked after every restart).
    loaded = None
    try:
        for transcript in transcripts:
            cases, _ = read_transcript(str(transcript))
            for case in cases:
                where = f"{transcript.name}:{case.line_number}: $ {case.command}"
                arguments, reason = replayable(case, shim_dir, quelm_calc)
                if reason:
                    left_out[reason] = left_out.get(reason, 0) + 1
                    continue
                oracle = subprocess.run(
                    [quelm_calc, "keys", *arguments, "--json"],
                    capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
                if oracle.returncode != 0:
                    left_out["a usage error"] = left_out.get("a usage error", 0) + 1
                    continue
                expected = json.loads(oracle.stdout)
                tokens = " ".join(arguments)
                # Bytes that are not UTF-8 cannot travel through WebDriver's
                # JSON, and no keyboard types them.
                if any(0xD800 <= ord(c) <= 0xDFFF for c in tokens):
                    left_out["bytes that are not text"] = \
                        left_out.get("bytes that are not text", 0) + 1
                    continue
                if loaded is None:
                    page.open()
                    loaded = page.fresh_state()
                else:
                    page.restart()
                    restarted = page.fresh_state()
                    if restarted != loaded:
                        raise AssertionError(
                            f"{where}: the restarted page is not the loaded "
                            f"one:\n  {restarted}\n  expected {loaded}")
                events = page.events(tokens)
                if "error" in events or any(
                        e["kind"] not in ("command", "key", "typed", "paste")
                        for e in events["events"]):
                    left_out["no page equivalent"] = \
                        left_out.get("no page equivalent", 0) + 1
                    continue
                untappable = []
                for event in events["events"]:
                    if page.closed_by_last_event:
                        break
                    try:
                        page.send(event)
                    except AssertionError as error:  # A tap off its control.
                        untappable.append(str(error))
                        break
                problems = untappable + compare(page, expected, source_site)
                # Pages opened by ABOUT and DONATION: each must be there.
                for handle in browser.window_handles:
                    if handle != main_tab:
                        browser.switch_to.window(handle)
                        if "quelm" not in browser.title.lower():
                            problems.append(f"opened a page titled "
                                            f"{browser.title!r}")
                        browser.close()
                browser.switch_to.window(main_tab)
                replayed += 1
                if problems:
                    failures += 1
                    print(where)
                    for problem in problems:
                        print("  " + problem)
    finally:
        browser.quit()
    print(f"{replayed - failures} of {replayed} key scripts and typed calculations agree; left out: "
          + ", ".join(f"{count} {reason}" for reason, count in left_out.items()))
    # A transcript named alone may hold nothing a page can cause (only
    # usage errors, options or terminal sessions); the whole folder must
    # hold something.
    return 1 if failures or (not replayed and not chosen) else 0


if __name__ == "__main__":
    sys.exit(main())
