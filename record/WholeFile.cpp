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
    ReadResult result;
    // Non-blocking, so that a pipe put in the file's place cannot stall the open.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (!fd.isValid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return result;
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    // One byte more than allowed shows a file that grew since it was measured.
    result.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    while (filled < result.bytes.size()) {
        const ssize_t got =
            ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ReadResult{};
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes) {
            result.bytes.clear();
            result.status = ReadStatus::TooLarge;
            return result;
        }
        if (filled == result.bytes.size())
            result.bytes.resize(std::min(result.bytes.size() * 2, maxBytes + 1));
    }
    result.bytes.resize(filled);
    result.status = ReadStatus::Read;
    return result;
}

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
