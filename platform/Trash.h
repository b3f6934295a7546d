#pragma once

// The desktop's trash (the freedesktop.org trash on Linux, through Qt): a file or folder moved
// there can be restored by the user.

#include "Failure.h"

#include <filesystem>
#include <optional>

class Trash {
public:
    // Empty when moved; the file or folder stays where it was otherwise.
    static std::optional<Failure> moveToTrash(const std::filesystem::path& path);
};
