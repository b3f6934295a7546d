#pragma once

// The documents directory of the drawing files: the application's writable data folder
// (QStandardPaths::AppDataLocation), made on first use.

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class DocumentsDirectory {
public:
    using Lookup = std::function<std::optional<std::filesystem::path>()>;

    // Absent when the platform names no such folder or it cannot be made.
    static std::optional<std::filesystem::path> lookup();
    // The same folder, named now on the UI thread, as a lookup that any thread may call: it
    // makes the folder when it is missing, and is absent when that fails.
    static Lookup lookupFromAnyThread();
    // Where the folder is or would be, for texts that name it; empty when the platform names none.
    static QString location();
};
