#include "DrawingPair.h"

#include "TemporaryFile.h"
#include "WholeFile.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using Replacement = PairIntent::Replacement;

// Far more than two pairs of the longest names a directory allows.
constexpr std::size_t kMaxIntentBytes = 16384;

bool isPresent(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

bool isRegularFile(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isDirectory(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Where the lock file cannot be made for want of permission, nobody can write either.
bool isReadOnly(std::error_code error) {
    return error.value() == EACCES || error.value() == EPERM || error.value() == EROFS;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The renames a commit still needs, in order. Temporaries vanish only by their own renames, which
// run in order, so a present temporary after a missing one fits no moment of a commit: absent.
std::optional<std::vector<Replacement>> renamesLeft(const std::filesystem::path& directory,
                                                    const PairIntent& intent) {
    std::vector<Replacement> left;
    for (const Replacement& replacement : intent.replacements()) {
        if (isRegularFile(directory / replacement.temporary))
            left.push_back(replacement);
        else if (!left.empty())
            return std::nullopt;
    }
    return left;
}

} // namespace

DrawingPair::DrawingPair(std::filesystem::path directory, std::optional<PairLock> lock)
    : directory_(std::move(directory)), lock_(std::move(lock)) {}

std::optional<DrawingPair> DrawingPair::open(const std::filesystem::path& directory,
                                             std::span<const std::string_view> names, Access access,
                                             std::error_code& error) {
    std::optional<PairLock> lock = PairLock::acquire(directory, error);
    if (!lock && !(access == Access::Read && isReadOnly(error)))
        return std::nullopt;
    error.clear();
    DrawingPair pair(directory, std::move(lock));
    pair.recover(names);
    return pair;
}

std::filesystem::path DrawingPair::pathOf(std::string_view name) const {
    for (const Replacement& replacement : pending_)
        if (replacement.target == name)
            return directory_ / replacement.temporary;
    return directory_ / name;
}

void DrawingPair::recover(std::span<const std::string_view> names) {
    const std::filesystem::path record = directory_ / PairIntent::kFileName;
    if (!isPresent(record))
        return;
    const WholeFile::ReadResult read = WholeFile::read(record, kMaxIntentBytes);
    const std::optional<PairIntent> intent =
        read.status == WholeFile::ReadStatus::Read ? PairIntent::decode(read.bytes) : std::nullopt;
    const std::optional<std::vector<Replacement>> left =
        intent ? renamesLeft(directory_, *intent) : std::nullopt;
    if (!left) {
        if (lock_)
            drop(intent, names);
        return;
    }
    if (lock_)
        finish(*left);
    else
        pending_ = *left;
}

void DrawingPair::finish(const std::vector<PairIntent::Replacement>& renames) {
    for (std::size_t i = 0; i < renames.size(); ++i) {
        const Replacement& replacement = renames[i];
        if (::rename((directory_ / replacement.temporary).c_str(),
                     (directory_ / replacement.target).c_str()) != 0) {
            pendingError_ = lastError();
            pending_.assign(renames.begin() + static_cast<std::ptrdiff_t>(i), renames.end());
            return;
        }
    }
    // The record goes only once the renames are sure to survive a crash.
    const std::error_code unsynced = WholeFile::syncDirectory(directory_);
    if (!unsynced)
        ::unlink((directory_ / PairIntent::kFileName).c_str());
}

void DrawingPair::drop(const std::optional<PairIntent>& intent,
                       std::span<const std::string_view> names) {
    // Not flushed: a dropped record that comes back after a crash is dropped again.
    ::unlink((directory_ / PairIntent::kFileName).c_str());
    TemporaryFile::removeAbandoned(directory_ / PairIntent::kFileName);
    for (const std::string_view name : names)
        TemporaryFile::removeAbandoned(directory_ / name);
    if (intent)
        for (const Replacement& replacement : intent->replacements())
            TemporaryFile::removeAbandoned(directory_ / replacement.target);
}

std::error_code DrawingPair::replace(std::span<const File> files) const {
    if (!lock_)
        return std::make_error_code(std::errc::bad_file_descriptor);
    if (pendingError_)
        return pendingError_;
    if (files.size() == 1)
        return WholeFile::write(directory_ / files[0].name, files[0].bytes);
    if (files.size() == 2)
        return replaceTogether(files[0], files[1]);
    return std::make_error_code(std::errc::invalid_argument);
}

std::error_code DrawingPair::replaceTogether(const File& first, const File& second) const {
    // Found before the record is written: a rename over a directory would fail half-way.
    if (isDirectory(directory_ / first.name) || isDirectory(directory_ / second.name))
        return std::make_error_code(std::errc::is_a_directory);
    std::error_code error;
    std::optional<TemporaryFile> firstNew = TemporaryFile::create(directory_ / first.name, error);
    if (!firstNew || (error = firstNew->write(first.bytes)))
        return error;
    std::optional<TemporaryFile> secondNew = TemporaryFile::create(directory_ / second.name, error);
    if (!secondNew || (error = secondNew->write(second.bytes)))
        return error;

    const std::filesystem::path record = directory_ / PairIntent::kFileName;
    const PairIntent intent({{firstNew->path().filename().string(), std::string(first.name)},
                             {secondNew->path().filename().string(), std::string(second.name)}});
    if ((error = WholeFile::write(record, intent.encoded()))) {
        ::unlink(record.c_str());
        return error;
    }
    if ((error = firstNew->renameOverTarget())) {
        // Nothing is replaced yet: without its record the commit is undone.
        if (::unlink(record.c_str()) != 0) {
            firstNew->keep();
            secondNew->keep();
        }
        return error;
    }
    if ((error = secondNew->renameOverTarget())) {
        // The first file is new already: the next open finishes the commit from the record.
        secondNew->keep();
        return error;
    }
    if ((error = WholeFile::syncDirectory(directory_)))
        return error;
    // Not flushed: a record that comes back after a crash names no temporaries left, and goes.
    ::unlink(record.c_str());
    return {};
}
