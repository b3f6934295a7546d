#!/usr/bin/env python3
"""Checks that the program's texts follow one capitalisation rule per language.

English and the languages whose desktops write the same way (French, Spanish, Italian, Brazilian
Portuguese, Polish, Dutch) use sentence case in titles, menu items, buttons and sentences alike:
only a sentence's first word starts with a capital, besides names (the program's, formats', keys',
the desktop's places such as the Pictures folder and the Trash, the gallery's title). German
capitalises its nouns as well, which a word list cannot judge: there only words in capitals
throughout are found (a shouted "FERTIG"); Japanese has no case. The English texts are the sources of the .ts files and the desktop entry's.
Exits 0 when every text holds and 1 with the list of the words that do not.

  capitalisation_check.py TS_DIR DESKTOP_FILE
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

# Words any language may capitalise anywhere: names of the program, formats, keys and standards.
NAMES = {
    "Murvale", "PNG", "WebM", "MP4", "PDF", "VP9", "H.264", "OpenGL", "ES", "GL", "OK", "SIG",
    "Ctrl", "Shift", "Alt", "Escape", "Esc", "Space", "Delete", "Return", "Tab", "Menu",
    "Entf", "Suppr", "Supr", "Canc", "Del", "DISPLAY", "WAYLAND_DISPLAY", "Wayland", "X11",
}
# Each language's names of the desktop's places (the Pictures folder, the Trash), its keys, and
# the gallery's title, as that language's desktop and this program's translation write them.
PLACES = {
    "en": {"Pictures", "Trash"},
    # French and Italian name the undo button by its label.
    "fr": {"Images", "Corbeille", "Espace", "Échap", "Entrée", "Annuler"},
    "es": {"Imágenes", "Papelera", "Espacio", "Intro"},
    "it": {"Immagini", "Cestino", "Spazio", "Invio", "Annulla"},
    "pt_BR": {"Imagens", "Lixeira", "Espaço"},
    "pl": {"Obrazy", "Obrazach", "Kosz", "Spacja"},
    "nl": {"Afbeeldingen", "Prullenbak", "Spatie"},
}
# Phrases that are names as a whole: the gallery's title where a text names it, and the print
# dialog's own item (the desktop's dialog, with its own capitals).
PHRASES = {
    "en": ["My drawings", "Print to File"],
    "fr": ["Mes dessins", "Imprimer dans un fichier"],
    "es": ["Mis dibujos", "Imprimir a archivo"],
    "it": ["I miei disegni", "Stampa su file"],
    "pt_BR": ["Meus desenhos", "Imprimir em arquivo"],
    "pl": ["Moje rysunki", "Drukuj do pliku"],
    "nl": ["Mijn tekeningen", "Afdrukken naar bestand"],
}
# The save's alert titles, written in capitals in every language: the program's stamp on a save's
# outcome, as its first alert has always read.
STAMPS = {"DONE", "NOT SAVED"}
# A placeholder for a value the user gives: FILE.png, WIDTHxHEIGHT.
PLACEHOLDER_WORD = re.compile(r"^[A-ZÀ-ÝŁŚŻŹĆŃÓĘĄ]{2,}(?:x[A-ZÀ-ÝŁŚŻŹĆŃÓĘĄ]+|\.[a-z0-9]+)$")
SENTENCE_END = re.compile(r"(?<=[.?!])\s+")
EDGE = "\"'“”‘’„«»()[]<>{},.;:!?…—–-"


def offending_words(text, language, shouting_only=False):
    """The words of text after a sentence's first that start with a capital and are no name (or,
    shouting_only, the words in capitals throughout that are no name)."""
    allowed = NAMES | PLACES.get(language, set())
    for phrase in PHRASES.get(language, []):
        text = text.replace(phrase, "name")
    found = []
    for sentence in SENTENCE_END.split(text):
        words = [word.strip(EDGE) for word in sentence.split()]
        for index, word in enumerate(words):
            if not word or not word[0].isupper() or len(word) == 1:
                continue  # a single letter is a key (W, Y, R…)
            if shouting_only and not (word.isupper() and word.isalpha()):
                continue
            if index == 0 and not (word.isupper() and word.isalpha()):
                continue  # a sentence's first word, unless it shouts
            if "%" in word or "+" in word or any(c.isdigit() for c in word):
                continue  # placeholders, key combinations, F1, SIG%1
            if PLACEHOLDER_WORD.match(word) or word.split("-")[0] in allowed:
                continue
            found.append(word)
    return found


def ts_texts(path):
    """(context, source, translation) of every message in a .ts file."""
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            yield name, message.findtext("source", default=""), message.findtext("translation",
                                                                                   default="")


def desktop_texts(path, language="en"):
    """A language's names and comment of the desktop entry (English's are the plain keys)."""
    suffix = "" if language == "en" else f"[{language}]"
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        key, _, value = line.partition("=")
        if key in (name + suffix for name in ("Name", "GenericName", "Comment")):
            yield "desktop entry " + key, value


def main(ts_dir, desktop_file):
    problems = []
    english = list(ts_texts(pathlib.Path(ts_dir) / "murvale_de.ts"))
    english = [message for message in english if message[1] not in STAMPS]
    for where, text in [(c, s) for c, s, _ in english] + list(desktop_texts(desktop_file)):
        for word in offending_words(text, "en"):
            problems.append(f"en {where}: '{word}' in {text!r}")
    for language in list(PLACES) + ["de"]:
        if language == "en":
            continue
        for context, source, translation in ts_texts(
                pathlib.Path(ts_dir) / f"murvale_{language}.ts"):
            if source in STAMPS:
                continue
            for word in offending_words(translation, language, shouting_only=language == "de"):
                problems.append(f"{language} {context}: '{word}' in {translation!r} ({source!r})")
        for where, text in desktop_texts(desktop_file, language):
            for word in offending_words(text, language, shouting_only=language == "de"):
                problems.append(f"{language} {where}: '{word}' in {text!r}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
