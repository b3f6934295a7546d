#pragma once

// The program's short messages over the window, which do not block it: a title, a text, OK and,
// for a folder that is there, "Show in folder". The photo save's alert and the export's message
// are both made here, so that their buttons are the same and stand in the same order.

#include <QCoreApplication>
#include <QString>

class QMessageBox;
class QPushButton;
class QWidget;

class FolderMessage {
    Q_DECLARE_TR_FUNCTIONS(FolderMessage)

public:
    struct Made {
        // Deletes itself when closed; owned by the parent until then.
        QMessageBox* message = nullptr;
        // The default button, which Escape and the window's close button press too.
        QPushButton* ok = nullptr;
        // Null unless the folder is there; what it does is the caller's to connect.
        QPushButton* showInFolder = nullptr;
    };

    // Not shown yet; an empty folder offers no "Show in folder".
    static Made make(QWidget* parent, const QString& title, const QString& text,
                     const QString& folder = QString());
};
