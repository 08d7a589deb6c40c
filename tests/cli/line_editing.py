#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The interactive session on a terminal at both ends: GNU readline recalls an
earlier line with the Up key and completes a token with Tab; Ctrl+C cancels
the line being typed and nothing else, marking it after its end; a number
alone and Return enter it; Ctrl+D on
an empty line ends the session, saying what it leaves unfinished; no other
key a terminal sends (Ctrl+\\, Ctrl+Z under a shell's job control, every
control character and escape sequence) loses the calculation in progress;
and however the session ends (Ctrl+D, SIGTERM, SIGHUP), the terminal gets
back the modes it had.

usage: line_editing.py QUELM_CALC
"""
import os
import pty
import select
import signal
import sys
import termios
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
    os.write(fd, b"\x02\x02")  # The cursor back into the line.
    read_until(fd, b"\x08\x08", 2)
    os.write(fd, b"\x03")
    # The line is drawn again, prompt and all, before its "^C".
    answer = read_until(fd, b"^C\r\nquelm> ")
    # "^C" after the line's end, never over the prompt ("^Celm> 99 * 2").
    if b"99 * 2^C\r\n" not in answer or not answer.endswith(b"quelm> "):
        failures.append(f"Ctrl+C did not cancel the line: {answer!r}")
    os.write(fd, b"3 =\r")
    answer = read_until(fd, b"quelm> ")
    if b"\r\n10\r\n" not in answer:
        failures.append(f"the session did not go on after Ctrl+C: {answer!r}")
    # Twice in a row, on an empty line too.
    os.write(fd, b"\x03")
    read_until(fd, b"^C\r\nquelm> ")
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


def start_session(program, term="xterm"):
    """The session on a new terminal, and the terminal's modes before the
    session could change them. With TERM=xterm readline turns bracketed paste
    on while it reads a line."""
    ready_read, ready_write = os.pipe()
    pid, fd = pty.fork()
    if pid == 0:
        os.close(ready_write)
        os.read(ready_read, 1)  # Until the modes have been read.
        os.environ.update(LC_ALL="C.UTF-8", TERM=term, INPUTRC="/dev/null")
        os.execv(program, [program])
    os.close(ready_read)
    modes = termios.tcgetattr(fd)
    os.write(ready_write, b"!")
    os.close(ready_write)
    return pid, fd, modes


def wait_for_end(pid, seconds=10):
    """The wait status of the session, or None if it did not end (it is
    then killed)."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        ended, status = os.waitpid(pid, os.WNOHANG)
        if ended:
            return status
        time.sleep(0.05)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    return None


def bracketed_paste_left_on(output):
    return output.rfind(b"\x1b[?2004h") > output.rfind(b"\x1b[?2004l")


def ended_by_signal(program):
    """SIGTERM and SIGHUP (a closed terminal window) while a line is half
    typed end the session by that signal, with the terminal's modes as they
    were before it (they were left with echo and line editing off and
    bracketed paste on)."""
    failures = []
    for number in (signal.SIGTERM, signal.SIGHUP):
        name = signal.Signals(number).name
        pid, fd, modes = start_session(program)
        seen = read_until(fd, b"quelm> ")
        os.write(fd, b"bmi-cm-kg\r")
        seen += read_until(fd, b"quelm> ")
        os.write(fd, b"17")
        seen += read_until(fd, b"17", 2)
        if termios.tcgetattr(fd) == modes:
            failures.append(f"{name}: readline did not set the terminal up")
        os.kill(pid, number)
        status = wait_for_end(pid)
        seen += read_until(fd, b"never", 0.3)
        if status is None:
            failures.append(f"{name} did not end the session")
        elif not os.WIFSIGNALED(status) or os.WTERMSIG(status) != number:
            failures.append(f"{name} ended the session with status {status}")
        if termios.tcgetattr(fd) != modes:
            failures.append(f"{name} left the terminal's modes changed")
        if bracketed_paste_left_on(seen):
            failures.append(f"{name} left bracketed paste on: {seen!r}")
        os.close(fd)
    return failures


def end_of_input_with_a_calculation(program):
    """Ctrl+D on an empty line while a calculation waits ends the session
    with status 0, saying that the calculation is left, and gives the
    terminal its modes back."""
    failures = []
    pid, fd, modes = start_session(program)
    read_until(fd, b"quelm> ")
    os.write(fd, b"bmi-cm-kg 170 enter\r")
    read_until(fd, b"quelm> ")
    os.write(fd, b"\x04")
    seen = read_until(fd, b"gone.\r\n", 5)
    status = wait_for_end(pid)
    seen += read_until(fd, b"never", 0.3)
    said = b" ".join(seen.split())
    if b"the calculation in progress, BMI (UNIVERSAL) (CM , KG), is left" \
            b" unfinished; its entries are gone." not in said:
        failures.append(f"Ctrl+D did not say what it left: {seen!r}")
    if status is None or os.waitstatus_to_exitcode(status) != 0:
        failures.append(f"Ctrl+D ended the session with status {status}")
    if termios.tcgetattr(fd) != modes or bracketed_paste_left_on(seen):
        failures.append(f"Ctrl+D left the terminal changed: {seen!r}")
    os.close(fd)
    return failures


# Every key a terminal sends: the control characters but Enter (Ctrl+J,
# Ctrl+M) and Ctrl+D (which ends the session on an empty line), DEL, and the
# escape sequences of the arrows, the editing keys, F1 to F12, Shift+Tab,
# Alt with a letter and a bracketed paste.
TERMINAL_KEYS = (
    [bytes([code]) for code in range(0x20) if code not in (0x04, 0x0A, 0x0D)]
    + [b"\x7f"]
    + [b"\x1b[" + end for end in (b"A", b"B", b"C", b"D", b"H", b"F", b"Z",
                                  b"1;5C", b"1;3D", b"2~", b"3~", b"5~",
                                  b"6~")]
    + [b"\x1bO" + end for end in (b"P", b"Q", b"R", b"S")]
    + [b"\x1b[" + number + b"~" for number in (b"15", b"17", b"18", b"19",
                                                b"20", b"21", b"23", b"24")]
    + [b"\x1b" + letter for letter in (b"b", b"f", b"d", b"u", b"x", b".")]
    + [b"\x1b[200~1 + 1\x1b[201~"]
)


def keys_keep_the_calculation(program):
    """No key a terminal can send ends the session or drops the calculation
    in progress: after each, the line is cleared, and at the end the same
    calculation takes its entries and gives its result. Ctrl+\\ (SIGQUIT)
    ended the session."""
    failures = []
    pid, fd, modes = start_session(program)
    read_until(fd, b"quelm> ")
    os.write(fd, b"bmi-cm-kg\r")
    read_until(fd, b"quelm> ")
    for key in TERMINAL_KEYS:
        # Ctrl+G ends a search or a key sequence the key began; Ctrl+Q
        # restarts output that Ctrl+S held; Ctrl+A Ctrl+K empties the line.
        os.write(fd, key)
        os.write(fd, b"\x07\x11\x01\x0b")
        read_until(fd, b"never", 0.1)
        if os.waitpid(pid, os.WNOHANG)[0]:
            failures.append(f"the key {key!r} ended the session")
            return failures
    os.kill(pid, signal.SIGQUIT)  # As Ctrl+\\ from another terminal.
    read_until(fd, b"never", 0.2)
    os.write(fd, b"\x01\x0b170 enter 70 enter\r")
    answer = read_until(fd, b"Method:")
    if b"24.2215" not in answer:
        failures.append(f"the calculation was lost: {answer!r}")
    os.write(fd, b"quit\r")
    status = wait_for_end(pid)
    if status is None or os.waitstatus_to_exitcode(status) != 0:
        failures.append(f"quit ended the session with status {status}")
    if termios.tcgetattr(fd) != modes:
        failures.append("the terminal's modes were left changed")
    os.close(fd)
    return failures


def stopped_and_continued(program):
    """Ctrl+Z under a shell with job control stops the session with the
    shell's terminal modes back, and fg brings the same line back with the
    calculation in progress. Without a shell (below, a session leader of its
    own) the stop is not taken and the session simply goes on."""
    failures = []
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.update(LC_ALL="C.UTF-8", TERM="xterm", INPUTRC="/dev/null",
                          PS1="$ ", HISTFILE="/dev/null")
        os.execv("/bin/bash", ["bash", "--norc", "--noprofile", "-i"])
    read_until(fd, b"$ ")
    shell_modes = termios.tcgetattr(fd)
    os.write(fd, program.encode() + b"\r")
    read_until(fd, b"quelm> ")
    os.write(fd, b"bmi-cm-kg 170 enter\r")
    read_until(fd, b"quelm> ")
    os.write(fd, b"7")
    read_until(fd, b"7", 2)
    os.write(fd, b"\x1a")
    stopped = read_until(fd, b"$ ")
    if b"Stopped" not in stopped:
        failures.append(f"Ctrl+Z did not stop the session: {stopped!r}")
    # Before the shell's own report (bash turns bracketed paste on for
    # itself).
    if termios.tcgetattr(fd) != shell_modes or bracketed_paste_left_on(
            stopped[:stopped.find(b"[1]+")]):
        failures.append("Ctrl+Z left the shell the session's modes")
    os.write(fd, b"fg\r")
    back = read_until(fd, b"quelm> 7")
    if not back.endswith(b"quelm> 7"):
        failures.append(f"fg did not bring the line back: {back!r}")
    os.write(fd, b"0 enter\r")
    answer = read_until(fd, b"Method:")
    if b"24.2215" not in answer:  # 70 kg at 170 cm.
        failures.append(f"the calculation was lost after fg: {answer!r}")
    os.write(fd, b"quit\rexit\r")
    if wait_for_end(pid) is None:
        failures.append("the shell did not end")
    os.close(fd)
    return failures


def return_enters_a_number(program):
    """On a terminal a number typed alone and Return enter it: "70" Return
    "70" Return are two entries of a calculation, never "7070", and
    "70,5" is 70.5 as a paste reads it."""
    failures = []
    pid, fd, _ = start_session(program, term="dumb")
    read_until(fd, b"quelm> ")
    os.write(fd, b"bmi-cm-kg\r")
    read_until(fd, b"quelm> ")
    os.write(fd, b"170\r")
    answer = read_until(fd, b"quelm> ")
    if b"1.Enter Height (centimeters) = 170" not in answer:
        failures.append(f"Return did not enter 170: {answer!r}")
    os.write(fd, b"70,5\r")
    answer = read_until(fd, b"quelm> ")
    if b"24.3945\r\n" not in answer or b"Weight : 70.5 (kilograms)" \
            not in answer:
        failures.append(f"Return did not enter 70,5 as 70.5: {answer!r}")
    os.write(fd, b"70\r")
    read_until(fd, b"quelm> ")
    os.write(fd, b"70\r")
    answer = read_until(fd, b"quelm> ")
    if b"7070" in answer:
        failures.append(f"two lines of 70 became 7070: {answer!r}")
    os.write(fd, b"quit\r")
    status = wait_for_end(pid)
    if status is None or os.waitstatus_to_exitcode(status) != 0:
        failures.append(f"quit ended with status {status}")
    os.close(fd)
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
    failures += ended_by_signal(sys.argv[1])
    failures += end_of_input_with_a_calculation(sys.argv[1])
    failures += keys_keep_the_calculation(sys.argv[1])
    failures += stopped_and_continued(sys.argv[1])
    failures += return_enters_a_number(sys.argv[1])
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


main()
