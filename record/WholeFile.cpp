#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// A file descriptor closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }
    bool isValid() const { return fd_ >= 0; }
    // Closing can report a late write error, so the writer checks it.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncDirectory(const std::filesystem::path& directory) {
    const FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.isValid() && ::fsync(fd.get()) == 0;
}

bool writeTemporary(FileDescriptor& fd, std::string_view bytes) {
    return writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close();
}

// A temporary of target is named ".<target>.XXXXXX", the six characters made by mkostemp.
std::string temporaryPrefix(const std::filesystem::path& target) {
    return std::string(".").append(target.filename().string()).append(".");
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    constexpr std::size_t kUniqueLength = 6;
    return name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix);
}

bool lock(int fd, int operation) {
    int result;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Removes a temporary whose writer has gone. A writer keeps its temporary locked until it is
// renamed or removed, so one that can be locked was left by a process that died mid-write.
// Symbolic links, directories and files where locks do not work are left alone.
void removeIfAbandoned(const std::filesystem::path& candidate) {
    const FileDescriptor fd(
        ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat opened {};
    struct stat named {};
    if (!fd.isValid() || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        !lock(fd.get(), LOCK_EX | LOCK_NB))
        return;
    // The name must still be the file that was locked.
    if (::lstat(candidate.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        ::unlink(candidate.c_str());
}

// Without this, every crash during a write would leave one more temporary beside the target.
void removeAbandonedTemporaries(const std::filesystem::path& target,
                                const std::filesystem::path& directory) {
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    std::filesystem::directory_iterator entry(directory, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (isTemporaryName(entry->path().filename().string(), prefix))
            removeIfAbandoned(entry->path());
}

// A new temporary beside target, locked for as long as it is open. Made again in the rare case
// that another process's cleanup took it for abandoned before the lock was held.
FileDescriptor createTemporary(const std::filesystem::path& target,
                               const std::filesystem::path& directory, std::string& name) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = (directory / temporaryPrefix(target)).string().append("XXXXXX");
        FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
        if (!fd.isValid())
            break;
        struct stat status {};
        // Where locks do not work, the temporary is written unlocked; cleanups cannot lock it.
        const bool locked = lock(fd.get(), LOCK_EX);
        if (!locked || (::fstat(fd.get(), &status) == 0 && status.st_nlink > 0))
            return fd;
    }
    return FileDescriptor(-1);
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

bool WholeFile::write(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path directory =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    removeAbandonedTemporaries(path, directory);
    std::string temporary;
    FileDescriptor fd = createTemporary(path, directory, temporary);
    if (!fd.isValid())
        return false;
    // Keeps the lock from the close that shows late write errors until the rename is done.
    const FileDescriptor lockHolder(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!writeTemporary(fd, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Without this the rename itself might not survive a crash.
    return syncDirectory(directory);
}
