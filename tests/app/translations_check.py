#!/usr/bin/env python3
"""Checks that every shipped translation is complete and matches the sources.

Each language has its .ts file; no message in one is unfinished, vanished, obsolete or empty; a
translation keeps the placeholders (%1, %n, ...) and the keyboard accelerator of its source and is
not the English text left as it is. Then lupdate runs over the current sources into copies of the
.ts files, as update_translations would: a message the sources have and a file lacks, or one the
file has and the sources no longer, is reported by file, context and text.
Exits 0 when everything holds and 1 with the list of what does not.

  translations_check.py LUPDATE CMAKE GENERATE_PROJECT_SCRIPT LUPDATE_PROJECT_CMAKE TS_DIR
"""

import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

LANGUAGES = ["de", "fr", "es", "it", "pt_BR", "pl", "nl", "ja"]
# Texts that may stay as they are: the program's name, "OK", which most languages use as it is,
# and the Delete key's name, which many keyboards print in English.
PROPER_NAMES = {"Murvale", "OK", "Delete"}
STALE_TYPES = {"unfinished", "vanished", "obsolete"}
PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+)")
# One '&' before a character marks the accelerator; '&&' is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)\S")


def messages(path):
    """(context, source, translation element) of every message in a .ts file."""
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            yield name, message.findtext("source", default=""), message.find("translation")


def translated_texts(translation):
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


def problems_of_message(context, source, translation):
    where = f'{context}: "{source}"'
    if translation is None:
        return [f"{where} has no translation element"]
    kind = translation.get("type")
    if kind in STALE_TYPES:
        return [f"{where} is {kind}"]
    found = []
    for text in translated_texts(translation):
        if not text.strip():
            found.append(f"{where} has an empty translation")
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
            found.append(f'{where}: "{text}" does not keep the placeholders of the source')
        if len(ACCELERATOR.findall(text)) != len(ACCELERATOR.findall(source)):
            found.append(f'{where}: "{text}" does not keep the accelerator of the source')
        if text == source and source not in PROPER_NAMES:
            found.append(f"{where} is left in English")
    return found


def problems_of_file(path, language):
    root = ElementTree.parse(path).getroot()
    found = []
    if root.get("language", "").split("_")[0] != language.split("_")[0]:
        found.append(f"its language is {root.get('language')!r}, not {language!r}")
    for context, source, translation in messages(path):
        found += problems_of_message(context, source, translation)
    return found


def lupdate_copies(lupdate, cmake, generate_script, project_cmake, ts_files, work):
    """Runs lupdate over the sources into copies of the .ts files; returns the copies."""
    copies = []
    for ts_file in ts_files:
        copy = work / ts_file.name
        shutil.copyfile(ts_file, copy)
        copies.append(copy)
    project_json = work / "project.json"
    subprocess.run([cmake, f"-DIN_FILE={project_cmake}", f"-DOUT_FILE={project_json}",
                    "-P", generate_script], check=True)
    project = json.loads(project_json.read_text(encoding="utf-8"))
    project["translations"] = [str(copy) for copy in copies]
    project_json.write_text(json.dumps(project), encoding="utf-8")
    subprocess.run([lupdate, "-silent", "-locations", "none", "-project", str(project_json)],
                   check=True)
    return copies


def differences_from_sources(ts_file, copy):
    """What lupdate over the sources adds to the file or marks as gone from them."""
    committed = {(context, source) for context, source, _ in messages(ts_file)}
    found = []
    for context, source, translation in messages(copy):
        kind = translation.get("type") if translation is not None else None
        if (context, source) not in committed:
            found.append(f'missing (in the sources, not in the file): {context}: "{source}"')
        elif kind in {"vanished", "obsolete"}:
            found.append(f'no longer in the sources: {context}: "{source}"')
    return found


def main(lupdate, cmake, generate_script, project_cmake, ts_dir):
    ts_dir = pathlib.Path(ts_dir)
    report = {}
    ts_files = []
    for language in LANGUAGES:
        ts_file = ts_dir / f"murvale_{language}.ts"
        if not ts_file.is_file():
            report[ts_file.name] = ["the file is missing"]
            continue
        ts_files.append(ts_file)
        report[ts_file.name] = problems_of_file(ts_file, language)
    with tempfile.TemporaryDirectory(prefix="murvale-translations-") as work:
        copies = lupdate_copies(lupdate, cmake, generate_script, project_cmake, ts_files,
                                pathlib.Path(work))
        for ts_file, copy in zip(ts_files, copies):
            report[ts_file.name] += differences_from_sources(ts_file, copy)
    failed = {name: found for name, found in report.items() if found}
    for name, found in failed.items():
        for problem in found:
            print(f"{name}: {problem}")
    if failed:
        print("To fix: cmake --build build/<preset> --target update_translations, then translate "
              "every message it marks unfinished (the files are in resources/translations).")
        return 1
    print(f"{len(ts_files)} translations complete and up to date with the sources")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:6]))
