#!/usr/bin/env python3
"""Times Python's plistlib on the drawing the DrawingFiles benchmark saves and loads.

A peer figure beside murvale_drawing_files_bench: the same 2,000 strokes of 100 points and their
pen numbers, dumped as XML property lists (with the same write, fsync and rename) and loaded back.
Pass the path of a stroke file the program wrote to load that file instead of one made here.
"""

import argparse
import os
import plistlib
import statistics
import struct
import tempfile
import time


def f32(value):
    """Rounds to a 32-bit float, as the C++ side computes."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


def drawing():
    """The benchmark's drawing: stroke bytes as little-endian float pairs, and pen numbers."""
    strokes = []
    for stroke in range(2000):
        values = []
        for i in range(100):
            values.append(f32(float((stroke * 7 + i * 13) % 320) + 0.125 * i))
            values.append(f32(float((stroke * 11 + i * 3) % 480) + f32(1.0 / (i + 1))))
        strokes.append(struct.pack("<200f", *values))
    pens = [1 + stroke % 8 for stroke in range(2000)]
    return strokes, pens


def save(path, items):
    temporary = path + ".tmp"
    with open(temporary, "wb") as out:
        plistlib.dump(items, out, fmt=plistlib.FMT_XML)
        out.flush()
        os.fsync(out.fileno())
    os.replace(temporary, path)
    directory = os.open(os.path.dirname(path), os.O_RDONLY)
    os.fsync(directory)
    os.close(directory)


def load(path):
    with open(path, "rb") as source:
        return plistlib.load(source)


def median_ms(action, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        action()
        times.append((time.perf_counter() - start) * 1000.0)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("stroke_file", nargs="?", help="a stroke file to load instead")
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()

    strokes, pens = drawing()
    with tempfile.TemporaryDirectory() as directory:
        stroke_path = os.path.join(directory, "drawing0File")
        color_path = os.path.join(directory, "pathColorFile")

        def save_both():
            save(stroke_path, strokes)
            save(color_path, pens)

        dump_ms = median_ms(save_both, args.runs)
        source = args.stroke_file or stroke_path

        def load_both():
            load(source)
            load(color_path)

        load_ms = median_ms(load_both, args.runs)
        assert load(stroke_path) == strokes and load(color_path) == pens
        if args.stroke_file:
            same = load(args.stroke_file) == strokes
            print("the given stroke file %s this drawing" % ("holds" if same else "differs from"))

    print("plistlib dump + flush of both files: %.2f ms (median of %d)" % (dump_ms, args.runs))
    print("plistlib load of both files:         %.2f ms (median of %d)" % (load_ms, args.runs))


if __name__ == "__main__":
    main()
