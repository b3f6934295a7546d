#pragma once

// The photo album: stores each picture as a PNG file of its own, named by date and time, in a
// folder (Pictures/Murvale by default). Encoding and writing run on worker threads; the completion
// comes back on the thread that made the album. Use it from that thread only.

#include "Expected.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

class QObject;
class QThreadPool;

class PhotoAlbum {
public:
    // Runs once per save, on the album's thread, with the stored picture's path, or why it is
    // not stored (about the album's folder): EmptyPicture, NotEncoded, NoFolderName, FolderNotMade,
    // NoFreeName, or the write's errno.
    using Completion = std::function<void(const QImage& image, const Expected<QString>& stored)>;
    // Gives the date and time a save is named after; the local time now if empty.
    using Clock = std::function<QDateTime()>;

    explicit PhotoAlbum(QString folder = defaultFolder(), Clock clock = {});
    // Waits until the saves in flight have finished with their files, so none is left half
    // written, and drops the completions that have not run yet. It may run inside a completion.
    ~PhotoAlbum();
    PhotoAlbum(const PhotoAlbum&) = delete;
    PhotoAlbum& operator=(const PhotoAlbum&) = delete;

    // The "Murvale" folder in the user's pictures folder.
    static QString defaultFolder();
    // The user's pictures folder, as the desktop names it (XDG_PICTURES_DIR: "~/Bilder" on a
    // German desktop), or ~/Pictures when the desktop names none.
    static QString picturesFolder();
    QString folder() const { return folder_; }

    // Returns at once. A picture goes under "Murvale YYYY-MM-DD HH.MM.SS.png", or with " 2",
    // " 3", ... before ".png" when that name is taken; an existing file is never replaced, and a
    // file appears under its name only when complete and flushed to disk. The completion runs
    // exactly once, later, also when the save fails (a null image fails without touching the disk).
    void writeImageToSavedPhotosAlbum(QImage image, Completion completion);

    // Saves whose completion has not run yet.
    std::size_t pendingCount() const { return pending_; }
    // Lets the saves finish and runs their completions, for at most the bound; true if none is
    // pending then. Not to be used while a completion may destroy the album.
    bool waitForPending(std::chrono::milliseconds bound = std::chrono::seconds(30));

private:
    void finishLater(QImage image, Completion completion, Expected<QString> stored);
    void finish(const QImage& image, const Completion& completion, const Expected<QString>& stored);

    QString folder_;
    Clock clock_;
    std::size_t pending_ = 0;
    // Receives the completions on the album's thread; what it still holds goes with it.
    std::unique_ptr<QObject> context_;
    // Last, so that it is destroyed first: its threads are joined before anything they use goes.
    std::unique_ptr<QThreadPool> workers_;
};
