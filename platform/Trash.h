#pragma once

// The desktop's trash (the freedesktop.org trash on Linux, through Qt): a file or folder moved
// there can be restored by the user.

#include <filesystem>
#include <system_error>

class Trash {
public:
    // Empty when moved; the file or folder stays where it was otherwise.
    static std::error_code moveToTrash(const std::filesystem::path& path);
};
