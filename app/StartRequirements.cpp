/*
 * Tests for a display and for readable resources. Both failures end in fail(), which writes the
 * sentence and returns the status the program should exit with.
 */
#include "StartRequirements.h"

#include "Bundle.h"

#include <cstdio>
#include <cstring>

bool StartRequirements::hasDisplay(int argc, char** argv) {
    // Starts at 1 to skip the program's name. The option alone counts; the value after it is not
    // looked at here.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    // A variable that is set but empty counts as unset, so DISPLAY="" alone gives false.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int StartRequirements::reportNoDisplay() {
    return fail(tr("The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY "
                   "(Wayland) is set; without one, murvale --export-picture FILE.png and "
                   "--export-replay FILE.webm still work."));
}

std::optional<int> StartRequirements::checkResources(const Bundle& bundle) {
    const std::optional<QString> unreadable = bundle.firstUnreadable();
    if (!unreadable)
        return std::nullopt;
    return fail(tr("Cannot read %1, which the window needs (its images and sounds are in %2).")
                    .arg(*unreadable, bundle.resourcePath()));
}

int StartRequirements::fail(const QString& sentence) {
    std::fprintf(stderr, "murvale: %s\n", sentence.toLocal8Bit().constData());
    std::fflush(stderr);
    return kFailureStatus;
}
