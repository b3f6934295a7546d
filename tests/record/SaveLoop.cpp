// Saves numbered drawings into a documents directory one after another until it is killed, for
// the crash-safety test:
//
//   murvale_save_loop DIRECTORY FIRST
//
// saves drawing FIRST, then each following one (DrawingVersions), with the board's own save.
// It writes "ready" on standard output before the first save and the drawing's number after each
// completed save, one line each, unbuffered, so that the test knows what had been saved when the
// kill came. A save that fails ends the loop with status 1.

#include "DrawingFiles.h"
#include "DrawingVersions.h"
#include "UnbufferedLine.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: murvale_save_loop DIRECTORY FIRST\n");
        return 2;
    }
    const std::filesystem::path directory(argv[1]);
    const std::string_view firstText(argv[2]);
    int version = 0;
    const auto [end, error] =
        std::from_chars(firstText.data(), firstText.data() + firstText.size(), version);
    if (error != std::errc() || end != firstText.data() + firstText.size() || version < 1 ||
        version > DrawingVersions::kLast) {
        std::fprintf(stderr, "murvale_save_loop: FIRST must be 1 to %d\n", DrawingVersions::kLast);
        return 2;
    }

    const DrawingFiles files([directory] { return std::optional(directory); });
    if (!writeLine("ready"))
        return 1;
    for (;; version = DrawingVersions::next(version)) {
        const SaveResult saved = files.saveDrawingToFile(DrawingVersions::record(version),
                                                         DrawingFiles::kDrawingFileName);
        if (!saved.is(Saved::Both) || !writeLine(std::to_string(version)))
            return 1;
    }
}
