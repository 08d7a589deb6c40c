#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one transcript of quelm-calc and compares what it prints.

A transcript is a text file of cases. A case starts with a line "$ COMMAND",
run by bash with the built quelm-calc first on the PATH; the lines after it
are the expected standard output, except lines starting with "! " (expected
standard error, in order) and "< " (lines typed on a terminal: the command's
standard input is then a pseudo-terminal). The line "exit N" ends the case
with its expected exit status. Between cases, blank lines and lines starting
with "#" are comments. "# requires locale NAME" skips the whole file unless
that locale exists and uses a decimal comma. Every other case has /dev/null
as its standard input. Cases run under LC_ALL=C.UTF-8 unless they set it,
with $SOURCE the source directory.

Comparison is exact, trailing blanks included, with two allowances: the
build directory prints as "<build>" (the pages ABOUT and DONATION open live
there, in the copy that carries the version) and the source directory as
"<source>", and an output that does not end with a line break is given one.

usage: run_transcript.py QUELM_CALC TRANSCRIPT SOURCE_DIR BUILD_DIR [--update]

With --update the expected output of every case is replaced by what the
program prints now (comments and typed lines are kept): review the diff.
"""
import difflib
import os
import pty
import subprocess
import sys

SKIPPED = 77


class Case:
    def __init__(self, command, line_number):
        self.command = command
        self.line_number = line_number
        self.typed = []
        self.out = []
        self.err = []
        self.status = None
        self.end_line = None


def read_transcript(path):
    cases, required_locales, case = [], [], None
    with open(path, encoding="utf-8") as transcript:
        for number, line in enumerate(transcript.read().split("\n"), 1):
            if case is None:
                if line.startswith("$ "):
                    case = Case(line[2:], number)
                elif line.startswith("# requires locale "):
                    required_locales.append(line.split()[-1])
                elif line.strip() and not line.startswith("#"):
                    sys.exit(f"{path}:{number}: expected a command: {line!r}")
            elif line.startswith("exit ") and line[5:].isdigit():
                case.end_line = number
                case.status = int(line[5:])
                cases.append(case)
                case = None
            elif line.startswith("! "):
                case.err.append(line[2:])
            elif line.startswith("< "):
                case.typed.append(line[2:])
            else:
                case.out.append(line)
    if case is not None:
        sys.exit(f"{path}:{case.line_number}: the case has no exit line")
    return cases, required_locales


def has_decimal_comma(locale):
    env = dict(os.environ, LC_ALL=locale)
    shown = subprocess.run(["/usr/bin/printf", "%.1f", "2.5"], env=env,
                           capture_output=True, text=True).stdout
    return shown == "2,5"


def run(case, env):
    command = ["bash", "-c", case.command]
    if not case.typed:
        done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True)
        return done.stdout, done.stderr, done.returncode
    terminal, slave = pty.openpty()
    process = subprocess.Popen(command, env=env, stdin=slave,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    os.close(slave)
    # Everything is typed at once, then the end-of-input key: the session
    # reads it line by line whenever it is ready.
    os.write(terminal, "".join(line + "\n" for line in case.typed).encode()
             + b"\x04")
    out, err = process.communicate()
    os.close(terminal)
    return out, err, process.returncode


def shown(data, source_dir, build_dir):
    text = data.decode("utf-8", errors="backslashreplace")
    text = text.replace(build_dir, "<build>").replace(source_dir, "<source>")
    if text and not text.endswith("\n"):
        text += "\n"
    return text


def expected(lines):
    return "".join(line + "\n" for line in lines)


def update(path, results):
    """Rewrites the expected lines of each case with its actual output."""
    with open(path, encoding="utf-8") as transcript:
        lines = transcript.read().split("\n")
    for case, (out, err, status) in reversed(results):
        body = ["< " + line for line in case.typed]
        body += [line for line in out.split("\n")[:-1]]
        body += ["! " + line for line in err.split("\n")[:-1]]
        body.append(f"exit {status}")
        lines[case.line_number:case.end_line] = body
    with open(path, "w", encoding="utf-8") as transcript:
        transcript.write("\n".join(lines))


def main():
    quelm_calc, path, source_dir, build_dir = sys.argv[1:5]
    updating = sys.argv[5:6] == ["--update"]
    cases, required_locales = read_transcript(path)
    for locale in required_locales:
        if not has_decimal_comma(locale):
            print(f"skipped: the locale {locale} is not installed")
            return SKIPPED
    # Messages of the system (strerror) in English, whatever the caller's
    # locale; a case that wants another locale sets it in its command.
    # $SOURCE is the source directory, for the test files a case reads.
    env = dict(os.environ, LC_ALL="C.UTF-8", SOURCE=source_dir)
    env["PATH"] = os.path.dirname(os.path.abspath(quelm_calc)) + os.pathsep \
        + env.get("PATH", "")
    failures = 0
    results = []
    for case in cases:
        out, err, status = run(case, env)
        actual = (shown(out, source_dir, build_dir),
                  shown(err, source_dir, build_dir), status)
        results.append((case, actual))
        wanted = (expected(case.out), expected(case.err), case.status)
        if actual == wanted:
            continue
        failures += 1
        print(f"{path}:{case.line_number}: $ {case.command}")
        for name, got, want in (("stdout", actual[0], wanted[0]),
                                ("stderr", actual[1], wanted[1])):
            if got != want:
                sys.stdout.writelines(difflib.unified_diff(
                    want.splitlines(True), got.splitlines(True),
                    f"expected {name}", f"actual {name}"))
        if status != case.status:
            print(f"exit status {status}, expected {case.status}")
    if updating:
        update(path, results)
        print(f"updated {path}")
        return 0
    print(f"{len(cases) - failures} of {len(cases)} cases passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
