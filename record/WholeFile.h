#pragma once

// Whole-file reads with a size bound, and crash-safe whole-file replacement: the new bytes go to a
// temporary file beside the target, reach the disk and are renamed over it, so the target holds
// either its old content or its new content, never a mixture, whatever fails on the way.

#include "FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class WholeFile {
public:
    // NotRegularFile: a symbolic link, folder, pipe, socket or device stands where the file
    // should be; it is neither followed nor waited on.
    enum class ReadStatus { Read, Unreadable, TooLarge, NotRegularFile };
    struct ReadResult {
        ReadStatus status = ReadStatus::Unreadable;
        std::string bytes;
        // Which file was read (zero when none was opened), so a reader without a lock can tell
        // whether a name still leads to what it read.
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };

    // Only regular files are read, opened without following a symbolic link in the last
    // component and without blocking; a missing file is unreadable.
    static ReadResult read(const std::filesystem::path& path, std::size_t maxBytes);
    // The same of a name inside an open directory.
    static ReadResult readAt(int directory, const std::string& name, std::size_t maxBytes);
    // The same, keeping the file open in opened (invalid when nothing was opened), so that its
    // identity cannot pass to another file while the caller compares it with a name.
    static ReadResult readAt(int directory, const std::string& name, std::size_t maxBytes,
                             FileDescriptor& opened);
    // Empty when written; otherwise the error of the step that failed, the target as it was and
    // no temporary file left behind. Temporaries of the same target that writers killed
    // mid-write left behind are removed first; a writer holds a lock on its own for as long as it
    // writes.
    static std::error_code write(const std::filesystem::path& path, std::string_view bytes);
    // Makes the entries of a directory (renames, new and removed names) survive a crash.
    static std::error_code syncDirectory(const std::filesystem::path& directory);
};
