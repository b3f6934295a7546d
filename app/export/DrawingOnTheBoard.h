#pragma once

// The drawing the gallery shows as the one "On the board", which the exports take: the board's
// record when it holds a stroke list (after a stroke, an undo or a replay), else the drawing the
// files hold (after a start, a clear or a new drawing, the board is blank but the files hold the
// user's drawing). A drawing without strokes is no drawing: there is nothing to export then,
// and the reason is told in a sentence.

#include "DrawingSnapshot.h"

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>

class DrawingOnTheBoard {
    Q_DECLARE_TR_FUNCTIONS(DrawingOnTheBoard)

public:
    using BoardSource = std::function<DrawingSnapshot()>;
    using FolderSource = std::function<std::optional<std::filesystem::path>()>;

    // The drawing with at least one stroke, or the sentence saying why there is none.
    struct Found {
        std::optional<DrawingSnapshot> drawing;
        QString whyNone;
    };

    DrawingOnTheBoard(BoardSource board, FolderSource folder);

    // Reads the files when the board's record holds no stroke list.
    Found take() const;
    // Whether take() would find a drawing, without reading the files again while they stay as
    // they were.
    Found availability();

    // The drawing the files in folder hold.
    static Found fromFiles(const std::filesystem::path& folder);

private:
    // What identifies a version of the stroke file: a save replaces it by another file.
    struct FileStamp {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0;
        bool operator==(const FileStamp&) const = default;
    };

    static Found boardDrawing(const DrawingSnapshot& board);
    Found filesDrawing() const;
    static QString whyUnreadable(const std::filesystem::path& file);
    static FileStamp stampOf(const std::optional<std::filesystem::path>& folder);

    BoardSource board_;
    FolderSource folder_;
    std::optional<FileStamp> checkedStamp_;
    Found checked_;
};
