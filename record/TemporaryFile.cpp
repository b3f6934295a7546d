#include "TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return lastError();
        // A write that takes nothing and reports nothing would otherwise spin.
        if (written == 0)
            return std::make_error_code(std::errc::io_error);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::string temporaryPrefix(std::string_view targetName) {
    return std::string(".").append(targetName).append(".");
}

bool lock(int fd, int operation) {
    int result;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// A writer keeps its temporary locked until it is renamed or removed, so one that can be locked
// was left by a process that died mid-write.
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

std::filesystem::path directoryOf(const std::filesystem::path& target) {
    return target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
}

} // namespace

TemporaryFile::TemporaryFile(std::filesystem::path target, std::filesystem::path path,
                             FileDescriptor file, FileDescriptor lockHolder)
    : target_(std::move(target)), path_(std::move(path)), file_(std::move(file)),
      lockHolder_(std::move(lockHolder)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : target_(std::move(other.target_)), path_(std::move(other.path_)),
      file_(std::move(other.file_)), lockHolder_(std::move(other.lockHolder_)),
      removeWhenGone_(std::exchange(other.removeWhenGone_, false)) {}

TemporaryFile::~TemporaryFile() {
    if (removeWhenGone_)
        ::unlink(path_.c_str());
}

bool TemporaryFile::isTemporaryOf(std::string_view name, std::string_view targetName) {
    constexpr std::size_t kUniqueLength = 6;
    const std::string prefix = temporaryPrefix(targetName);
    if (name.size() != prefix.size() + kUniqueLength || !name.starts_with(prefix))
        return false;
    // mkostemp makes the six characters from letters and digits only.
    const std::string_view unique = name.substr(prefix.size());
    return std::all_of(unique.begin(), unique.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void TemporaryFile::removeAbandoned(const std::filesystem::path& target) {
    const std::string targetName = target.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entry(directoryOf(target), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (isTemporaryOf(entry->path().filename().string(), targetName))
            removeIfAbandoned(entry->path());
}

// Made again in the rare case that another process's cleanup took the new file for abandoned
// before its lock was held.
std::optional<TemporaryFile> TemporaryFile::create(const std::filesystem::path& target,
                                                   std::error_code& error) {
    // Without this, every crash during a write would leave one more temporary beside the target.
    removeAbandoned(target);
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name = (directoryOf(target) / temporaryPrefix(target.filename().string()))
                               .string()
                               .append("XXXXXX");
        FileDescriptor file(::mkostemp(name.data(), O_CLOEXEC));
        if (!file.isValid()) {
            error = lastError();
            return std::nullopt;
        }
        struct stat status {};
        // Where locks do not work, the temporary is written unlocked; cleanups cannot lock it.
        const bool locked = lock(file.get(), LOCK_EX);
        if (locked && ::fstat(file.get(), &status) == 0 && status.st_nlink == 0)
            continue;
        FileDescriptor lockHolder(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
        if (!lockHolder.isValid()) {
            error = lastError();
            ::unlink(name.c_str());
            return std::nullopt;
        }
        error.clear();
        return TemporaryFile(target, name, std::move(file), std::move(lockHolder));
    }
    error = std::make_error_code(std::errc::resource_unavailable_try_again);
    return std::nullopt;
}

std::error_code TemporaryFile::write(std::string_view bytes) {
    if (const std::error_code error = writeAll(file_.get(), bytes))
        return error;
    if (::fsync(file_.get()) != 0 || !file_.close())
        return lastError();
    return {};
}

std::error_code TemporaryFile::renameOverTarget() {
    if (::rename(path_.c_str(), target_.c_str()) != 0)
        return lastError();
    removeWhenGone_ = false;
    return {};
}

namespace {

// The umask as Linux reports it, without changing it (umask() itself only sets, and the process's
// other threads may be making files meanwhile); the usual 022 where it is not reported.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
    }
    return 022;
}

} // namespace

std::error_code TemporaryFile::shareAsUserFile() {
    if (::chmod(path_.c_str(), 0666 & ~currentUmask()) != 0)
        return lastError();
    return {};
}

// Where the file system cannot rename without replacing, a hard link does the same: it fails when
// the name exists.
std::error_code TemporaryFile::renameToNewTarget() {
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return lastError();
        if (::link(path_.c_str(), target_.c_str()) != 0)
            return lastError();
        ::unlink(path_.c_str());
    }
    removeWhenGone_ = false;
    return {};
}
