#!/usr/bin/env python3
"""Checks that every translation speaks with one voice and uses its glossary's words.

The texts are the messages of the .ts files, the desktop file's translated keys and the metainfo's
translated elements, each beside its English source. resources/translations/glossary.tsv names,
per language, the word chosen for each of Murvale's terms (board, pen, drawing, replay, the
Pictures folder, save, undo, clear, ...) and the variants not chosen: a translation of a source
that holds a term uses the chosen word and none of the others. Every text of a language is free
of its formal "you" (the glossary's "voice" rows), and French puts a no-break space (U+00A0)
before : ; ? ! and » and after «. The manual page is made from the English --help only, so it
has no translation to check.
Exits 0 when everything holds and 1 with the list of what does not.

  glossary_check.py GLOSSARY TS_DIR DESKTOP_FILE METAINFO_FILE
"""

import configparser
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

LANGUAGES = ["de", "fr", "es", "it", "pt_BR", "pl", "nl", "ja"]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
DESKTOP_KEYS = ["Name", "GenericName", "Comment", "Keywords"]
# Lists of words, not sentences: their ';' separate the words.
WORD_LISTS = {"Keywords"}
NO_BREAK_SPACE = "\u00a0"
# French typography: a no-break space before these and after the opening guillemet.
FRENCH_SPACED_BEFORE = re.compile(r"(?<!\u00a0)[:;?!»]")
FRENCH_SPACED_AFTER = re.compile(r"«(?!\u00a0)")


class Text:
    """One translated text: where it is, its English source and the translation."""

    def __init__(self, where, source, translation, sentences=True):
        self.where = where
        self.source = source
        self.translation = translation
        self.sentences = sentences


class Term:
    def __init__(self, name):
        self.name = name
        self.source = None  # (pattern, exception) in English; None: every text
        self.languages = {}  # language -> (use, avoid)

    def applies_to(self, source):
        if self.source is None:
            return True
        pattern, exception = self.source
        return bool(pattern.search(source)) and not (exception and exception.search(source))


def compiled(pattern):
    return re.compile(pattern) if pattern else None


def read_glossary(path):
    terms = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t") + ["", ""]
        name, language, use, avoid = fields[:4]
        if language != "en" and language not in LANGUAGES:
            raise ValueError(f"{path.name}:{number}: unknown language {language!r}")
        term = terms.setdefault(name, Term(name))
        if language == "en":
            term.source = (compiled(use), compiled(avoid))
        else:
            term.languages[language] = (compiled(use), compiled(avoid))
    return list(terms.values())


def ts_texts(ts_dir, language):
    path = ts_dir / f"murvale_{language}.ts"
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            if translation is None:
                continue
            forms = translation.findall("numerusform") or [translation]
            for form in forms:
                yield Text(f"{path.name}: {name}", source, form.text or "")


def desktop_texts(path, language):
    entry = configparser.RawConfigParser(interpolation=None, strict=False)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    section = entry["Desktop Entry"]
    for key in DESKTOP_KEYS:
        translated = f"{key}[{language}]"
        if key in section and translated in section:
            yield Text(f"{path.name}: {translated}", section[key], section[translated],
                       sentences=key not in WORD_LISTS)


def metainfo_texts(path, language):
    """Each element with this xml:lang beside the untranslated element it follows."""
    root = ElementTree.parse(path).getroot()
    for parent in root.iter():
        source = None
        for element in parent:
            if element.get(XML_LANG) is None:
                source = element
            elif element.get(XML_LANG) == language and source is not None \
                    and source.tag == element.tag:
                yield Text(f"{path.name}: <{element.tag}>", "".join(source.itertext()),
                           "".join(element.itertext()))


def term_problems(text, language, terms):
    found = []
    if not text.translation.strip():
        return found  # not translated yet: TranslationsCompleteTest names it
    for term in terms:
        if language not in term.languages or not term.applies_to(text.source):
            continue
        use, avoid = term.languages[language]
        if use and not use.search(text.translation):
            found.append(f"does not use the glossary's word for {term.name!r} "
                         f"({use.pattern})")
        if avoid:
            match = avoid.search(text.translation)
            if match:
                what = "a formal form" if term.source is None else \
                    f"a variant the glossary does not use for {term.name!r}"
                found.append(f"has {what}: {match.group(0)!r}")
    return found


def french_spacing_problems(text):
    if not text.sentences:
        return []
    found = []
    for match in FRENCH_SPACED_BEFORE.finditer(text.translation):
        before = text.translation[max(0, match.start() - 1):match.start()]
        found.append(f"has {before!r} before {match.group(0)!r}, not a no-break space")
    for _ in FRENCH_SPACED_AFTER.finditer(text.translation):
        found.append("has no no-break space after '«'")
    return found


def texts_of(language, ts_dir, desktop, metainfo):
    yield from ts_texts(ts_dir, language)
    yield from desktop_texts(desktop, language)
    yield from metainfo_texts(metainfo, language)


def problems(glossary, ts_dir, desktop, metainfo):
    """Every problem, as 'language: where: "translation" problem'."""
    terms = read_glossary(pathlib.Path(glossary))
    found = []
    for language in LANGUAGES:
        for text in texts_of(language, pathlib.Path(ts_dir), pathlib.Path(desktop),
                             pathlib.Path(metainfo)):
            faults = term_problems(text, language, terms)
            if language == "fr":
                faults += french_spacing_problems(text)
            found += [f'{language}: {text.where}: "{text.translation}" {fault}'
                      for fault in faults]
    return found


def main(glossary, ts_dir, desktop, metainfo):
    found = problems(glossary, ts_dir, desktop, metainfo)
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} problems. The words to use are in {glossary}.")
        return 1
    print("every translation uses its glossary's words, in the familiar voice")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
