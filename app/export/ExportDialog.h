#pragma once

// Qt's own file dialog (not the desktop's, so that it behaves alike everywhere and tests can
// drive it) for choosing where an export goes: it starts in the pictures folder with a free name
// like the photo album's, "Murvale YYYY-MM-DD HH.MM.SS.png", asks before replacing a file, and
// offers the export's sizes, the kind's default first chosen.

#include "ExportRequest.h"

#include <QDateTime>
#include <QFileDialog>

class QComboBox;

class ExportDialog : public QFileDialog {
    Q_OBJECT

public:
    ExportDialog(ExportRequest::Kind kind, const QString& folder, const QDateTime& now,
                 QWidget* parent);

    ExportRequest::Kind kind() const { return kind_; }
    // The size chosen below the file name.
    QSize chosenSize() const;
    QComboBox* sizeChoice() const { return sizes_; }
    // The first name of the stamp that no file in folder has: " 2", " 3", … before the
    // extension when it is taken.
    static QString freeName(const QString& folder, const QDateTime& now, const QString& extension);

private:
    void addSizeChoice();
    void fitColumns();

    ExportRequest::Kind kind_;
    QComboBox* sizes_ = nullptr;
};
