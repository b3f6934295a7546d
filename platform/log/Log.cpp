#include "Log.h"

#include "LogCapture.h"

#include <cstdio>
#include <string>

namespace {

// The line and its newline go out in one write, so lines from threads never interleave.
void writeLine(LogStream stream, std::string_view message) {
    std::string line;
    line.reserve(message.size() + 1);
    line.append(message).push_back('\n');
    if (LogCapture::intercept(stream, line))
        return;
    std::FILE* file = stream == LogStream::Output ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fflush(file);
}

} // namespace

void logLine(std::string_view message) {
    writeLine(LogStream::Error, message);
}

void printLine(std::string_view message) {
    writeLine(LogStream::Output, message);
}
