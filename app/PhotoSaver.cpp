/*
 * Captures the scene and hands it to the album, whose answer comes back through a callback to
 * finished(), which raises the alert. A save asked for during a replay is only counted, and
 * replayEnded() takes it later. Each save that raises the progress count must reach endSave()
 * once, or the progress view stays wanted.
 */
#include "PhotoSaver.h"

#include "Alerts.h"
#include "FailureText.h"
#include "Log.h"
#include "PaintingView.h"
#include "PhotoAlbum.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

PhotoSaver::PhotoSaver(Parts parts)
    : parts_(std::move(parts)), self_(std::make_shared<PhotoSaver*>(this)) {}

PhotoSaver::~PhotoSaver() = default;

void PhotoSaver::save() {
    if (parts_.board->isReplaying()) {
        ++capturesAfterReplay_;
        return;
    }
    // Captured before progressChanged() runs, so this save's own progress view is not in the
    // picture.
    const QImage capture = capture_ ? capture_() : parts_.window->grab().toImage();
    ++showingProgress_;
    parts_.progressChanged();
    if (!parts_.album) {
        endSave();
        parts_.alerts->show(tr("NOT SAVED"),
                            tr("Your doodle could not be saved to the Pictures folder. %1")
                                .arg(tr("There is no picture folder.")));
        return;
    }
    parts_.album->writeImageToSavedPhotosAlbum(
        capture, [self = std::weak_ptr<PhotoSaver*>(self_)](const QImage& image,
                                                            const Expected<QString>& stored) {
            if (const auto alive = self.lock())
                (*alive)->finished(image, stored);
        });
}

void PhotoSaver::replayEnded() {
    // Checks for a replay on each pass: save() would otherwise just raise the count again and the
    // loop would never end.
    for (; capturesAfterReplay_ > 0 && !parts_.board->isReplaying(); --capturesAfterReplay_)
        save();
}

void PhotoSaver::endSave() {
    parts_.showPanel();
    // With two saves under way the count goes from 2 to 1 and the view stays up until the second
    // ends.
    showingProgress_ = std::max(0, showingProgress_ - 1);
    parts_.progressChanged();
}

QString PhotoSaver::folderName(const QString& albumFolder) {
    const QString pictures = QDir::cleanPath(PhotoAlbum::picturesFolder());
    const QString album = QDir::cleanPath(albumFolder);
    // The slash keeps siblings apart: with pictures at /home/u/Bilder, /home/u/Bilder/Art gives
    // "Bilder" but /home/u/Bilder2 gives "Bilder2".
    if (album == pictures || album.startsWith(pictures + QLatin1Char('/')))
        return QFileInfo(pictures).fileName();
    return QFileInfo(album).fileName();
}

void PhotoSaver::finished(const QImage&, const Expected<QString>& stored) {
    if (stored.hasValue())
        logLine("OK");
    endSave();
    const QString name = folderName(parts_.album->folder());
    if (stored.hasValue()) {
        const QFileInfo file(stored.value());
        parts_.alerts->show(
            tr("DONE"),
            tr("Your doodle has been saved to your “%1” folder as “%2”, in %3.")
                .arg(name, file.fileName(), QDir::toNativeSeparators(file.absolutePath())),
            file.absolutePath());
        return;
    }
    // A failed save is never reported as saved.
    parts_.alerts->show(tr("NOT SAVED"),
                        tr("Your doodle could not be saved to your “%1” folder. %2")
                            .arg(name, FailureText::photoAlbum(*stored.error())),
                        parts_.album->folder());
}
