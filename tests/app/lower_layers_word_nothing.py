#!/usr/bin/env python3
"""Checks that the layers below the application word nothing the user reads: no source of
record/, platform/, surface/ or paint/ uses Qt's translation machinery (they return a Failure's
reason, which the application words through tr()). Exits 1 with each use found.

  lower_layers_word_nothing.py PROJECT_DIR"""

import pathlib
import re
import sys

LAYERS = ["record", "platform", "surface", "paint"]
TRANSLATING = re.compile(r"QCoreApplication::translate|Q_DECLARE_TR_FUNCTIONS|QT_TR_NOOP|"
                         r"QT_TRANSLATE_NOOP|\bqtTrId\b|(?<![\w:.>])tr\(\s*\"|QObject::tr\(")


def main():
    project = pathlib.Path(sys.argv[1])
    found = []
    for layer in LAYERS:
        for path in sorted((project / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                if TRANSLATING.search(line):
                    found.append(f"{path.relative_to(project)}:{number}: {line.strip()}")
    for line in found:
        print(line)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
