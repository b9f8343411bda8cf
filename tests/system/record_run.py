#!/usr/bin/python3
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The learning record of a real run, killed and started again.

A child answers five tasks (the third at the second try) and types into the sixth; the program
is then killed with SIGKILL. The record must hold exactly the five ended tasks, as
numerilo-lernstand --csv shows them, and their series without an end. The next start records on
in a new series; its task-type dialog offers the one hard task, whose series begins with it.

Usage: record_run.py PROGRAM TOOL   (inside an X server, a D-Bus session and the accessibility
bus, with XDG_DATA_HOME and XDG_RUNTIME_DIR of its own; tests/system/record.sh sets that up).
"""

import csv
import faulthandler
import io
import os
import re
import signal
import sqlite3
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import child_run as cr  # noqa: E402
from child_run import Atspi, Mismatch, expect, has_state, log, solve, wait_for  # noqa: E402

HEADER = ("zeit,aufgabenart,position,operand1,zeichen,operand2,ergebnis,versuche,eingaben,"
          "geloest,lerne_jetzt,hilfsmittel,millisekunden")


def table(tool):
    out = subprocess.run([tool, "--csv"], capture_output=True, text=True, timeout=30)
    expect("numerilo-lernstand --csv exit status", out.returncode, 0)
    lines = out.stdout.splitlines()
    expect("header", lines[0], HEADER)
    return list(csv.DictReader(io.StringIO(out.stdout)))


def operands(task):
    a, sign, b, _ = task.split(" ")
    return a, sign, b


def start(path, shots):
    program = cr.Program(path, shots)
    program.focus("BKS Numerilo")
    wait_for("the entry field to have the keyboard focus",
             lambda: has_state(program.get("the entry field", role=Atspi.Role.TEXT,
                                           name="Ergebnis"), Atspi.StateType.FOCUSED))
    return program


def wrong_once(program, number, task):
    since = len(program.events)
    wrong = str(solve(task) + 1)
    program.type(wrong)
    wait_for(f"task {number}: '{wrong}' typed", lambda: program.entry_text() == wrong)
    program.key("Return")
    wait_for(f"task {number}: the first wrong message",
             lambda: program.announced(since, "Meldung", cr.MSG_WRONG_FIRST))
    return wrong


def first_run(path, tool, shots, store):
    program = start(path, shots)
    tasks, wrong = [], None
    since = None
    try:
        for number in range(1, 6):
            task = cr.read_task(program, number, since)
            if number == 3:
                wrong = wrong_once(program, number, task)
            cr.answer_right(program, number, task)
            tasks.append(task)
            since = len(program.events)
            program.key("Return")
        sixth = cr.read_task(program, 6, since)
        program.type("1")
        wait_for("task 6: '1' typed", lambda: program.entry_text() == "1")
    except Mismatch:
        program.shot("failure")
        raise
    # The store opened after the first frame and took every ended task at once.
    program.proc.send_signal(signal.SIGKILL)
    program.proc.wait(timeout=10)
    log(f"killed with task 6 ({sixth}) on screen")

    rows = table(tool)
    expect("tasks kept after SIGKILL", len(rows), 5)
    for number, (row, task) in enumerate(zip(rows, tasks), 1):
        a, sign, b = operands(task)
        expect(f"row {number}", (row["aufgabenart"], row["position"], row["operand1"],
                                 row["zeichen"], row["operand2"], row["ergebnis"],
                                 row["geloest"], row["lerne_jetzt"], row["hilfsmittel"]),
               ("Kleines Einmaleins", str(number), a, sign, b, str(solve(task)), "1", "0", ""))
        tries, entries = ("2", wrong) if number == 3 else ("1", "")
        expect(f"row {number}: tries and wrong entries", (row["versuche"], row["eingaben"]),
               (tries, entries))
        if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d", row["zeit"]):
            raise Mismatch(f"row {number}: time {row['zeit']!r} is not ISO 8601")
        if int(row["millisekunden"]) <= 0:
            raise Mismatch(f"row {number}: no time taken ({row['millisekunden']})")

    expect("file mode", stat.S_IMODE(os.stat(store).st_mode), 0o600)
    expect("folder mode", stat.S_IMODE(os.stat(os.path.dirname(store)).st_mode), 0o700)
    db = sqlite3.connect(f"file:{store}?mode=ro", uri=True)
    expect("journal", db.execute("PRAGMA journal_mode").fetchone()[0], "wal")
    expect("the killed series", db.execute(
        "SELECT ended_ms, tasks_worked, tasks_solved FROM series").fetchall(), [(None, 5, 5)])
    db.close()
    log("the record holds the five ended tasks, the killed series has no end")
    return tasks[2]


def second_run(path, tool, shots, hard):
    program = start(path, shots)
    try:
        task = cr.read_task(program, 1, None)
        cr.answer_right(program, 1, task)
        wait_for("the first task of the new start in the record",
                 lambda: len(table(tool)) == 6, timeout=cr.STEP_TIMEOUT)
        expect("the new start's series", table(tool)[5]["position"], "1")

        # The task-type dialog offers the hard task, below the five groups.
        program.key("F2")
        entry = program.get("the hard tasks' entry", name="Schwere Aufgaben üben (1 Aufgabe)")
        log(f"task-type dialog offers {entry.get_name()!r}")
        program.focus("Aufgabenart")
        program.key("End")
        wait_for("the hard tasks' entry to be chosen", lambda: program.find(
            "the OK button", role=Atspi.Role.PUSH_BUTTON, name="OK") is not None and has_state(
            program.find("the OK button", role=Atspi.Role.PUSH_BUTTON, name="OK"),
            Atspi.StateType.ENABLED))
        program.shot("task-type-dialog-hard-tasks")
        since = len(program.events)
        program.key("Return")
        program.focus("BKS Numerilo")
        first = cr.read_task(program, 1, since)
        expect("the first task of the hard tasks' series", first, hard)
        expect("task type shown", program.label("Aufgabenart, zum Wechseln anklicken (Taste F2)"),
               "Schwere Aufgaben")
        cr.answer_right(program, 1, first)
        rows = table(tool)
        expect("rows", len(rows), 7)
        expect("the hard task recorded", (rows[6]["aufgabenart"], rows[6]["position"],
                                          rows[6]["versuche"]), ("Schwere Aufgaben", "1", "1"))
        program.shot("hard-task-solved")
    except Mismatch:
        if program.proc.poll() is None:
            log("accessibility tree at the failure:\n" + program.dump())
            program.shot("failure")
        raise
    finally:
        program.stop()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    path, tool = sys.argv[1], sys.argv[2]
    shots = os.environ.get("SHOTS_DIR") or "."
    store = os.path.join(os.environ["XDG_DATA_HOME"], "numerilo", "lernstand.sqlite")
    faulthandler.dump_traceback_later(240, exit=True)
    try:
        hard = first_run(path, tool, shots, store)
        second_run(path, tool, shots, hard)
    except Mismatch as error:
        log(f"FAILED: {error}")
        return 1
    log("the record survives SIGKILL, goes on at the next start and offers the hard task")
    return 0


if __name__ == "__main__":
    sys.exit(main())
