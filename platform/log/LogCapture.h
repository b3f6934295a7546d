#pragma once

// For tests: while a capture lives, the log's lines on its stream go into it instead of out. The
// newest capture of a stream takes them; when it ends, the one made before it takes them again.
// Safe to use while other threads log.

#include "Log.h"

#include <string>
#include <string_view>
#include <vector>

class LogCapture {
public:
    explicit LogCapture(LogStream stream = LogStream::Error);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // What is captured and not yet taken, each line with its newline.
    std::string text() const;
    // The captured text as lines, without their newlines.
    std::vector<std::string> lines() const;
    // Returns the text and empties the capture, for a test that checks one step at a time.
    std::string takeText();

    // Hands a whole line to the newest capture of its stream; false when there is none.
    static bool intercept(LogStream stream, std::string_view line);

private:
    LogStream stream_;
    LogCapture* previous_ = nullptr;
    std::string text_;
};
