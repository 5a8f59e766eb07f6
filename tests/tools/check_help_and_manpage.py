#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks one program's information options against its manual page.

  check_help_and_manpage.py PROGRAM MANPAGE VERSION

--version must print "NAME VERSION" and the licence; every option (--name),
command (a word at the start of a help line indented by two spaces) and
address form (scheme://) that --help shows must appear in the manual page; and
every option the manual page lists (item heads and synopsis) must be one that
--help shows. Prints what differs and exits 1 when anything does.
"""

import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
COMMAND = re.compile(r"^  ([a-z][a-z0-9-]+)(?=\s|$)", re.MULTILINE)
SCHEME = re.compile(r"\b[a-z]+://")


def run(program, option):
    done = subprocess.run([program, option], capture_output=True, text=True, timeout=60,
                          stdin=subprocess.DEVNULL)
    if done.returncode != 0:
        raise SystemExit(f"{program} {option} exited with {done.returncode}: {done.stderr}")
    return done.stdout


def plain_roff(text):
    """The words of a manual page source, without comments and font changes."""
    lines = [line for line in text.splitlines() if not line.startswith('.\\"')]
    text = "\n".join(lines)
    text = re.sub(r"\\f(\[[^]]*\]|\(..|.)", "", text)
    return text.replace("\\-", "-").replace("\\(em", "-")


def listed_options(roff):
    """The options the page lists: each item head (the line after .TP) and
    the synopsis."""
    lines = roff.splitlines()
    heads = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line.startswith(".TP")]
    synopsis = re.search(r"^\.SH SYNOPSIS\n(.*?)^\.SH ", roff, re.MULTILINE | re.DOTALL)
    text = "\n".join(heads) + "\n" + (synopsis.group(1) if synopsis else "")
    return set(OPTION.findall(text))


def appears(item, text):
    return re.search(r"(?<![\w-])" + re.escape(item) + r"(?![\w-])", text) is not None


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    program, manpage, version = sys.argv[1:]
    name = os.path.basename(program)
    problems = []

    shown = run(program, "--version").splitlines()
    if not shown or shown[0] != f"{name} {version}":
        problems.append(f"--version starts with {shown[:1]}, not '{name} {version}'")
    if not any("GPL-3.0-or-later" in line for line in shown):
        problems.append("--version names no licence (GPL-3.0-or-later)")

    help_text = run(program, "--help")
    options = set(OPTION.findall(help_text))
    items = options | set(COMMAND.findall(help_text)) | set(SCHEME.findall(help_text))
    with open(manpage, encoding="utf-8") as f:
        roff = plain_roff(f.read())
    for item in sorted(items):
        if not appears(item, roff):
            problems.append(f"--help shows {item}; the manual page does not")
    for option in sorted(listed_options(roff) - options):
        problems.append(f"the manual page lists {option}; --help does not show it")

    for problem in problems:
        print(f"{name}: {problem}")
    if problems:
        return 1
    print(f"{name}: --version and the manual page agree with --help ({len(items)} items)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
