#pragma once

// Qt's own file dialog (not the desktop's, so that it behaves alike everywhere and tests can
// drive it) for choosing where an export goes: it starts in the pictures folder with a free name
// like the photo album's, "Murvale YYYY-MM-DD HH.MM.SS.png", and asks before replacing a file.

#include "ExportRequest.h"

#include <QDateTime>
#include <QFileDialog>

class ExportDialog : public QFileDialog {
    Q_OBJECT

public:
    ExportDialog(ExportRequest::Kind kind, const QString& folder, const QDateTime& now,
                 QWidget* parent);

    ExportRequest::Kind kind() const { return kind_; }
    // The first name of the stamp that no file in folder has: " 2", " 3", … before the
    // extension when it is taken.
    static QString freeName(const QString& folder, const QDateTime& now, const QString& extension);

private:
    ExportRequest::Kind kind_;
};
