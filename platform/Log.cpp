/*
 * Prints the message by its length, so it needs no terminating zero.
 */
#include "Log.h"

#include <cstdio>

void logLine(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}
