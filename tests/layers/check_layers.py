#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every #include "folder/..." under src/ against the layers of the code:
each folder of src/ is one layer and includes only its own files and the
folders of the layers below it. Fails with file:line for every include
against that direction, for a source in a folder the table does not know,
and for a listed exception that no longer occurs.

usage: check_layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

# The layers from the bottom up. A folder includes the folders of the rows
# above its own; folders of one row know nothing of each other.
LAYERS = [
    ["model"],
    ["display"],
    ["formulas", "keypad"],
    ["record"],
    ["guided"],
    ["input"],
    ["app"],
    ["resources"],
    ["harness"],
    ["cli", "web", "gui"],
]

# Includes against the direction tolerated while files move, as (file under
# src/, included path). Empty: every folder is its layer.
EXCEPTIONS = set()

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"')


def allowed_edges():
    level = {folder: i for i, row in enumerate(LAYERS) for folder in row}
    edges = {(a, b) for a in level for b in level if level[b] < level[a]}
    return level, edges | {(a, a) for a in level}


def main():
    src = pathlib.Path(sys.argv[1]).resolve() / "src"
    level, edges = allowed_edges()
    faults = []
    seen = set()
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
            continue
        relative = path.relative_to(src)
        if len(relative.parts) < 2:  # build_info.h.in, for the front ends
            folder = None
        else:
            folder = relative.parts[0]
            if folder not in level:
                faults.append(f"src/{relative}:1: folder {folder}/ is in no layer")
                continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) not in level:
                continue
            included = match.group(1)
            key = (str(relative), line.strip()[len("#include "):].strip().strip('"'))
            if folder is None:
                ok = level[included] < level["cli"]
            else:
                ok = (folder, included) in edges
            if ok:
                continue
            if key in EXCEPTIONS:
                seen.add(key)
                continue
            faults.append(f"src/{relative}:{number}: {folder or 'src'}/ includes "
                          f"{included}/, a layer above it or beside it: {line.strip()}")
    for key in sorted(EXCEPTIONS - seen):
        faults.append(f"check_layers.py: exception no longer needed: {key}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
