#pragma once

// Saves the scene as displayed to the photo album: waits for a running replay's end so that the
// picture shows the finished drawing, keeps the progress view up while a save runs, brings the
// panel back, and says in an alert where the picture went or why it did not.

#include "Expected.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class Alerts;
class PaintingView;
class PhotoAlbum;
class QWidget;

class PhotoSaver {
    // The alerts' words are the controller's, as they always were.
    Q_DECLARE_TR_FUNCTIONS(MurvaleAppDelegate)

public:
    struct Parts {
        PaintingView* board = nullptr;
        // Grabbed when no capture is set.
        QWidget* window = nullptr;
        // None: every save fails, saying so.
        PhotoAlbum* album = nullptr;
        Alerts* alerts = nullptr;
        // Called when showsProgress() may have changed.
        std::function<void()> progressChanged;
        std::function<void()> showPanel;
    };

    explicit PhotoSaver(Parts parts);
    ~PhotoSaver();
    PhotoSaver(const PhotoSaver&) = delete;
    PhotoSaver& operator=(const PhotoSaver&) = delete;

    // What a save captures: the scene as displayed; a grab of the window until set.
    void setCapture(std::function<QImage()> capture) { capture_ = std::move(capture); }
    // Captures now, or once the running replay has ended.
    void save();
    // The replay has ended: the captures that waited for it are taken.
    void replayEnded();
    // The album's answer for one save: the stored file, named in the alert, or why not.
    void finished(const QImage& image, const Expected<QString>& stored);
    // The name the alerts give the album's folder: the last part of the desktop's pictures
    // folder ("Bilder") when the album is in it, else the album folder's own.
    static QString folderName(const QString& albumFolder);
    // Whether a save under way wants the progress view shown.
    bool showsProgress() const { return showingProgress_ > 0; }

private:
    // The panel back and the progress view down, whatever the save's end.
    void endSave();

    Parts parts_;
    std::function<QImage()> capture_;
    int showingProgress_ = 0;
    // Captures that wait for the running replay's end.
    int capturesAfterReplay_ = 0;
    // The album's answers are dropped once this object has gone.
    std::shared_ptr<PhotoSaver*> self_;
};
