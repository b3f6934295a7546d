/*
 * Passes on or closes a descriptor, leaving -1 behind so that it is closed only once.
 */
#include "FileDescriptor.h"

#include <unistd.h>

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileDescriptor::close() {
    // Emptied first, so the destructor does not close the number again, even after a failure.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
}
