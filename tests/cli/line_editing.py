#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The interactive session on a terminal at both ends: GNU readline recalls an
earlier line with the Up key and completes a token with Tab; Ctrl+C cancels
the line being typed and nothing else; Ctrl+D on an empty line ends the
session.

usage: line_editing.py QUELM_CALC
"""
import os
import pty
import select
import sys
import time


def read_until(fd, wanted, seconds=10):
    seen = b""
    end = time.monotonic() + seconds
    while wanted not in seen and time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            try:
                seen += os.read(fd, 4096)
            except OSError:
                break
    return seen


def interrupt_and_end(program):
    """Ctrl+C on a half-typed line cancels that line only: the pending
    "7 +" and the log stay, and the session goes on; Ctrl+D on an empty
    line ends it with status 0."""
    failures = []
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.update(LC_ALL="C.UTF-8", TERM="dumb", INPUTRC="/dev/null")
        os.execv(program, [program])
    read_until(fd, b"quelm> ")
    os.write(fd, b"bmi-cm-kg\r")
    read_until(fd, b"quelm> ")
    os.write(fd, b"reset 7 +\r")
    read_until(fd, b"quelm> ")
    os.write(fd, b"99 * 2")
    read_until(fd, b"99 * 2", 2)
    os.write(fd, b"\x03")
    answer = read_until(fd, b"quelm> ")
    if b"^C\r\n" not in answer or not answer.endswith(b"quelm> "):
        failures.append(f"Ctrl+C did not cancel the line: {answer!r}")
    os.write(fd, b"3 =\r")
    answer = read_until(fd, b"quelm> ")
    if b"\r\n10\r\n" not in answer:
        failures.append(f"the session did not go on after Ctrl+C: {answer!r}")
    # Twice in a row, on an empty line too.
    os.write(fd, b"\x03")
    read_until(fd, b"quelm> ")
    os.write(fd, b"\x04")
    read_until(fd, b"\n", 5)
    ended, status = 0, 0
    end = time.monotonic() + 10
    while not ended and time.monotonic() < end:
        ended, status = os.waitpid(pid, os.WNOHANG)
        time.sleep(0.05)
    if not ended:
        os.kill(pid, 9)
        os.waitpid(pid, 0)
        failures.append("Ctrl+D on an empty line did not end the session")
    elif os.waitstatus_to_exitcode(status) != 0:
        failures.append(f"Ctrl+D ended the session with status {status}")
    return failures


def main():
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.update(LC_ALL="C.UTF-8", TERM="dumb", INPUTRC="/dev/null")
        os.execv(sys.argv[1], [sys.argv[1]])
    failures = []
    read_until(fd, b"quelm> ")
    # "5 +" makes 5 pending; the same line again, recalled with Up, adds 5.
    os.write(fd, b"5 +\r")
    read_until(fd, b"quelm> ")
    os.write(fd, b"\x1b[A\r")
    answer = read_until(fd, b"quelm> ")
    if b"10\r\n" not in answer:
        failures.append(f"Up did not recall '5 +': {answer!r}")
    # Tab completes the only token that starts "to-c" and the line runs.
    os.write(fd, b"reset 12 to-c\t\r")
    answer = read_until(fd, b"quelm> ")
    if b"to-cm" not in answer or b"30.48\r\n" not in answer:
        failures.append(f"Tab did not complete to-cm: {answer!r}")
    os.write(fd, b"quit\r")
    _, status = os.waitpid(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        failures.append(f"quit ended with status {status}")
    failures += interrupt_and_end(sys.argv[1])
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


main()
