#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The core's sources (src/ but the Qt window's) against the checks of
.clang-tidy, with the compile commands of a build. One clang-tidy checks
them all: a start of clang-tidy per source (loading LLVM and registering
every check) costs a third of a second each. The sources can be checked in
parts, each a test of its own, so that two cores share the work: part PART
of PARTS takes every PARTS-th source from the PART-th on. Fails on any
finding, and when the compile commands hold no core source.

usage: clang_tidy.py CLANG_TIDY BUILD_DIR SOURCE_DIR [PART PARTS]
"""
import json
import pathlib
import subprocess
import sys


def main():
    clang_tidy, build, source = sys.argv[1:4]
    part, parts = (int(sys.argv[4]), int(sys.argv[5])) if len(sys.argv) > 5 else (1, 1)
    src = pathlib.Path(source).resolve() / "src"
    commands = json.loads(
        (pathlib.Path(build) / "compile_commands.json").read_text())
    files = sorted({pathlib.Path(c["directory"], c["file"]).resolve()
                    for c in commands})
    files = [str(f) for f in files
             if f.is_relative_to(src) and not f.is_relative_to(src / "gui")]
    if not files:
        sys.exit(f"clang_tidy.py: no source under {src} in {build}")
    files = files[part - 1::parts]
    print(f"clang-tidy on {len(files)} sources (part {part} of {parts})",
          flush=True)
    return subprocess.run([clang_tidy, "--quiet", "-p", build, *files]).returncode


if __name__ == "__main__":
    sys.exit(main())
