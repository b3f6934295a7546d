#pragma once

// One line on standard output, written at once and whole, for the loops the crash-safety test
// kills: what they said before the kill must have reached the test.

#include <string>
#include <string_view>
#include <unistd.h>

inline bool writeLine(std::string line) {
    line += '\n';
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (written <= 0)
            return false;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
