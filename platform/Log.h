#pragma once

// The diagnostic log: each message is one line on standard error, written at once.

#include <string_view>

void logLine(std::string_view message);
