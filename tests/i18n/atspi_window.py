#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program's main window as a screen reader does (AT-SPI).

    atspi_window.py AEROLUNE [LANG...]

Run inside a D-Bus session and an X server (atspi-window.sh sets both up).
For each language (default: C) it starts a copy of the program, finds its
window on the accessibility bus and checks, on every tab: every push button,
slider, text field, tree, list, table, check box, combo box and tab has a
name; the volume slider gives its value; a radio category is selected
through the accessibility Table interface and fills the station list.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

R = Atspi.Role
NAMED = {R.PUSH_BUTTON, R.SLIDER, R.TEXT, R.ENTRY, R.PASSWORD_TEXT, R.TREE, R.TREE_TABLE,
         R.LIST, R.LIST_BOX, R.TABLE, R.CHECK_BOX, R.PAGE_TAB, R.COMBO_BOX, R.TOGGLE_BUTTON,
         R.RADIO_BUTTON, R.SPIN_BUTTON}
# Their children are rows and cells: data, not controls.
ROWS = {R.TREE, R.TREE_TABLE, R.LIST, R.LIST_BOX, R.TABLE, R.COMBO_BOX}


def wait_for(what, predicate, seconds=30, process=None, log=None):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        if process is not None and process.poll() is not None:
            raise SystemExit(f"atspi: the program ended ({process.returncode}) before {what}"
                             + tail(log))
        time.sleep(0.2)
    raise SystemExit(f"atspi: timed out waiting for {what}" + tail(log))


def tail(log):
    if not log:
        return ""
    try:
        with open(log, errors="replace") as f:
            return "\nits output:\n" + "".join(f.readlines()[-20:])
    except OSError:
        return ""


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except Exception:  # a node that went away while walking
        return []


def walk(node, depth=0):
    if node is None or depth > 60:
        return
    yield node
    if node.get_role() in ROWS:
        return
    for child in children(node):
        yield from walk(child, depth + 1)


def find(root, role, name=None):
    for node in walk(root):
        if node.get_role() == role and (name is None or node.get_name() == name):
            return node
    return None


def unnamed(root):
    out = []
    for node in walk(root):
        if node.get_role() in NAMED and not (node.get_name() or "").strip():
            parent = node.get_parent()
            out.append(f"{node.get_role_name()} in {parent.get_role_name() if parent else '?'} "
                       f"'{parent.get_name() if parent else ''}'")
    return out


def program_window(pid):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in children(app):
            if window.get_role() == R.FRAME and (window.get_name() or "").startswith("Aerolune"):
                return window
    return None


def check_language(exe, language, problems, checked):
    folder = tempfile.mkdtemp(prefix="aerolune-atspi-")
    try:
        copy = os.path.join(folder, "aerolune")
        shutil.copy(exe, copy)
        env = dict(os.environ)
        env.update({
            "LANG": language if language == "C" else language + ".UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "AEROLUNE_AUDIO_OUTPUT": "null",
            "AEROLUNE_NONINTERACTIVE": "1",
            "AEROLUNE_MODULE_DIR": os.path.dirname(os.path.abspath(exe)),
        })
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "AEROLUNE_SERVICE"):
            env.pop(name, None)
        log = os.path.join(folder, "output.txt")
        with open(log, "wb") as out:
            process = subprocess.Popen([copy, "--development"], env=env, cwd=folder,
                                       stdout=out, stderr=subprocess.STDOUT)
        try:
            window = wait_for("the main window on the accessibility bus",
                              lambda: program_window(process.pid), process=process, log=log)
            tabs = wait_for("the tabs", lambda: find(window, R.PAGE_TAB_LIST))
            pages = [t for t in children(tabs) if t.get_role() == R.PAGE_TAB]
            if len(pages) != 3:
                problems.append(f"{language}: {len(pages)} tabs, not 3")
            for page in pages:
                Atspi.Action.do_action(page, 0)
                time.sleep(0.5)
                checked[0] += sum(1 for n in walk(window) if n.get_role() in NAMED)
                for entry in unnamed(window):
                    problems.append(f"{language}: tab '{page.get_name()}': unnamed {entry}")
            Atspi.Action.do_action(pages[0], 0)
            time.sleep(0.3)
            check_controls(window, language, problems)
        finally:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def check_controls(window, language, problems):
    # The volume slider: the one shown (the kept range's shows only while a
    # station has something to rewind).
    sliders = [n for n in walk(window) if n.get_role() == R.SLIDER and
               n.get_state_set().contains(Atspi.StateType.SHOWING)]
    if not sliders or "Value" not in sliders[0].get_interfaces():
        problems.append(f"{language}: no volume slider with a value")
    else:
        current = Atspi.Value.get_current_value(sliders[0])
        if not 0 <= current <= Atspi.Value.get_maximum_value(sliders[0]) == 100:
            problems.append(f"{language}: volume slider value {current}")
    trees = [n for n in walk(window) if n.get_role() in (R.TREE, R.TREE_TABLE)]
    if len(trees) < 3:
        problems.append(f"{language}: {len(trees)} trees and lists on the Radio tab, not 3")
        return
    categories, stations = trees[0], trees[1]
    if "Table" not in categories.get_interfaces() or "Table" not in stations.get_interfaces():
        problems.append(f"{language}: the radio tree and list have no Table interface")
        return
    table = Atspi.Table
    # A category chosen through the accessibility interface fills the list.
    for row in range(min(table.get_n_rows(categories), 12)):
        table.add_row_selection(categories, row)
        time.sleep(0.2)
        if table.get_n_rows(stations) > 0:
            if not table.is_row_selected(categories, row):
                problems.append(f"{language}: category row {row} not shown as selected")
            table.add_row_selection(stations, 0)
            time.sleep(0.2)
            if not table.is_row_selected(stations, 0):
                problems.append(f"{language}: a station row cannot be selected")
            return
    problems.append(f"{language}: no category selected through AT-SPI filled the station list")


def main():
    exe, languages = sys.argv[1], sys.argv[2:] or ["C"]
    problems, checked = [], [0]
    for language in languages:
        check_language(exe, language, problems, checked)
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"atspi: {', '.join(languages)}: {checked[0]} controls read, every one named; "
          "selection works")
    return 0


if __name__ == "__main__":
    sys.exit(main())
