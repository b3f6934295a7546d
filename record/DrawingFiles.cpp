/*
 * Saves a drawing as a stroke file and a colour file in the documents directory, loads the two
 * back, and keeps copies of drawings aside. Every operation looks the directory up anew and
 * accepts only a plain file name, so a bad name ends it before a file is touched. Saving encodes
 * the lists to XML first and then replaces the files in one commit. Loading fetches the raw bytes
 * through DrawingPair and decodes them afterwards. Keeping opens the pair, judges the stroke file,
 * and hands both names to DrawingKeeper.
 */
#include "DrawingFiles.h"

#include "DrawingKeeper.h"
#include "DrawingPair.h"
#include "Log.h"
#include "PlistCodec.h"
#include "PlistLimits.h"
#include "WholeFile.h"

#include <cerrno>
#include <span>
#include <string>
#include <utility>

namespace {

// The name is joined to the documents directory, so a separator or ".." could lead out of it. The
// explicit length 2 makes the NUL part of the search set; without it the literal would end at the
// slash.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// The limits are written out as text, so changing one in PlistLimits does not change its message.
// An empty result tells logRefusal to stay silent.
std::string_view reasonFor(PlistVerdict verdict) {
    switch (verdict) {
    case PlistVerdict::TooLarge:
        return "it is larger than 64 MiB";
    case PlistVerdict::TooDeep:
        return "its arrays and dictionaries nest deeper than 256 levels";
    case PlistVerdict::TooManyElements:
        return "it holds more than 1048576 elements";
    case PlistVerdict::TooCostly:
        return "reading it would take out-of-proportion memory or time";
    case PlistVerdict::Accepted:
    case PlistVerdict::Unparsable:
        break;
    }
    return {};
}

// Damaged files read as absent without a word; files refused for their size or cost are named.
void logRefusal(const std::filesystem::path& path, PlistVerdict verdict) {
    const std::string_view reason = reasonFor(verdict);
    if (!reason.empty())
        logLine("Drawing file " + path.string() + " is unreadable: " + std::string(reason));
}

// The bytes of a file as read, decoded; path names the file in the log.
std::optional<ApplicationData> decoded(WholeFile::ReadResult file,
                                       const std::filesystem::path& path) {
    if (file.status == WholeFile::ReadStatus::TooLarge)
        logRefusal(path, PlistVerdict::TooLarge);
    if (file.status == WholeFile::ReadStatus::NotRegularFile)
        logLine("Drawing file " + path.string() +
                " is not read: it is a link, folder, pipe or device, not a regular file");
    // The remaining statuses, like the two logged above, give no data, so a caller sees only that
    // there is none.
    if (file.status != WholeFile::ReadStatus::Read)
        return std::nullopt;
    PlistCodec::Decoded result = PlistCodec::fromBytes(std::move(file.bytes));
    logRefusal(path, result.verdict);
    return std::move(result.data);
}

WholeFile::ReadResult readCurrent(const DrawingPair& pair, std::string_view name) {
    return WholeFile::read(pair.pathOf(name), PlistLimits::kMaxFileBytes);
}

// A regular file that holds bytes but no drawing the board can read (damaged, foreign, or over
// the size limit) is still someone's drawing.
bool isUnreadableDrawing(const WholeFile::ReadResult& file) {
    // A file over the limit counts without being decoded.
    if (file.status == WholeFile::ReadStatus::TooLarge)
        return true;
    // An empty file holds nothing to preserve. The bytes are not moved from, because keep goes on
    // to decode the same result.
    return file.status == WholeFile::ReadStatus::Read && !file.bytes.empty() &&
           !PlistCodec::fromBytes(file.bytes).data;
}

// The files a save or keep of fileName touches: the stroke file, then the colour file.
std::vector<std::string_view> pairNames(std::string_view fileName) {
    // The colour file on its own is listed once, not as its own companion.
    if (fileName == DrawingFiles::kColorFileName)
        return {fileName};
    return {fileName, DrawingFiles::kColorFileName};
}

// The files whose stray temporaries a dropped commit removes: the pair being worked on and the
// board's own pair, whatever the intent record named.
std::vector<std::string_view> recoveryNames(std::string_view fileName) {
    std::vector<std::string_view> names{DrawingFiles::kDrawingFileName,
                                        DrawingFiles::kColorFileName};
    // Either of the board's own names gives two entries, any other name three. The entries are
    // views, so the caller's fileName must outlive the list.
    if (fileName != names[0] && fileName != names[1])
        names.push_back(fileName);
    return names;
}

// A documents directory that is not there is reported as missing, not as a failed write.
Failure openFailure(std::error_code error) {
    if (error.value() == ENOENT || error.value() == ENOTDIR)
        return Failure::noDocumentsDirectory(error.value());
    return Failure::fromErrorCode(error);
}

// Failure has no reason of its own for EINVAL or for EOVERFLOW below: both become Reason::Other,
// and only the error number tells them apart.
Failure invalidName() {
    return Failure::fromErrno(EINVAL);
}

// A list too long for one file that a read would accept.
Failure tooLongForOneFile() {
    return Failure::fromErrno(EOVERFLOW);
}

// Replaces the files under the pair's lock, after any pending commit is finished.
std::optional<Failure> commit(const std::filesystem::path& directory,
                              std::span<const DrawingPair::File> files) {
    // An empty result means success. There must be at least one file, since files.front() names
    // the one to recover.
    std::error_code error;
    const std::optional<DrawingPair> pair = DrawingPair::open(
        directory, recoveryNames(files.front().name), DrawingPair::Access::Write, error);
    if (!pair)
        return openFailure(error);
    if ((error = pair->replace(files)))
        return Failure::fromErrorCode(error);
    return std::nullopt;
}

} // namespace

DrawingFiles::DrawingFiles(DocumentsLookup documentsDirectory)
    : documentsDirectory_(std::move(documentsDirectory)) {}

// Replaces this one file and not its companion. False covers every failure alike: no directory, a
// bad name, a list that cannot be encoded, or a failed commit.
bool DrawingFiles::writeApplicationDataToFile(const PathList& paths,
                                              std::string_view fileName) const {
    const std::optional<std::filesystem::path> directory = documents();
    if (!directory || !isPlainFileName(fileName))
        return false;
    const std::optional<PlistCodec::Xml> xml = PlistCodec::toXml(paths);
    // The empty text only fills the entry when encoding failed; the test of xml below then keeps
    // commit from running.
    const DrawingPair::File files[] = {{fileName, xml ? xml->text() : std::string_view()}};
    return xml && !commit(*directory, files);
}

// The same steps as for strokes, with the pen numbers as the file's content.
bool DrawingFiles::writeApplicationDataToFile(const ColorList& colors,
                                              std::string_view fileName) const {
    const std::optional<std::filesystem::path> directory = documents();
    if (!directory || !isPlainFileName(fileName))
        return false;
    const std::optional<PlistCodec::Xml> xml = PlistCodec::toXml(colors);
    const DrawingPair::File files[] = {{fileName, xml ? xml->text() : std::string_view()}};
    return xml && !commit(*directory, files);
}

std::optional<ApplicationData>
DrawingFiles::applicationDataFromFile(std::string_view fileName) const {
    const std::optional<std::filesystem::path> directory = documents();
    if (!directory || !isPlainFileName(fileName))
        return std::nullopt;
    std::error_code error;
    // Recovery covers the board's pair as well, though only fileName is read.
    const std::vector<std::string_view> names = recoveryNames(fileName);
    const std::string_view files[] = {fileName};
    std::optional<std::vector<WholeFile::ReadResult>> read =
        DrawingPair::read(*directory, names, files, PlistLimits::kMaxFileBytes, error);
    if (!read)
        return std::nullopt;
    return decoded(std::move(read->front()), *directory / fileName);
}

SaveResult DrawingFiles::saveDrawingToFile(const StrokeRecord& record,
                                           std::string_view fileName) const {
    return save(record.newPathArray, record.newPathColorArray, fileName);
}

SaveResult DrawingFiles::saveDrawing(const DrawingSnapshot& snapshot,
                                     std::string_view fileName) const {
    return save(snapshot.newPathArray(), snapshot.newPathColorArray(), fileName);
}

// The strokes are cleared before anything can fail, so after an early return newPathArray is empty
// rather than showing the previous drawing.
void DrawingFiles::loadDrawingFromFile(StrokeRecord& record, std::string_view fileName) const {
    const std::optional<std::filesystem::path> directory = documents();
    record.newPathArray.reset();
    if (!directory || !isPlainFileName(fileName))
        return;
    // Both files as one version, so that no save comes between them; decoded after.
    std::error_code error;
    const std::vector<std::string_view> names = recoveryNames(fileName);
    const std::string_view files[] = {fileName, kColorFileName};
    std::optional<std::vector<WholeFile::ReadResult>> read =
        DrawingPair::read(*directory, names, files, PlistLimits::kMaxFileBytes, error);
    if (!read)
        return;
    // The results follow the order of files: strokes, then colours. The colours are decoded only
    // once the strokes prove readable; until then newPathColorArray keeps its value.
    WholeFile::ReadResult& colors = (*read)[1];
    const std::optional<ApplicationData> paths =
        decoded(std::move((*read)[0]), *directory / fileName);
    if (!paths)
        return;
    record.newPathArray = paths->toPathList();
    const std::optional<ApplicationData> pens =
        decoded(std::move(colors), *directory / kColorFileName);
    // An unreadable colour file does not cost the strokes: they stay loaded and the colours become
    // absent, which differs from an empty list.
    record.newPathColorArray = pens ? std::optional<ColorList>(pens->toColorList()) : std::nullopt;
}

KeepResult DrawingFiles::keepDrawing(std::string_view fileName) const {
    return keep(fileName, Keeping::AnyDrawing);
}

KeepResult DrawingFiles::keepUnreadableDrawing(std::string_view fileName) const {
    return keep(fileName, Keeping::OnlyUnreadable);
}

// Only the stroke file decides whether there is something to keep. An unreadable one is kept in
// either mode, a readable one only under AnyDrawing and if it has elements.
KeepResult DrawingFiles::keep(std::string_view fileName, Keeping keeping) const {
    const std::optional<std::filesystem::path> directory = documents();
    if (!directory)
        return KeepResult::failed(Failure::noDocumentsDirectory());
    if (!isPlainFileName(fileName))
        return KeepResult::failed(invalidName());
    std::error_code error;
    const std::optional<DrawingPair> pair =
        DrawingPair::open(*directory, recoveryNames(fileName), DrawingPair::Access::Write, error);
    if (!pair)
        return KeepResult::failed(openFailure(error));
    // A pending error is passed on before either file is judged or copied.
    if (pair->pendingError())
        return KeepResult::failed(Failure::fromErrorCode(pair->pendingError()));
    WholeFile::ReadResult file = readCurrent(*pair, fileName);
    const bool unreadable = isUnreadableDrawing(file);
    if (!unreadable) {
        const std::optional<ApplicationData> strokes =
            decoded(std::move(file), *directory / fileName);
        // Having nothing to keep is a success without a folder: for example a missing file, an
        // empty one, or a root array without elements.
        if (keeping == Keeping::OnlyUnreadable || !strokes || strokes->elements.empty())
            return KeepResult(Kept{});
    }
    // The colour file goes along with the strokes, although it was not examined.
    std::optional<std::filesystem::path> folder =
        DrawingKeeper::keep(*pair, pairNames(fileName), error);
    if (!folder)
        return KeepResult::failed(Failure::fromErrorCode(error));
    return KeepResult(Kept{std::move(*folder)});
}

// A missing lookup, one that names nothing and an empty path are all treated as no directory, and
// each such call logs the line.
std::optional<std::filesystem::path> DrawingFiles::documents() const {
    std::optional<std::filesystem::path> directory;
    if (documentsDirectory_)
        directory = documentsDirectory_();
    if (!directory || directory->empty()) {
        logLine("Documents directory not found!");
        return std::nullopt;
    }
    return directory;
}

SaveResult DrawingFiles::save(const std::optional<PathList>& paths,
                              const std::optional<ColorList>& colors,
                              std::string_view fileName) const {
    // Tested before the directory is looked up, so a record without strokes logs nothing and is
    // not a failure.
    if (!paths)
        return SaveResult(Saved::NothingToSave);
    const std::optional<std::filesystem::path> directory = documents();
    if (!directory)
        return SaveResult::failed(Failure::noDocumentsDirectory());
    if (!isPlainFileName(fileName))
        return SaveResult::failed(invalidName());
    // Both lists are encoded before any file is opened, so one that is too long leaves the stored
    // pair as it was.
    const std::optional<PlistCodec::Xml> strokes = PlistCodec::toXml(*paths);
    const std::optional<PlistCodec::Xml> pens =
        colors ? PlistCodec::toXml(*colors) : std::optional<PlistCodec::Xml>();
    // Absent colours are allowed; only colours that were given and could not be encoded fail the
    // save.
    if (!strokes || (colors && !pens))
        return SaveResult::failed(tooLongForOneFile());
    std::vector<DrawingPair::File> files;
    // Saved under the colour file's own name, the strokes are overwritten by the colours.
    if (!(pens && fileName == kColorFileName))
        files.push_back({fileName, strokes->text()});
    // Strokes with pens give two entries in one commit. Without pens only the strokes are handed
    // over, so the list is never empty.
    if (pens)
        files.push_back({kColorFileName, pens->text()});
    if (const std::optional<Failure> error = commit(*directory, files))
        return SaveResult::failed(*error);
    return SaveResult(Saved::Both);
}
