/*
 * Sets a thread count in the environment just while the offscreen display is separated, and only
 * if the user set none and no hardware is found.
 */
#include "BoardRasterizerThreads.h"

#include "EAGLContext.h"
#include "EGLDevices.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

bool BoardRasterizerThreads::apply() {
    // The user's count holds for every display.
    if (std::getenv(kVariable))
        return false;
    // Another thread could read the environment while it changes.
    if (!isSingleThreaded())
        return false;
    if (EGLDevices::hasHardware())
        return false;
    if (setenv(kVariable, kBoardThreads, 1) != 0)
        return false;
    const bool separated = EAGLContext::separateOffscreenDisplay();
    // Runs even when separating failed; the variable was unset on entry, so this restores the
    // environment.
    unsetenv(kVariable);
    return separated;
}

bool BoardRasterizerThreads::isSingleThreaded() {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/self/task", error);
    int count = 0;
    for (const auto end = std::filesystem::directory_iterator(); !error && tasks != end;
         tasks.increment(error))
        ++count;
    // A folder that cannot be read counts as several threads, so nothing is changed.
    return !error && count == 1;
}
