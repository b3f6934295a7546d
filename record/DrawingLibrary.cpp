#include "DrawingLibrary.h"

#include "DrawingFiles.h"
#include "DrawingKeeper.h"
#include "DrawingPair.h"
#include "Log.h"
#include "PlistCodec.h"
#include "PlistLimits.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view kStrokeFile = DrawingFiles::kDrawingFileName;
constexpr std::string_view kColorFile = DrawingFiles::kColorFileName;
constexpr std::string_view kPairNames[] = {kStrokeFile, kColorFile};

std::optional<Failure> failureOf(std::error_code error) {
    if (!error)
        return std::nullopt;
    return Failure::fromErrorCode(error);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool hasStatus(const std::filesystem::path& path, mode_t type, struct stat& status) {
    return ::lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

bool isPresent(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

// What a stroke file holds, read but not kept.
enum class Held { Nothing, EmptyDrawing, Drawing };

// A file that cannot be read or decoded is still someone's drawing, so it counts as one; a link,
// folder, pipe or device in its place is none, and is never followed or waited on.
Held heldBy(const std::filesystem::path& strokeFile) {
    if (!isPresent(strokeFile))
        return Held::Nothing;
    WholeFile::ReadResult file = WholeFile::read(strokeFile, PlistLimits::kMaxFileBytes);
    if (file.status == WholeFile::ReadStatus::NotRegularFile) {
        logLine("Drawing file " + strokeFile.string() +
                " is not kept: it is a link, folder, pipe or device, not a regular file");
        return Held::Nothing;
    }
    if (file.status != WholeFile::ReadStatus::Read)
        return Held::Drawing;
    const PlistCodec::Decoded decoded = PlistCodec::fromBytes(std::move(file.bytes));
    return decoded.data && decoded.data->elements.empty() ? Held::EmptyDrawing : Held::Drawing;
}

// The documents directory's pair, locked for writing, with no commit left pending.
std::optional<DrawingPair> lockPair(const std::filesystem::path& documents,
                                    std::error_code& error) {
    std::optional<DrawingPair> pair =
        DrawingPair::open(documents, kPairNames, DrawingPair::Access::Write, error);
    if (pair && pair->pendingError()) {
        error = pair->pendingError();
        return std::nullopt;
    }
    return pair;
}

// Puts the current drawing into a new folder of drawings/ unless there is none or it is empty;
// kept names that folder.
std::error_code keepCurrent(const DrawingPair& pair, std::optional<std::filesystem::path>& kept) {
    if (heldBy(pair.pathOf(kStrokeFile)) != Held::Drawing)
        return {};
    std::error_code error;
    kept = DrawingKeeper::keep(pair, kPairNames, error);
    return error;
}

// Takes back a copy that was kept for a change that then failed, so it is not in two places.
void takeBack(const std::filesystem::path& kept) {
    std::error_code ignored;
    std::filesystem::remove_all(kept, ignored);
    (void)WholeFile::syncDirectory(kept.parent_path());
}

// Only called once the pair's drawing is kept (or was empty), so nothing is lost.
std::error_code removePair(const std::filesystem::path& documents) {
    for (const std::string_view name : kPairNames)
        if (::unlink((documents / name).c_str()) != 0 && errno != ENOENT)
            return lastError();
    return WholeFile::syncDirectory(documents);
}

// The opened drawing keeps its last change, so it sorts and is named as before when kept again.
void keepChangeTime(const std::filesystem::path& file, const struct stat& source) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    (void)::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

bool isKeptFolderName(const std::string& name) {
    return !name.empty() && name.front() != '.';
}

// A kept folder is a real folder holding a regular stroke file, whose status this gives.
bool strokeFileOf(const std::filesystem::path& folder, struct stat& stroke) {
    struct stat status {};
    return hasStatus(folder, S_IFDIR, status) && hasStatus(folder / kStrokeFile, S_IFREG, stroke);
}

struct DirectoryClose {
    void operator()(DIR* directory) const { ::closedir(directory); }
};
using Directory = std::unique_ptr<DIR, DirectoryClose>;

// A folder opened for reading its entries, never through a link; empty when it cannot be.
Directory openedFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    Directory directory(::fdopendir(descriptor));
    if (!directory)
        ::close(descriptor);
    return directory;
}

// Whether a folder's entry is a real folder: from the type the listing gives, which spares a
// status call per kept drawing, or from its status where the file system gives no type.
bool isFolderEntry(int folder, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat status {};
    return ::fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode);
}

std::filesystem::file_time_type timeOf(const struct stat& status) {
    const auto since = std::chrono::seconds(status.st_mtim.tv_sec) +
                       std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return std::chrono::file_clock::from_sys(
        std::chrono::sys_time<std::chrono::nanoseconds>(since));
}

std::string emptyColorList() {
    const std::optional<PlistCodec::Xml> xml = PlistCodec::toXml(ColorList{});
    return xml ? std::string(xml->text()) : std::string();
}

// The bytes of a kept pair's stroke file, when they read as a drawing.
std::optional<std::string> readableStrokes(const std::filesystem::path& folder) {
    WholeFile::ReadResult file = WholeFile::read(folder / kStrokeFile, PlistLimits::kMaxFileBytes);
    if (file.status != WholeFile::ReadStatus::Read || !PlistCodec::fromBytes(file.bytes).data)
        return std::nullopt;
    return std::move(file.bytes);
}

// A kept pair without a readable colour file opens with no pens, never with the current ones.
std::string colorsOf(const std::filesystem::path& folder) {
    WholeFile::ReadResult file = WholeFile::read(folder / kColorFile, PlistLimits::kMaxFileBytes);
    if (file.status == WholeFile::ReadStatus::Read && PlistCodec::fromBytes(file.bytes).data)
        return std::move(file.bytes);
    return emptyColorList();
}

} // namespace

DrawingLibrary::DrawingLibrary(DocumentsLookup documents, Trash trash)
    : documents_(std::move(documents)), trash_(std::move(trash)) {}

std::optional<std::filesystem::path> DrawingLibrary::currentFolder() const {
    std::optional<std::filesystem::path> folder = documents_ ? documents_() : std::nullopt;
    if (folder && folder->empty())
        return std::nullopt;
    return folder;
}

bool DrawingLibrary::isKeptFolder(const std::filesystem::path& folder) const {
    const std::optional<std::filesystem::path> documents = currentFolder();
    struct stat stroke {};
    return documents && !keptFolderProblem() &&
           folder.parent_path() == *documents / DrawingKeeper::kFolderName &&
           isKeptFolderName(folder.filename().string()) && strokeFileOf(folder, stroke);
}

std::error_code DrawingLibrary::keptFolderProblem() const {
    const std::optional<std::filesystem::path> documents = currentFolder();
    struct stat status {};
    if (!documents || ::lstat((*documents / DrawingKeeper::kFolderName).c_str(), &status) != 0 ||
        S_ISDIR(status.st_mode))
        return {};
    return std::make_error_code(S_ISLNK(status.st_mode) ? std::errc::too_many_symbolic_link_levels
                                                        : std::errc::not_a_directory);
}

std::vector<DrawingLibrary::Entry> DrawingLibrary::keptDrawings() const {
    std::vector<Entry> entries;
    const std::optional<std::filesystem::path> documents = currentFolder();
    if (!documents || keptFolderProblem())
        return entries;
    const std::filesystem::path keptFolder = *documents / DrawingKeeper::kFolderName;
    const Directory directory = openedFolder(keptFolder);
    if (!directory)
        return entries;
    const int folder = ::dirfd(directory.get());
    std::string strokePath;
    while (const dirent* entry = ::readdir(directory.get())) {
        std::string name = entry->d_name;
        if (!isKeptFolderName(name) || !isFolderEntry(folder, *entry))
            continue;
        strokePath.assign(name).append("/").append(kStrokeFile);
        struct stat stroke {};
        if (::fstatat(folder, strokePath.c_str(), &stroke, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(stroke.st_mode))
            continue;
        entries.push_back({keptFolder / name, std::move(name), timeOf(stroke)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.written != b.written ? a.written > b.written : a.name > b.name;
    });
    return entries;
}

std::error_code DrawingLibrary::openFolder(const std::filesystem::path& folder) const {
    const std::optional<std::filesystem::path> documents = currentFolder();
    if (!documents)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (!isKeptFolder(folder))
        return std::make_error_code(std::errc::invalid_argument);
    std::error_code error;
    const std::optional<DrawingPair> pair = lockPair(*documents, error);
    if (!pair)
        return error;
    const std::optional<std::string> strokes = readableStrokes(folder);
    struct stat strokeStatus {};
    if (!strokes || !hasStatus(folder / kStrokeFile, S_IFREG, strokeStatus))
        return std::make_error_code(std::errc::illegal_byte_sequence);
    const std::string colors = colorsOf(folder);
    std::optional<std::filesystem::path> kept;
    if ((error = keepCurrent(*pair, kept)))
        return error;
    const DrawingPair::File files[] = {{kStrokeFile, *strokes}, {kColorFile, colors}};
    if ((error = pair->replace(files))) {
        if (kept)
            takeBack(*kept);
        return error;
    }
    keepChangeTime(*documents / kStrokeFile, strokeStatus);
    // The drawing is the current pair now; its folder goes, so it is in one place only.
    std::error_code removeError;
    std::filesystem::remove_all(folder, removeError);
    if (removeError)
        logLine("Opened drawing " + folder.string() +
                " stays in its folder too: " + removeError.message());
    (void)WholeFile::syncDirectory(folder.parent_path());
    return {};
}

std::error_code DrawingLibrary::removeCurrent() const {
    const std::optional<std::filesystem::path> documents = currentFolder();
    if (!documents)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    std::error_code error;
    const std::optional<DrawingPair> pair = lockPair(*documents, error);
    if (!pair)
        return error;
    std::optional<std::filesystem::path> kept;
    if ((error = keepCurrent(*pair, kept)))
        return error;
    return removePair(*documents);
}

std::error_code DrawingLibrary::trashFolder(const std::filesystem::path& folder) const {
    const std::optional<std::filesystem::path> documents = currentFolder();
    if (!documents)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (!isKeptFolder(folder) || !trash_)
        return std::make_error_code(std::errc::invalid_argument);
    std::error_code error;
    const std::optional<DrawingPair> pair = lockPair(*documents, error);
    if (!pair)
        return error;
    return trash(folder);
}

std::error_code DrawingLibrary::trashCurrent() const {
    const std::optional<std::filesystem::path> documents = currentFolder();
    if (!documents)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (!trash_)
        return std::make_error_code(std::errc::invalid_argument);
    std::error_code error;
    const std::optional<DrawingPair> pair = lockPair(*documents, error);
    if (!pair)
        return error;
    std::optional<std::filesystem::path> kept;
    if ((error = keepCurrent(*pair, kept)))
        return error;
    if (kept && (error = trash(*kept))) {
        takeBack(*kept);
        return error;
    }
    return removePair(*documents);
}

std::error_code DrawingLibrary::trash(const std::filesystem::path& item) const {
    const std::optional<Failure> failure = trash_(item);
    return failure ? std::error_code(failure->error(), std::generic_category()) : std::error_code();
}

std::optional<Failure> DrawingLibrary::open(const std::filesystem::path& folder) const {
    return failureOf(openFolder(folder));
}

std::optional<Failure> DrawingLibrary::startNew() const {
    return failureOf(removeCurrent());
}

std::optional<Failure> DrawingLibrary::moveToTrash(const std::filesystem::path& folder) const {
    return failureOf(trashFolder(folder));
}

std::optional<Failure> DrawingLibrary::moveCurrentToTrash() const {
    return failureOf(trashCurrent());
}
