#!/usr/bin/env python3
"""Carries translations over when messages move to another context (a sentence worded by a new
class): fills each unfinished message of the working tree's .ts files with the translation the
same source text had in an earlier version, in its own context first, else in any other.

  scripts/ts_carry.py TS_DIR REV      e.g. scripts/ts_carry.py resources/translations main
Reads REV's resources/translations/murvale_XX.ts through `git show`; rewrites the files in TS_DIR
in place, touching only <translation type="unfinished"> elements it can fill (lupdate's layout
stays as it is). Prints what is still unfinished afterwards, and exits 1 when anything is."""
import html
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def finished_translations(text):
    """(context, source) -> translation, and source -> translation, of the finished messages."""
    by_context, by_source = {}, {}
    for context in ET.fromstring(text).iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                  "obsolete"):
                continue
            if message.get("numerus") == "yes" or not translation.text:
                continue
            source = message.findtext("source", "")
            by_context[(name, source)] = translation.text
            by_source.setdefault(source, translation.text)
    return by_context, by_source


def escaped(text):
    return html.escape(text, quote=False).replace('"', "&quot;").replace("'", "&apos;")


def carry(path, earlier):
    by_context, by_source = finished_translations(earlier)
    left = []

    def fill_context(block_match):
        block = block_match.group(0)
        name = html.unescape(re.search(r"<name>(.*?)</name>", block, re.S).group(1))

        def fill_message(message_match):
            message = message_match.group(0)
            if 'type="unfinished"' not in message:
                return message
            found = re.search(r"<source>(.*?)</source>", message, re.S)
            source = html.unescape(found.group(1)) if found else ""
            translation = by_context.get((name, source), by_source.get(source))
            if translation is None:
                left.append((name, source))
                return message
            return re.sub(r'<translation type="unfinished">.*?</translation>|'
                          r'<translation type="unfinished"/>',
                          lambda _: f"<translation>{escaped(translation)}</translation>",
                          message, flags=re.S)

        return re.sub(r"<message[ >].*?</message>", fill_message, block, flags=re.S)

    text = path.read_text(encoding="utf-8")
    path.write_text(re.sub(r"<context>.*?</context>", fill_context, text, flags=re.S),
                    encoding="utf-8")
    return left


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, revision = pathlib.Path(sys.argv[1]), sys.argv[2]
    unfinished = 0
    for path in sorted(folder.glob("murvale_*.ts")):
        earlier = subprocess.run(
            ["git", "show", f"{revision}:resources/translations/{path.name}"],
            capture_output=True, text=True, check=True).stdout
        for context, source in carry(path, earlier):
            unfinished += 1
            print(f"unfinished: {path.name} [{context}] {source[:70]!r}")
    print(f"{unfinished} message(s) still unfinished")
    sys.exit(1 if unfinished else 0)


if __name__ == "__main__":
    main()
