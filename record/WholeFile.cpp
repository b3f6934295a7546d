#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file descriptor closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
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
    const std::filesystem::path directory = path.parent_path();
    const std::string name = std::string(".").append(path.filename().string()).append(".XXXXXX");
    std::string temporary = (directory / name).string();
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.isValid())
        return false;
    if (!writeTemporary(fd, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Without this the rename itself might not survive a crash.
    return syncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
}
