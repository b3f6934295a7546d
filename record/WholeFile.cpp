/*
 * Reads a regular file whole up to a byte limit, and replaces a file whole through a temporary
 * beside it. Both shorter read forms end in the readAt that takes a descriptor, which checks the
 * opened file itself rather than its name. A write goes through create, write, rename and
 * directory sync in that order, stopping at the first error.
 */
#include "WholeFile.h"

#include "FileDescriptor.h"
#include "TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

} // namespace

WholeFile::ReadResult WholeFile::read(const std::filesystem::path& path, std::size_t maxBytes) {
    return readAt(AT_FDCWD, path.string(), maxBytes);
}

WholeFile::ReadResult WholeFile::readAt(int directory, const std::string& name,
                                        std::size_t maxBytes) {
    FileDescriptor opened;
    return readAt(directory, name, maxBytes, opened);
}

// The caller's descriptor stays open on return, so it can go on using the very file that was read.
WholeFile::ReadResult WholeFile::readAt(int directory, const std::string& name,
                                        std::size_t maxBytes, FileDescriptor& opened) {
    ReadResult result;
    // Non-blocking, so that a pipe put in the file's place cannot stall the open; a link there
    // fails with ELOOP instead of being followed.
    opened = FileDescriptor(::openat(directory, name.c_str(),
                                     O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    const FileDescriptor& fd = opened;
    struct stat status {};
    if (!fd.isValid() || ::fstat(fd.get(), &status) != 0) {
        if (errno == ELOOP)
            result.status = ReadStatus::NotRegularFile;
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.status = ReadStatus::NotRegularFile;
        return result;
    }
    // Set before the size check, so a TooLarge result also tells which file it was.
    result.device = status.st_dev;
    result.inode = status.st_ino;
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    // One byte more than allowed shows a file that grew since it was measured.
    result.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    // A 10-byte file gets an 11-byte buffer: one read fills 10, the next returns 0 and ends the
    // loop. A file that shrank ends early in the same way.
    while (filled < result.bytes.size()) {
        const ssize_t got =
            ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.bytes.clear();
            result.status = ReadStatus::Unreadable;
            return result;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes) {
            result.bytes.clear();
            result.status = ReadStatus::TooLarge;
            return result;
        }
        // Here filled is at most maxBytes, so the new size is always larger and the loop goes on.
        // The cap of maxBytes + 1 leaves room for the one byte that proves the file too large.
        if (filled == result.bytes.size())
            result.bytes.resize(std::min(result.bytes.size() * 2, maxBytes + 1));
    }
    result.bytes.resize(filled);
    result.status = ReadStatus::Read;
    return result;
}

// An error before the rename leaves the target as it was, and the temporary's destructor removes
// the temporary. An error from the directory sync comes after it: the target already has the new
// bytes.
std::error_code WholeFile::write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::optional<TemporaryFile> temporary = TemporaryFile::create(path, error);
    if (!temporary)
        return error;
    if ((error = temporary->write(bytes)) || (error = temporary->renameOverTarget()))
        return error;
    // Without this the rename itself might not survive a crash.
    return syncDirectory(path.parent_path().empty() ? std::filesystem::path(".")
                                                    : path.parent_path());
}

std::error_code WholeFile::syncDirectory(const std::filesystem::path& directory) {
    const FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isValid() || ::fsync(fd.get()) != 0)
        return lastError();
    return {};
}
