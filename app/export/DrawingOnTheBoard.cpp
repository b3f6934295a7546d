/*
 * Picks the drawing to export from the board's snapshot or, when that has no stroke list, from the
 * stroke file, and turns each failure into a sentence. take() works afresh on each call, while
 * availability() keeps its last answer about the files together with a stamp of the stroke file.
 */
#include "DrawingOnTheBoard.h"

#include "DrawingFiles.h"

#include <QFile>
#include <sys/stat.h>
#include <utility>

namespace {

QString nameOf(const std::filesystem::path& path) {
    return QFile::decodeName(path.string().c_str());
}

} // namespace

DrawingOnTheBoard::DrawingOnTheBoard(BoardSource board, FolderSource folder)
    : board_(std::move(board)), folder_(std::move(folder)) {}

DrawingOnTheBoard::Found DrawingOnTheBoard::take() const {
    const DrawingSnapshot board = board_ ? board_() : DrawingSnapshot();
    // No list and an empty list differ: only a missing one leads to the files, while an empty one
    // is reported as an empty board.
    return board.newPathArray() ? boardDrawing(board) : filesDrawing();
}

DrawingOnTheBoard::Found DrawingOnTheBoard::availability() {
    const DrawingSnapshot board = board_ ? board_() : DrawingSnapshot();
    if (board.newPathArray())
        return boardDrawing(board);
    // Only a changed stroke file is read again: a start or a clear must not parse a large
    // drawing each time the menu opens.
    const FileStamp stamp = stampOf(folder_ ? folder_() : std::nullopt);
    // The stamp was taken before the read, so a save that lands between the two leaves an older
    // stamp behind and the next call reads again. The first call has no stamp and so reads too.
    if (!checkedStamp_ || !(*checkedStamp_ == stamp)) {
        checked_ = filesDrawing();
        checkedStamp_ = stamp;
    }
    return checked_;
}

DrawingOnTheBoard::Found DrawingOnTheBoard::boardDrawing(const DrawingSnapshot& board) {
    if (board.newPathArray()->empty())
        return {std::nullopt, tr("There is no drawing to export: the board is empty.")};
    return {board, QString()};
}

DrawingOnTheBoard::Found DrawingOnTheBoard::filesDrawing() const {
    const std::optional<std::filesystem::path> folder = folder_ ? folder_() : std::nullopt;
    if (!folder)
        return {std::nullopt, tr("There is no drawing to export: the documents folder cannot be "
                                 "found.")};
    return fromFiles(*folder);
}

DrawingOnTheBoard::Found DrawingOnTheBoard::fromFiles(const std::filesystem::path& folder) {
    StrokeRecord record;
    DrawingFiles([folder] {
        return std::optional<std::filesystem::path>(folder);
    }).loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);
    const std::filesystem::path file = folder / DrawingFiles::kDrawingFileName;
    // A list still missing after the load means the file could not be used; an empty one means it
    // was read and holds no strokes.
    if (!record.newPathArray)
        return {std::nullopt, whyUnreadable(file)};
    if (record.newPathArray->empty())
        return {std::nullopt,
                tr("There is no drawing to export: %1 holds no strokes.").arg(nameOf(file))};
    return {DrawingSnapshot(record), QString()};
}

QString DrawingOnTheBoard::whyUnreadable(const std::filesystem::path& file) {
    std::error_code failure;
    // Looks at the entry itself, so a link is reported as a link and not as its target.
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, failure);
    if (!std::filesystem::exists(status))
        return tr("There is no drawing at %1.").arg(nameOf(file));
    if (!std::filesystem::is_regular_file(status))
        return tr("%1 is a link, folder, pipe or device, not a drawing file; Murvale does not "
                  "follow or open it.")
            .arg(nameOf(file));
    return tr("The drawing %1 is damaged and cannot be read.").arg(nameOf(file));
}

// A missing folder or file gives the default stamp, which equals itself, so a lasting absence is
// not looked into again. The time is in nanoseconds: 5 s and 20 ns give 5000000020.
DrawingOnTheBoard::FileStamp
DrawingOnTheBoard::stampOf(const std::optional<std::filesystem::path>& folder) {
    struct stat status {};
    if (!folder || ::lstat((*folder / DrawingFiles::kDrawingFileName).c_str(), &status) != 0)
        return {};
    return {true, status.st_ino, status.st_size,
            static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
}
