#include "PhotoSaver.h"

#include "Alerts.h"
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
    const QImage capture = capture_ ? capture_() : parts_.window->grab().toImage();
    ++showingProgress_;
    parts_.progressChanged();
    if (!parts_.album) {
        finished(capture, tr("There is no picture folder."), QString());
        return;
    }
    parts_.album->writeImageToSavedPhotosAlbum(
        capture, [self = std::weak_ptr<PhotoSaver*>(self_)](const QImage& image,
                                                            const std::optional<QString>& error,
                                                            const QString& file) {
            if (const auto alive = self.lock())
                (*alive)->finished(image, error, file);
        });
}

void PhotoSaver::replayEnded() {
    for (; capturesAfterReplay_ > 0 && !parts_.board->isReplaying(); --capturesAfterReplay_)
        save();
}

void PhotoSaver::finished(const QImage&, const std::optional<QString>& error,
                          const QString& storedFile) {
    if (!error)
        logLine("OK");
    parts_.showPanel();
    showingProgress_ = std::max(0, showingProgress_ - 1);
    parts_.progressChanged();
    const QFileInfo stored(storedFile);
    const QString albumFolder = parts_.album ? parts_.album->folder() : QString();
    const QString folder = storedFile.isEmpty() ? albumFolder : stored.absolutePath();
    if (!error) {
        parts_.alerts->show(
            tr("Done"),
            tr("Your doodle has been saved to the Pictures folder as \"%1\", in %2.")
                .arg(stored.fileName(), QDir::toNativeSeparators(folder)),
            folder);
        return;
    }
    // A failed save is never reported as saved.
    parts_.alerts->show(tr("Not saved"),
                        tr("Your doodle could not be saved to the Pictures folder. %1").arg(*error),
                        folder);
}
