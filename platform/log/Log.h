#pragma once

// The diagnostic log every layer writes through: each message is one line, written at once, on
// standard error (logLine) or on standard output (printLine, for the messages the system prints
// rather than logs). While a LogCapture of a stream lives, that stream's lines go into it instead.

#include <string_view>

enum class LogStream { Error, Output };

// One line on standard error.
void logLine(std::string_view message);
// One line on standard output.
void printLine(std::string_view message);
