#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""quelm-calc list WORDS against the shared table of finder queries: for each
query, the slugs it prints (and in --json), in menu order; a query that
finds nothing exits with status 1 and says so.

usage: find_queries.py QUELM_CALC TABLE
"""
import json
import subprocess
import sys


def queries(path):
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#") or " => " not in line:
            continue
        query, slugs = line.split(" => ", 1)
        yield query, [s for s in slugs.split() if s != "nothing"]


def main():
    program, table = sys.argv[1:3]
    failures = []
    for query, expected in queries(table):
        words = query.split()
        text = subprocess.run([program, "list", *words], capture_output=True,
                              text=True)
        listed = [line.split("  ")[0] for line in text.stdout.splitlines()
                  if line and not line.startswith(" ")]
        as_json = subprocess.run([program, "list", *words, "--json"],
                                 capture_output=True, text=True)
        in_json = [entry["slug"] for entry in json.loads(as_json.stdout)]
        status = 0 if expected else 1
        for name, got, code in (("text", listed, text.returncode),
                                ("json", in_json, as_json.returncode)):
            if got != expected or code != status:
                failures.append(f"{query!r} ({name}): {got} exit {code}, "
                                f"expected {expected} exit {status}")
        if not expected and "no calculation answers" not in text.stderr:
            failures.append(f"{query!r}: no message: {text.stderr!r}")
    for failure in failures:
        print("FAILED:", failure)
    print(f"find queries: {'failed' if failures else 'passed'}")
    sys.exit(1 if failures else 0)


main()
