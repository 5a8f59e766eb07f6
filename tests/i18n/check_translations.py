#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the shipped translations.

    check_translations.py [--lupdate LUPDATE --include ROOT --sources DIR...] -- FILE.ts...

Every entry of every .ts file is finished (no unfinished, obsolete or vanished
entry, no empty translation) and keeps the source's placeholders (%1, %2) and
line breaks. With --lupdate, the files are also compared with the texts the
sources mark now (lupdate run on copies): a text marked in the code but missing
from a file, or an entry whose text is no longer in the code, is reported, with
the command that brings the files up to date.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d")


def entries(path):
    """(context, source, translation element, message element) of each entry."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield name, message.findtext("source", ""), message.find("translation"), message


def translation_texts(translation):
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def check_file(path):
    problems = []
    name = os.path.basename(path)
    for context, source, translation, _ in entries(path):
        where = f"{name}: {context}: {source!r}"
        if translation is None:
            problems.append(f"{where}: no translation")
            continue
        kind = translation.get("type")
        if kind in ("unfinished", "obsolete", "vanished"):
            problems.append(f"{where}: {kind}")
            continue
        for text in translation_texts(translation):
            if not text.strip():
                problems.append(f"{where}: empty translation")
            elif sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                problems.append(f"{where}: placeholders differ in {text!r}")
            elif text.count("\n") != source.count("\n"):
                problems.append(f"{where}: line breaks differ in {text!r}")
    return problems


def keys(path):
    return {(context, source) for context, source, _, _ in entries(path)}


def check_current(lupdate, sources, files):
    """Entries the code marks now against the entries of the files."""
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for path in files:
            copy = os.path.join(tmp, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        run = subprocess.run(
            [lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h"]
            + sources + ["-ts"] + copies,
            capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        for path, copy in zip(files, copies):
            name = os.path.basename(path)
            shipped, current = keys(path), keys(copy)
            for context, source in sorted(current - shipped):
                problems.append(f"{name}: {context}: {source!r}: marked in the code, not in the file")
            for context, source in sorted(shipped - current):
                problems.append(f"{name}: {context}: {source!r}: in the file, no longer in the code")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--sources", nargs="*", default=[])
    parser.add_argument("--include", help="the folder the sources' includes start from")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    problems = []
    for path in args.files:
        problems += check_file(path)
    if args.lupdate:
        include = ["-I", args.include] if args.include else []
        problems += check_current(args.lupdate, include + args.sources, args.files)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s). Bring the files up to date with "
              "`ninja -C BUILD update_translations`, then translate every entry "
              "(Qt Linguist or the .ts XML) and remove type=\"unfinished\".")
        return 1
    print(f"translations: {len(args.files)} file(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
