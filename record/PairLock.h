#pragma once

// An exclusive hold on the drawing files of one documents directory, so that the commits,
// recoveries, reads and keeps of two threads or two processes never interleave: a flock on a
// lock file beside the files. The holder removes the file when it lets go, and a newcomer checks
// after locking that the name still leads to the file it locked, so a removed file never lets
// two holders in at once and the directory keeps no lock file between uses.

#include "FileDescriptor.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

class PairLock {
public:
    static constexpr std::string_view kFileName = ".drawingPair.lock";

    // Waits for the hold. Empty when the lock file cannot be made or locked, with error set
    // (not_supported when a link, pipe, folder or device stands in its place).
    static std::optional<PairLock> acquire(const std::filesystem::path& directory,
                                           std::error_code& error);
    PairLock(PairLock&&) noexcept = default;
    PairLock& operator=(PairLock&&) = delete;
    ~PairLock();

private:
    PairLock(std::filesystem::path path, FileDescriptor fd);

    std::filesystem::path path_;
    FileDescriptor fd_;
};
