#pragma once

// Whether the window may close: closing saves the drawing, so quitting never loses it. When the
// drawing cannot be saved, the window stays and a question says why and offers to quit anyway;
// only that choice lets the program close unsaved.

#include "SaveResult.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class Failure;
class QWidget;

class QuitPolicy {
    // The question's words are the controller's, as they always were.
    Q_DECLARE_TR_FUNCTIONS(MurvaleAppDelegate)

public:
    struct Parts {
        // The question opens over it.
        QWidget* window = nullptr;
        // Writes the drawing to the files now.
        std::function<SaveResult()> save;
        // The sentence that says why a save failed.
        std::function<QString(const Failure&)> describe;
    };

    explicit QuitPolicy(Parts parts);
    ~QuitPolicy();
    QuitPolicy(const QuitPolicy&) = delete;
    QuitPolicy& operator=(const QuitPolicy&) = delete;

    // Saves, and says whether the window may close; asks the question when it may not.
    bool mayClose();
    // The question a close asks when the drawing could not be saved; null when none is open.
    QMessageBox* question() const { return question_; }

private:
    void askWhetherToQuit(const QString& reason);

    Parts parts_;
    QPointer<QMessageBox> question_;
    // The user chose to quit although the drawing could not be saved.
    bool quitAnyway_ = false;
    // The question's connections end with this object.
    std::unique_ptr<QObject> context_;
};
