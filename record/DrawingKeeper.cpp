#include "DrawingKeeper.h"

#include "FileDescriptor.h"
#include "Log.h"
#include "WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view kTemporaryPrefix = ".keeping-";
constexpr std::size_t kUniqueLength = 6;
// Past this many drawings changed in one second, a keep gives up rather than search on.
constexpr int kMostSuffixes = 10000;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool isPresent(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

bool isDirectory(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A folder being filled, removed with what it holds unless it was renamed into place.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent) {
        std::string pattern = (parent / kTemporaryPrefix).string().append(kUniqueLength, 'X');
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }

    bool isValid() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    void release() { path_.clear(); }

private:
    std::filesystem::path path_;
};

std::error_code ensureFolder(const std::filesystem::path& folder, bool& made) {
    made = ::mkdir(folder.c_str(), 0777) == 0;
    if (made || (errno == EEXIST && isDirectory(folder)))
        return {};
    return errno == EEXIST ? std::make_error_code(std::errc::not_a_directory) : lastError();
}

// Only a keeper holding the pair's lock fills a temporary folder, so those found by one that
// holds it were left by keepers that died.
void removeDeadKeeps(const std::filesystem::path& drawings) {
    std::error_code error;
    std::filesystem::directory_iterator entry(drawings, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (DrawingKeeper::isTemporaryFolderName(entry->path().filename().string()) &&
            isDirectory(entry->path()))
            std::filesystem::remove_all(entry->path(), ignored);
    }
}

std::error_code copyBytes(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return lastError();
        if (got == 0)
            return {};
        for (ssize_t done = 0; done < got;) {
            const ssize_t written =
                ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
            done += written;
        }
    }
}

std::error_code copyFile(int from, const std::filesystem::path& destination) {
    FileDescriptor to(
        ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!to.isValid())
        return lastError();
    if (const std::error_code error = copyBytes(from, to.get()))
        return error;
    if (::fsync(to.get()) != 0 || !to.close())
        return lastError();
    return {};
}

// One of the pair's files, opened to be kept: never through a link, never waiting on a pipe, and
// only a regular file (not_supported otherwise).
FileDescriptor openSource(const std::filesystem::path& source, struct stat& status,
                          std::error_code& error) {
    FileDescriptor fd(
        ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (!fd.isValid() && errno != ELOOP) {
        error = lastError();
        return fd;
    }
    if (!fd.isValid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = std::make_error_code(std::errc::not_supported);
        return FileDescriptor();
    }
    error.clear();
    return fd;
}

// A hard link costs no space and stays the old drawing: saves replace the files by rename, never
// in place. The link is made to the file that was opened and checked, through its descriptor.
std::error_code placeFile(int source, const std::filesystem::path& destination) {
    const std::string opened = "/proc/self/fd/" + std::to_string(source);
    if (::linkat(AT_FDCWD, opened.c_str(), AT_FDCWD, destination.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return ::fsync(source) == 0 ? std::error_code() : lastError();
    return copyFile(source, destination);
}

// Renames without replacing: where the file system cannot refuse a taken name itself, the name
// is looked at first, which is safe from other keepers as they hold the pair's lock.
std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL)
        return lastError();
    if (isPresent(to))
        return std::make_error_code(std::errc::file_exists);
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

std::optional<std::filesystem::path> renameIntoPlace(const std::filesystem::path& folder,
                                                     const std::filesystem::path& drawings,
                                                     const std::string& name,
                                                     std::error_code& error) {
    for (int suffix = 1; suffix <= kMostSuffixes; ++suffix) {
        const std::filesystem::path place =
            drawings / (suffix == 1 ? name : name + " " + std::to_string(suffix));
        error = renameWithoutReplacing(folder, place);
        if (!error)
            return place;
        if (error != std::errc::file_exists && error != std::errc::directory_not_empty)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> fill(const TemporaryFolder& folder, const DrawingPair& pair,
                                          std::span<const std::string_view> names,
                                          std::error_code& error) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::filesystem::path source = pair.pathOf(names[i]);
        // The colour file may be missing; the stroke file was found to hold strokes.
        if (i > 0 && !isPresent(source))
            continue;
        struct stat status {};
        const FileDescriptor file = openSource(source, status, error);
        if (i > 0 && error == std::errc::not_supported) {
            logLine("The colour file " + source.string() +
                    " is not kept: it is a link, folder, pipe or device, not a regular file");
            continue;
        }
        if (error || (error = placeFile(file.get(), folder.path() / names[i])))
            return std::nullopt;
    }
    if ((error = WholeFile::syncDirectory(folder.path())))
        return std::nullopt;
    return folder.path();
}

} // namespace

std::optional<std::filesystem::path> DrawingKeeper::keep(const DrawingPair& pair,
                                                         std::span<const std::string_view> names,
                                                         std::error_code& error) {
    struct stat stroke {};
    if (names.empty()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    if (!openSource(pair.pathOf(names[0]), stroke, error).isValid())
        return std::nullopt;
    const std::filesystem::path drawings = pair.directory() / kFolderName;
    bool made = false;
    if ((error = ensureFolder(drawings, made)))
        return std::nullopt;
    removeDeadKeeps(drawings);
    TemporaryFolder folder(drawings);
    if (!folder.isValid()) {
        error = lastError();
        return std::nullopt;
    }
    if (!fill(folder, pair, names, error))
        return std::nullopt;
    std::optional<std::filesystem::path> place =
        renameIntoPlace(folder.path(), drawings, folderName(stroke.st_mtim.tv_sec), error);
    if (!place)
        return std::nullopt;
    folder.release();
    // The new name, and drawings/ itself when it is new, must survive a crash.
    if ((error = WholeFile::syncDirectory(drawings)) ||
        (made && (error = WholeFile::syncDirectory(pair.directory()))))
        return std::nullopt;
    return place;
}

std::string DrawingKeeper::folderName(std::time_t time) {
    std::tm local{};
    char text[64] = {};
    if (!::localtime_r(&time, &local) ||
        std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local) == 0)
        return "0000-00-00 00.00.00";
    return text;
}

bool DrawingKeeper::isTemporaryFolderName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kUniqueLength &&
           name.starts_with(kTemporaryPrefix);
}
