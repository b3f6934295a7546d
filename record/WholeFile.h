#pragma once

// Whole-file reads with a size bound, and crash-safe whole-file replacement: the new bytes go to a
// temporary file beside the target, reach the disk and are renamed over it, so the target holds
// either its old content or its new content, never a mixture, whatever fails on the way.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class WholeFile {
public:
    enum class ReadStatus { Read, Unreadable, TooLarge };
    struct ReadResult {
        ReadStatus status = ReadStatus::Unreadable;
        std::string bytes;
    };

    // Only regular files are read; a missing file, a directory or a pipe is unreadable.
    static ReadResult read(const std::filesystem::path& path, std::size_t maxBytes);
    // Empty when written; otherwise the error of the step that failed, the target as it was and
    // no temporary file left behind. Temporaries of the same target that writers killed
    // mid-write left behind are removed first; a writer holds a lock on its own for as long as it
    // writes.
    static std::error_code write(const std::filesystem::path& path, std::string_view bytes);
    // Makes the entries of a directory (renames, new and removed names) survive a crash.
    static std::error_code syncDirectory(const std::filesystem::path& directory);
};
