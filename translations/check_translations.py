#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a text of the game lacks a finished translation.

Runs lupdate over the game's folders into a copy of each translation file,
as a translator's update would, and reports every message that comes out
unfinished (a new text or a changed one), vanished or obsolete (a text the
sources no longer have), or with an empty translation.

    check_translations.py --lupdate LUPDATE --include ROOT --ts TS_FILE... --sources FOLDER...
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def text_of(element):
    """An element's whole text: lupdate writes a carriage return as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "0")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        else:
            text += text_of(child)
        text += child.tail or ""
    return text


def problems(ts_file):
    """Every message of the file that is not finished, as a readable line."""
    found = []
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [text_of(form) for form in forms] if forms else [text_of(translation)]
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{name}: {source!r} is {kind}")
            elif source and any(text == "" for text in texts):
                found.append(f"{name}: {source!r} has no translation")
    return found


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lupdate", required=True, help="the lupdate program")
    parser.add_argument("--include", required=True, help="where the sources' includes start")
    parser.add_argument("--ts", nargs="+", required=True, help="the translation files")
    parser.add_argument("--sources", nargs="+", required=True, help="the folders with the texts")
    options = parser.parse_args(arguments)
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in options.ts:
            copy = Path(scratch) / Path(ts_file).name
            shutil.copyfile(ts_file, copy)
            update = subprocess.run([options.lupdate, "-silent", "-locations", "none", "-I", options.include,
                                     *options.sources, "-ts", str(copy)], capture_output=True, text=True)
            if update.returncode != 0:
                print(update.stdout + update.stderr)
                print(f"{ts_file}: lupdate failed")
                failed = True
                continue
            # lupdate's own warnings (a text it cannot read, say) are faults too.
            if update.stderr.strip():
                print(update.stderr)
                failed = True
            found = problems(copy)
            for problem in found:
                print(f"{Path(ts_file).name}: {problem}")
            if found:
                failed = True
            else:
                print(f"{Path(ts_file).name}: every text is translated")
    if failed:
        print("Translate what is listed above in the .ts file (Qt Linguist, or by hand), "
              "or bring the file up to date first: cmake --build <build folder> --target update_translations")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
