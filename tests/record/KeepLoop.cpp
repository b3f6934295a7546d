// Keeps the drawing of a documents directory again and again until it is killed, for the
// crash-safety test:
//
//   murvale_keep_loop DIRECTORY
//
// It writes "ready" on standard output before the first keep and the name of each new folder in
// drawings/ after its keep, one line each, unbuffered. A keep that does not keep ends the loop
// with status 1.

#include "DrawingFiles.h"
#include "UnbufferedLine.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: murvale_keep_loop DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory(argv[1]);
    const DrawingFiles files([directory] { return std::optional(directory); });
    if (!writeLine("ready"))
        return 1;
    for (;;) {
        const KeepResult kept = files.keepDrawing(DrawingFiles::kDrawingFileName);
        if (!isKept(kept) || !writeLine(keptFolder(kept).filename().string()))
            return 1;
    }
}
