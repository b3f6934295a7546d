#pragma once

// The documents directory of the drawing files: the application's writable data folder
// (QStandardPaths::AppDataLocation), made on first use.

#include <filesystem>
#include <optional>

class DocumentsDirectory {
public:
    // Absent when the platform names no such folder or it cannot be made.
    static std::optional<std::filesystem::path> lookup();
};
