#!/usr/bin/env python3
"""The glossary check finds what it is for: each row plants one fault (a formal "you", a word the
glossary does not use, a French colon without its no-break space) into a copy of the shipped
translations, and the check names it; the untouched copy passes. The formal-voice patterns are
held to sentences a German reader tells apart.

  glossary_check_test.py PROJECT_SOURCE_DIR
"""

import pathlib
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import glossary_check  # noqa: E402

SOURCE_DIR = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
DESKTOP = "io.github.murvale.Murvale.desktop"
METAINFO = "io.github.murvale.Murvale.metainfo.xml"

# name, file, shipped text, planted text, what the report says
PLANTED = [
    ("a formal German imperative", "murvale_de.ts", "Gib entweder", "Geben Sie entweder",
     "a formal form: 'Sie'"),
    ("a formal German pronoun in the metainfo", METAINFO, "auf der du mit", "auf der Sie mit",
     "a formal form: 'Sie'"),
    ("a formal French imperative", "murvale_fr.ts", "Indique --export", "Indiquez --export",
     "a formal form: 'Indiquez'"),
    ("a formal French imperative in the desktop file", DESKTOP, "Comment[fr]=Dessine avec",
     "Comment[fr]=Dessinez avec", "a formal form: 'Dessinez'"),
    ("veuillez", "murvale_fr.ts", ">Un instant<", ">Veuillez patienter<",
     "a formal form: 'Veuillez'"),
    ("a formal Spanish imperative", "murvale_es.ts", "Indica --export", "Indique --export",
     "a formal form: 'Indique'"),
    ("a French colon after a plain space", "murvale_fr.ts", "Touches&#xa0;:", "Touches :",
     "' ' before ':'"),
    ("a French question mark with no space", "murvale_fr.ts", "Quitter Murvale&#xa0;?",
     "Quitter Murvale?", "'e' before '?'"),
    ("French guillemets without their spaces", "murvale_fr.ts", "«&#xa0;Mes dessins",
     "«Mes dessins", "no no-break space after '«'"),
    ("the board as ボード in the metainfo", METAINFO, "描ける黒板です", "描けるボードです",
     "not use for 'board': 'ボード'"),
    ("the Pictures folder as ピクチャ", "murvale_ja.ts", "絵を「画像」フォルダーに保存",
     "画像を「ピクチャ」に保存", "not use for 'Pictures folder': 'ピクチャ'"),
    ("Polish Zamknij for quit", "murvale_pl.ts", "Zakończ mimo to", "Zamknij mimo to",
     "not use for 'quit': 'Zamkn'"),
    ("Polish obrazek for a picture", "murvale_pl.ts", "Obraz jest pusty", "Obrazek jest pusty",
     "not use for 'picture': 'Obrazek'"),
    ("Italian penne in the desktop file", DESKTOP, "sette pennarelli colorati",
     "sette penne colorate", "not use for 'pen': 'penne'"),
    ("Dutch pen in the metainfo", METAINFO, "de gekozen stift", "de gekozen pen",
     "not use for 'pen': 'pen'"),
    ("Brazilian lousa for the board", "murvale_pt_BR.ts", "o quadro está vazio",
     "a lousa está vazia", "not use for 'board': 'lousa'"),
    ("German Im Ordner zeigen for Show in folder", "murvale_de.ts", "Im Ordner anzeigen", "Im Ordner zeigen",
     "word for 'Show in folder'"),
    ("French relecture for the replay", "murvale_fr.ts", "Exporter la vidéo du dessin rejoué<",
     "Exporter la vidéo de relecture<", "not use for 'replay': 'relecture'"),
]

# German sentences and whether they say the formal "Sie".
GERMAN_VOICE = [
    ("Sie kann nicht gelesen werden", False),  # "it" at a sentence's start
    ("Die Zeichnung konnte nicht geöffnet werden: Sie ist nicht mehr da.", False),
    ("Gib einen Dateinamen an.", False),
    ("Geben Sie einen Dateinamen an.", True),
    ("Sie können einen Dateinamen angeben.", True),
    ("Die Datei: Sie müssen sie wählen.", True),
    ("Ihre Zeichnung wurde gespeichert.", True),
    ("Wir zeigen Ihnen den Ordner.", True),
]


def copy_of_shipped(work):
    translations = work / "translations"
    shutil.copytree(SOURCE_DIR / "resources/translations", translations)
    for name in (DESKTOP, METAINFO):
        shutil.copyfile(SOURCE_DIR / "resources/desktop" / name, work / name)
    return translations


def check(work, translations):
    return glossary_check.problems(translations / "glossary.tsv", translations,
                                   work / DESKTOP, work / METAINFO)


class GlossaryCheckTest(unittest.TestCase):
    def test_the_shipped_files_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            work = pathlib.Path(folder)
            self.assertEqual(check(work, copy_of_shipped(work)), [])

    def test_each_planted_fault_is_named(self):
        for name, file, shipped, planted, said in PLANTED:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                work = pathlib.Path(folder)
                translations = copy_of_shipped(work)
                path = translations / file if file.endswith(".ts") else work / file
                text = path.read_text(encoding="utf-8")
                self.assertIn(shipped, text, file)
                path.write_text(text.replace(shipped, planted, 1), encoding="utf-8")
                found = check(work, translations)
                self.assertTrue(any(said in problem for problem in found),
                                f"{said!r} not in {found}")

    def test_the_german_formal_markers_tell_sie_from_sie(self):
        terms = glossary_check.read_glossary(SOURCE_DIR / "resources/translations/glossary.tsv")
        voice = next(term for term in terms if term.name == "voice").languages["de"][1]
        for sentence, formal in GERMAN_VOICE:
            with self.subTest(sentence):
                self.assertEqual(bool(voice.search(sentence)), formal)


if __name__ == "__main__":
    unittest.main(verbosity=2)
