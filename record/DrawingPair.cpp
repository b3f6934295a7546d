#include "DrawingPair.h"

#include "Log.h"
#include "TemporaryFile.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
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

bool isDirectory(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Which file a name led to when looked at, or none; a reader compares two looks to find a commit
// that came between. The reader holds each file it looked at open, so its inode number cannot
// pass to a new file meanwhile.
struct Look {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const Look&, const Look&) = default;
};

Look lookAt(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino};
}

Look lookAt(const FileDescriptor& fd) {
    struct stat status {};
    if (!fd.isValid() || ::fstat(fd.get(), &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino};
}

// A commit takes milliseconds; a writer committing without pause could otherwise keep a reader
// reading again for ever, so past these the reader waits for the lock instead.
constexpr int kReadAttempts = 16;
constexpr auto kReadPause = std::chrono::milliseconds(2);

bool isDrawingName(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A temporary a commit made: a regular file of the directory with no other name.
bool isOwnTemporary(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

} // namespace

// The renames a commit still needs, in order; absent (with a log line) when the record is not
// one of this pair's commits. Temporaries vanish only by their own renames, which run in order,
// so a present temporary after a missing one fits no moment of a commit.
std::optional<std::vector<Replacement>>
DrawingPair::usableRenames(std::span<const std::string_view> names) const {
    const std::filesystem::path record = directory_ / PairIntent::kFileName;
    const WholeFile::ReadResult read = WholeFile::read(record, kMaxIntentBytes);
    const std::optional<PairIntent> intent =
        read.status == WholeFile::ReadStatus::Read ? PairIntent::decode(read.bytes) : std::nullopt;
    const auto refuse = [&](std::string_view reason) {
        if (lock_)
            logLine("The drawing's intent record " + record.string() +
                    " is dropped: " + std::string(reason));
        return std::nullopt;
    };
    if (!intent)
        return refuse("it is damaged or not a regular file");
    std::vector<Replacement> left;
    for (const Replacement& replacement : intent->replacements()) {
        struct stat status {};
        if (!isDrawingName(replacement.target, names))
            return refuse("it names " + replacement.target + ", which is not a drawing file");
        const bool present = ::lstat((directory_ / replacement.temporary).c_str(), &status) == 0;
        if (present && !isOwnTemporary(status))
            return refuse(replacement.temporary + " is not a temporary file of the drawing");
        if (present)
            left.push_back(replacement);
        else if (!left.empty())
            return refuse("its temporaries are not all there");
    }
    return left;
}

DrawingPair::DrawingPair(std::filesystem::path directory, std::optional<PairLock> lock)
    : directory_(std::move(directory)), lock_(std::move(lock)) {}

std::optional<DrawingPair> DrawingPair::open(const std::filesystem::path& directory,
                                             std::span<const std::string_view> names, Access access,
                                             std::error_code& error) {
    struct stat status {};
    // The directory itself is the caller's choice, and may be reached through a link.
    if (access == Access::Read &&
        (::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))) {
        error = isPresent(directory) ? std::make_error_code(std::errc::not_a_directory)
                                     : std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    std::optional<PairLock> lock =
        access == Access::Write ? PairLock::acquire(directory, error) : std::nullopt;
    if (access == Access::Write && !lock)
        return std::nullopt;
    error.clear();
    DrawingPair pair(directory, std::move(lock));
    pair.recover(names);
    return pair;
}

std::optional<std::vector<WholeFile::ReadResult>>
DrawingPair::read(const std::filesystem::path& directory, std::span<const std::string_view> names,
                  std::span<const std::string_view> files, std::size_t maxBytes,
                  std::error_code& error) {
    std::vector<WholeFile::ReadResult> results;
    const std::filesystem::path record = directory / PairIntent::kFileName;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(kReadPause);
        const FileDescriptor recordHeld(
            ::open(record.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        const Look recordBefore = lookAt(recordHeld);
        const std::optional<DrawingPair> pair = open(directory, names, Access::Read, error);
        if (!pair)
            return std::nullopt;
        std::vector<FileDescriptor> held(files.size());
        results.clear();
        for (std::size_t i = 0; i < files.size(); ++i)
            results.push_back(
                WholeFile::readAt(AT_FDCWD, pair->pathOf(files[i]).string(), maxBytes, held[i]));
        // Files are replaced by rename only, so names that still lead to the files read (and a
        // record that is still the one read) mean one version was read. A temporary of the
        // record that is gone was renamed meanwhile.
        bool unchanged =
            lookAt(record) == recordBefore && (recordBefore.present || !pair->hasPending());
        for (std::size_t i = 0; i < files.size() && unchanged; ++i)
            unchanged = lookAt(pair->pathOf(files[i])) == lookAt(held[i]) &&
                        (held[i].isValid() || pair->pathOf(files[i]) == directory / files[i]);
        if (unchanged)
            return results;
    }
    // Commits kept coming between: the folder is being written meanwhile, so the lock (and its
    // passing lock file) changes nothing that the writer does not change anyway.
    std::error_code lockError;
    const std::optional<PairLock> lock = PairLock::acquire(directory, lockError);
    const std::optional<DrawingPair> pair = open(directory, names, Access::Read, error);
    if (!pair)
        return std::nullopt;
    results.clear();
    for (const std::string_view file : files)
        results.push_back(WholeFile::read(pair->pathOf(file), maxBytes));
    return results;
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
    const std::optional<std::vector<Replacement>> left = usableRenames(names);
    if (!left) {
        if (lock_)
            drop(names);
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

void DrawingPair::drop(std::span<const std::string_view> names) {
    // Not flushed: a dropped record that comes back after a crash is dropped again.
    ::unlink((directory_ / PairIntent::kFileName).c_str());
    TemporaryFile::removeAbandoned(directory_ / PairIntent::kFileName);
    for (const std::string_view name : names)
        TemporaryFile::removeAbandoned(directory_ / name);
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
