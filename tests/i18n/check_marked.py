#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds user texts in the window's code that are not marked for translation.

    check_marked.py ROOT

Scans the string literals handed to the calls that put a text in front of the
user (setText, setWindowTitle, addAction, setToolTip, message boxes, ...) in
the window's sources; a literal with words in it must be inside tr(),
QCoreApplication::translate(), QT_TR_NOOP() or QT_TRANSLATE_NOOP(). Names and
addresses that stay as they are in every language are listed in KEPT.
"""

import os
import re
import sys

# The window's sources: the shell, its dialogs and desktop parts, the radio
# tab and station dialog, the video tabs, the player's own bar.
SOURCES = ["app", "app/desktop", "app/videomodule", "video", "platform/mediaplayer"]
RADIO_UI = ["radio/RadioUnit.cpp", "radio/AddUserStationFormUnit.cpp"]

CALLS = (
    r"setText|setWindowTitle|addAction|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText|"
    r"addTab|insertTab|setTabText|setHeaderLabels?|addItem|addItems|setAccessibleName|"
    r"setAccessibleDescription|setPlainText|setTitle|showMessage|ShowMessage|ShowText|"
    r"information|warning|critical|question|new QLabel|new QPushButton|new QCheckBox|"
    r"new QRadioButton|new QAction|new QGroupBox|new QMenu|RollUpPanel")
CALL = re.compile(r"(?<![\w.])(?:" + CALLS + r")\s*\(")
MARKS = re.compile(r"\b(?:tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TR_N_NOOP)\s*\(")
LITERAL = re.compile(r'"(?:[^"\\]|\\.)*"')
WORDS = re.compile(r"[A-Za-z]{2,}")
# Texts that are the same in every language.
KEPT = re.compile(
    r'^"(Aerolune ?|www\.aerolune\.app|https?://[^"]*|aerolune|&&|\\r\\n|\\n|'
    r'<a href=\\"[^"]*\\"[^"]*>%1</a>|[^A-Za-z]*)"$')


def balanced(text, start):
    """The text from start (just after an opening parenthesis) to its closing one."""
    depth, i, quote = 1, start, None
    while i < len(text) and depth:
        c = text[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        i += 1
    return text[start:i - 1]


# Calls inside the arguments whose literals are not shown: the translation
# marks, and lookups of data by key (GetValue("url")).
TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|\b(\w+)\s*\(')


def unmarked(arguments):
    """The literals of a call's arguments shown as they are (outside the marks)."""
    out = []
    pos = 0
    while True:
        m = TOKEN.search(arguments, pos)
        if not m:
            return out
        if m.group(0).startswith('"'):
            out.append(m.group(0))
            pos = m.end()
            continue
        name = m.group(1)
        inner = balanced(arguments, m.end())
        pos = m.end() + len(inner) + 1
        if MARKS.match(arguments, m.start()) or name in ("GetValue", "GetChild"):
            continue
        out += unmarked(inner)


def split_arguments(arguments):
    """The top-level arguments of a call."""
    out, depth, quote, current = [], 0, None, ""
    for i, c in enumerate(arguments):
        if quote:
            if c == quote and arguments[i - 1] != "\\":
                quote = None
        elif c in "\"'":
            quote = c
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            out.append(current)
            current = ""
            continue
        current += c
    return out + [current]


COMMENT_OR_STRING = re.compile(
    r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|/\*.*?\*/|//[^\n]*', re.S)


def strip_comments(text):
    """The text without comments (string and character literals kept, lines kept)."""
    def keep(m):
        token = m.group(0)
        return token if token[0] in "\"'" else "\n" * token.count("\n")
    return COMMENT_OR_STRING.sub(keep, text)


def files(root):
    for folder in SOURCES:
        path = os.path.join(root, folder)
        for name in sorted(os.listdir(path)):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)
    yield from RADIO_UI


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    problems = []
    for rel in files(root):
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            text = strip_comments(f.read())
        for call in CALL.finditer(text):
            arguments = balanced(text, call.end())
            if call.group(0).startswith("addItem"):
                # addItem(text, data): the data is not shown.
                arguments = split_arguments(arguments)[0]
            for literal in unmarked(arguments):
                shown = re.sub(r"<[^>]*>|\\u[0-9A-Fa-f]{4}|\\.", " ", literal)
                if WORDS.search(shown) and not KEPT.match(literal):
                    line = text.count("\n", 0, call.start()) + 1
                    problems.append(f"{rel}:{line}: {literal} not marked for translation")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} user text(s) not marked: write them through tr() "
              "(QT_TR_NOOP for tables)")
        return 1
    print("user texts: all marked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
