#pragma once

// A file descriptor closed when it goes out of scope; the one owner of every descriptor the
// drawing files open.

#include <utility>

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return fd_; }
    bool isValid() const { return fd_ >= 0; }
    // Closing can report a late write error, so writers check it; false also leaves errno set.
    bool close();

private:
    int fd_;
};
