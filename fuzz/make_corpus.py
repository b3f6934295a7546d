#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora: fuzz/corpus/reader/, fuzz/corpus/intent/ and
fuzz/corpus/replay/.

reader/ holds single drawing files: drawings and colour files as the board writes them (XML) and
as other tools write them (binary), and damaged ones of both kinds, some copied from the tests'
fixtures. replay/ holds inputs of the replay fuzzer, each a drawing file and a colour file joined
as fuzz/ReplayFuzzer.cpp takes them apart:

    drawing file | colour file | control byte | drawing length (2 bytes, little-endian)

Run it again after changing it; it replaces the files it wrote and leaves others alone: the
inputs named regression-* are findings of earlier runs, kept as they were found, so that the
campaign and the tests that read them (tests/paint/ReplayTest.cpp) go on trying them.
"""

import math
import pathlib
import plistlib
import shutil
import struct
import sys

# The binary plist assembler the test fixtures are made with, so both make files the same way.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "record" / "fixtures"))
from make_fixtures import bplist  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
FIXTURES = HERE.parent / "tests" / "record" / "fixtures"
READER = HERE / "corpus" / "reader"
REPLAY = HERE / "corpus" / "replay"
INTENT = HERE / "corpus" / "intent"

# Fixtures worth starting from; the rest say nothing these do not.
COPIED_FIXTURES = [
    "binary-colors.bplist",
    "binary-cycle.bplist",
    "binary-drawing.bplist",
    "binary-shared-explosion.bplist",
    "binary-wide-integers.bplist",
    "integers.plist",
    "mismatched-tags.plist",
    "nan-inf-points.plist",
    "odd-length-stroke.plist",
    "truncated.bplist",
    "wrong-kinds.plist",
]


def points(*xy):
    return struct.pack("<%df" % len(xy), *xy)


def line(x0, y0, x1, y1, count):
    values = []
    for i in range(count):
        t = i / (count - 1) if count > 1 else 0.0
        values += [x0 + (x1 - x0) * t, y0 + (y1 - y0) * t]
    return points(*values)


def circle(cx, cy, radius, count):
    values = []
    for i in range(count):
        angle = 2 * math.pi * i / count
        values += [cx + radius * math.cos(angle), cy + radius * math.sin(angle)]
    return points(*values)


def xml(items):
    return plistlib.dumps(items, fmt=plistlib.FMT_XML)


def binary(items):
    return plistlib.dumps(items, fmt=plistlib.FMT_BINARY)


def array(*refs):
    assert len(refs) < 15
    return bytes([0xA0 | len(refs)]) + bytes(refs)


def data(payload):
    if len(payload) < 15:
        return bytes([0x40 | len(payload)]) + payload
    assert len(payload) < 256
    return bytes([0x4F, 0x10, len(payload)]) + payload


DRAWING = [
    line(40, 400, 280, 400, 24),
    circle(160, 240, 60, 30),
    line(20, 20, 300, 460, 12),
]
DRAWING_PENS = [3, 7, 1]


def reader_seeds():
    seeds = {
        "drawing.plist": xml(DRAWING),
        "colours.plist": xml(DRAWING_PENS),
        "drawing.bplist": binary(DRAWING),
        "colours.bplist": binary(DRAWING_PENS),
        "empty-array.plist": xml([]),
        "empty-array.bplist": binary([]),
        "pens-edge.plist": xml([-(2**31), 2**31 - 1, 2**31, -(2**31) - 1, 0, 5, 8, 9]),
        "nested.plist": xml([[[1, b"ab"], {"k": [2]}], "s", 1.5, True]),
        "nested.bplist": binary([[[1, b"ab"], {"k": [2]}], "s", 1.5, True]),
        "root-dict.bplist": binary({"paths": [b"\x00" * 8]}),
        "far-points.plist": xml([points(-1e30, 5, 1e30, 7, 3.4e38, -3.4e38)]),
        "entities.plist": (
            b'<?xml version="1.0"?>\n<plist><array><string>a &amp; &lt;b&gt; &#65;&#x42;'
            b"</string><data><![CDATA[AAAgQQAAoEE=]]></data><!-- c --><integer>0x10</integer>"
            b"<integer> -7 </integer></array></plist>\n"
        ),
        "shared-data.bplist": bplist([array(1, 1, 1, 1), data(points(10, 10, 200, 300))]),
        "unclosed.plist": xml(DRAWING)[:-30],
        "truncated-trailer.bplist": binary(DRAWING)[:-5],
    }
    return seeds


def replay_input(drawing, colours, control=0):
    assert len(drawing) < 2**16
    return drawing + colours + bytes([control]) + struct.pack("<H", len(drawing))


def replay_seeds():
    many = [line(10 + 9 * i, 10, 10 + 9 * i, 470, 8) for i in range(33)]
    return {
        "xml-drawing": replay_input(xml(DRAWING), xml(DRAWING_PENS), control=0x02),
        "binary-drawing": replay_input(binary(DRAWING), binary(DRAWING_PENS), control=0x01),
        "no-colours": replay_input(xml(DRAWING), b"", control=0x03),
        "fewer-colours": replay_input(xml(DRAWING), xml([4])),
        "odd-pens": replay_input(binary(DRAWING), binary([5, -1, 99]), control=0x03),
        "restart": replay_input(xml(DRAWING), xml(DRAWING_PENS), control=0x40 | (1 << 2) | 1),
        "many-strokes": replay_input(binary(many), binary([i % 9 for i in range(33)]), 0x03),
        "far-points": replay_input(
            xml([points(-1e30, 5, 1e30, 7, 160, 240, float("nan"), 3)]), xml([2]), 0x01),
        "shared-strokes": replay_input(
            bplist([array(1, 1, 1, 1, 1, 1), data(points(10, 10, 300, 470))]), b"", 0x02),
        "mixed-kinds": replay_input(xml([b"", 3, "x", DRAWING[0]]), xml([1, b"", 2])),
        "damaged": replay_input(xml(DRAWING)[:-40], xml(DRAWING_PENS)),
        "empty": replay_input(b"", b""),
    }


def intent_record(*names):
    """An intent record as a pair commit writes it: the header, NUL-ended names, the trailer."""
    return b"murvale drawing pair 1\n" + b"".join(n + b"\0" for n in names) + b"end\n"


def intent_seeds():
    """Intent records for fuzz/PairIntentFuzzer.cpp, whose folder holds .drawing0File.AAAAAA,
    .pathColorFile.BBBBBB, notes and .notes.CCCCCC besides the pair."""
    whole = intent_record(b".drawing0File.AAAAAA", b"drawing0File",
                          b".pathColorFile.BBBBBB", b"pathColorFile")
    return {
        "whole": whole,
        "swapped": intent_record(b".pathColorFile.BBBBBB", b"pathColorFile",
                                 b".drawing0File.AAAAAA", b"drawing0File"),
        "missing-second": intent_record(b".drawing0File.AAAAAA", b"drawing0File",
                                        b".pathColorFile.ZZZZZZ", b"pathColorFile"),
        "missing-first": intent_record(b".drawing0File.ZZZZZZ", b"drawing0File",
                                       b".pathColorFile.BBBBBB", b"pathColorFile"),
        "other-file": intent_record(b".notes.CCCCCC", b"notes",
                                    b".drawing0File.AAAAAA", b"drawing0File"),
        "folder-target": intent_record(b".drawing0File.AAAAAA", b"drawing0File",
                                       b".drawings.DDDDDD", b"drawings"),
        "odd-characters": intent_record(b".drawing0File.AA\nA-A", b"drawing0File",
                                        b".pathColorFile.BBBBBB", b"pathColorFile"),
        "climbing": intent_record(b"../x.AAAAAA", b"..", b".pathColorFile.BBBBBB",
                                  b"pathColorFile"),
        "three": whole[:-4] + b".x.AAAAAA\0x\0end\n",
        "torn": whole[:-3],
        "empty": b"",
    }


def write_all(folder, seeds):
    folder.mkdir(parents=True, exist_ok=True)
    for name, content in seeds.items():
        (folder / name).write_bytes(content)


def main():
    write_all(READER, reader_seeds())
    for name in COPIED_FIXTURES:
        shutil.copyfile(FIXTURES / name, READER / ("fixture-" + name))
    write_all(REPLAY, replay_seeds())
    write_all(INTENT, intent_seeds())


if __name__ == "__main__":
    main()
