#include "PairLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

bool lockExclusive(int fd) {
    int result;
    do
        result = ::flock(fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// The locked file is still the one the name leads to, so no holder removed it meanwhile.
bool isStillNamed(int fd, const std::filesystem::path& path) {
    struct stat locked {};
    struct stat named {};
    return ::fstat(fd, &locked) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

} // namespace

PairLock::PairLock(std::filesystem::path path, FileDescriptor fd)
    : path_(std::move(path)), fd_(std::move(fd)) {}

PairLock::~PairLock() {
    // Removed while still locked: a waiter that then gets the lock sees the name gone and tries
    // again with a new file.
    if (fd_.isValid())
        ::unlink(path_.c_str());
}

std::optional<PairLock> PairLock::acquire(const std::filesystem::path& directory,
                                          std::error_code& error) {
    const std::filesystem::path path = directory / kFileName;
    for (;;) {
        // Never through a link, never waiting on a pipe: only a regular file is locked.
        FileDescriptor fd(::open(
            path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600));
        struct stat status {};
        if (fd.isValid() && (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
            error = std::make_error_code(std::errc::not_supported);
            return std::nullopt;
        }
        if (!fd.isValid() || !lockExclusive(fd.get())) {
            error = {errno, std::generic_category()};
            return std::nullopt;
        }
        if (isStillNamed(fd.get(), path)) {
            error.clear();
            return PairLock(path, std::move(fd));
        }
    }
}
