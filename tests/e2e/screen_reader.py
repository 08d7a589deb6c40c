#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The words Orca spoke (its debug output's SPEECH OUTPUT lines) while
screen_reader_session.sh ran BMI, drug dosing and the KFRE: the window is a
frame, the input line an editable text, every announcement starts with its
own words and holds every result line of its report, and Find Calculation
says its count.

usage: screen_reader.py ORCA_DEBUG_FILE
"""
import re
import sys

spoken = [match.group(1) for match in re.finditer(
    r"SPEECH OUTPUT: '(.*?)'\s*\{", open(sys.argv[1], encoding="utf-8",
                                           errors="replace").read())]
if not spoken:
    print("Orca spoke nothing (it did not start): the accessibility test "
          "checks the words over AT-SPI")
    sys.exit(77)
notes = [text[len("notification "):] for text in spoken
         if text.startswith("notification ")]
failures = []


def said(description, wanted, where):
    if not any(wanted(text) for text in where):
        failures.append(description)


said("the window as a frame", lambda t: t.startswith(
    "QUELM MEDICAL CALCULATOR frame"), spoken)
if any(t.startswith("QUELM MEDICAL CALCULATOR dialog") for t in spoken):
    failures.append("the window spoken as a dialog")
said("the input line as an editable text", lambda t: t.startswith(
    "input line text"), spoken)
if any("input line read only" in t for t in spoken):
    failures.append("the input line spoken as read only")
said("the first prompt", lambda t: t == "1.Enter Height (centimeters)", notes)
said("the BMI result with BMI prime", lambda t: t.startswith(
    "BMI 24.2215, normal weight zone. BMI PRIME 0.968858"), notes)
said("the finder's count", lambda t: "1 calculation found" in t, spoken)
said("drug dosing: dose, clearance and interval", lambda t: t.startswith(
    "Adjusted drug dosage for patients") and "Creatinine Clearance" in t
    and "Adjusted drug dosing interval for patients" in t, notes)
said("the KFRE: both risks", lambda t: t.startswith(
    "2-year kidney failure risk 8.6 %. 5-year kidney failure risk 24.6 %"),
    notes)
for failure in failures:
    print("FAILED:", failure)
if failures:
    print("Orca said:")
    for text in spoken:
        print("  ", text)
print(f"screen reader: {'failed' if failures else 'passed'}")
sys.exit(1 if failures else 0)
