"""Rows for sharing the picture: Ctrl+C puts the finished glow picture on the X clipboard, where
another program (xclip) finds image/png among the targets and reads a PNG equal to the 640 × 960
picture export of the same drawing. Ctrl+P opens the print dialog, whose Return (Print to File,
as no printer is set up) writes one page named after the drawing, holding the picture at the
printer's pixels."""

import re
import subprocess
import time

from harness import Failure, Row, launched, poll, require


def clipboard(desk, target):
    """What the clipboard's owner hands over for a target, as bytes; None when it refuses."""
    result = subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                            env=desk.environment, capture_output=True, timeout=30)
    return result.stdout if result.returncode == 0 else None


def pixels(desk, png):
    """A PNG's size and RGB bytes, through ImageMagick."""
    size = desk.run_tool("identify", "-format", "%w %h", str(png)).stdout.split()
    raw = subprocess.run(["convert", str(png), "-depth", "8", "rgb:-"], capture_output=True,
                         check=True, timeout=60).stdout
    return tuple(int(side) for side in size), raw


def ctrl_c_copies_the_export_picture(desk):
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    time.sleep(1.5)  # the launch's scroll hint has brought the panel's first rows back
    desk.key("r")
    desk.drag(scene.line((80, 200), (260, 260), 16))
    desk.key("b")
    desk.drag(scene.line((160, 320), (160, 440), 12))
    time.sleep(2.5)  # the autosave a second after the stroke: the export below reads the files

    desk.key("ctrl+c")
    require(poll(lambda: b"image/png" in (clipboard(desk, "TARGETS") or b""), 60),
            "the clipboard never offered image/png: " + repr(clipboard(desk, "TARGETS")))
    targets = clipboard(desk, "TARGETS").decode().split()
    require("application/x-qt-image" in targets or "image/bmp" in targets,
            f"the clipboard offers no image of Qt's kind beside the PNG: {targets}")
    copied = desk.work / "copied.png"
    copied.write_bytes(clipboard(desk, "image/png"))

    exported = desk.work / "exported.png"
    result = subprocess.run([str(desk.program), "--export-picture", str(exported), "--size",
                             "640x960"], env=desk.environment, capture_output=True, text=True,
                            timeout=120)
    require(result.returncode == 0, "the picture export failed: " + result.stderr)
    copied_size, copied_pixels = pixels(desk, copied)
    exported_size, exported_pixels = pixels(desk, exported)
    require(copied_size == (640, 960), f"the copied picture is {copied_size}, not 640 × 960")
    require(copied_size == exported_size and copied_pixels == exported_pixels,
            "the copied picture differs from the picture export of the same drawing")
    require(any(copied_pixels[i] > 150 and copied_pixels[i + 2] < 60
                for i in range(0, len(copied_pixels), 3)), "the copy shows no red stroke")
    require(program.quit() == 0, "murvale did not end with status 0")


def needs_xclip(run):
    def checked(desk):
        if subprocess.run(["which", "xclip"], capture_output=True).returncode != 0:
            raise Failure("xclip is not installed (scripts/dev installs it)")
        run(desk)
    return checked


ROWS = [
    Row("Ctrl+C puts the export's picture on the clipboard, with openbox",
        needs_xclip(ctrl_c_copies_the_export_picture)),
]


def ctrl_p_prints_to_a_pdf_through_the_dialog(desk):
    program = desk.start("--scale", "1")
    scene = launched(desk, program)
    time.sleep(1.5)
    desk.key("r")
    desk.drag(scene.line((80, 240), (260, 240), 16))
    desk.key("ctrl+p")
    time.sleep(3.0)  # the print dialog maps; without printers it offers Print to File (PDF)
    desk.key("Return")
    pdfs = []

    def printed():
        pdfs[:] = [path for folder in (desk.work, desk.home)
                   for path in folder.glob("*.pdf") if path.stat().st_size > 0]
        return bool(pdfs)

    require(poll(printed, 120), "the print dialog's Return made no PDF:\n" + program.stderr())
    time.sleep(1.0)  # the page is written whole before the painter lets go of the file
    info = desk.run_tool("pdfinfo", str(pdfs[0])).stdout
    require(re.search(r"^Pages:\s+1$", info, re.M), f"the PDF is not one page:\n{info}")
    require(re.search(r"^Title:\s+Murvale drawing$", info, re.M),
            f"the job is not named after the drawing:\n{info}")
    images = desk.run_tool("pdfimages", "-list", str(pdfs[0])).stdout.splitlines()[2:]
    require(len(images) == 1, f"the page holds {len(images)} pictures, not one")
    width, height = (int(value) for value in images[0].split()[3:5])
    require(width * 3 == height * 2 and width > 640,
            f"the picture is {width} × {height}: not the board's shape at a printer's pixels")
    require(program.quit() == 0, "murvale did not end with status 0")


ROWS.append(Row("Ctrl+P and Return print the picture to a PDF, with openbox",
                ctrl_p_prints_to_a_pdf_through_the_dialog))
