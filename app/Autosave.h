#pragma once

// Keeps the drawing files in step with the board: about a second after each change the record
// goes to the files, written off the UI thread in the order of the changes. The first save after
// a start or a clear keeps the drawing the files hold (one the board does not) instead of
// replacing it. A failed save is reported once, until a save succeeds again.

#include "DrawingSaver.h"
#include "RunLoop.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class Autosave : public QObject {
    Q_OBJECT

public:
    static constexpr double kDelaySeconds = 1.0;
    using SnapshotSource = std::function<DrawingSnapshot()>;

    // folder is where the files live, for the texts that name it.
    Autosave(RunLoop& runLoop, DrawingFiles files, QString folder, SnapshotSource snapshot,
             QObject* parent = nullptr);
    ~Autosave() override;

    // The record gained or lost a stroke: it is saved within kDelaySeconds.
    void drawingDidChange();
    // Before the board forgets its strokes: a change still waiting is handed to the writer now,
    // and the next drawing keeps the one the files then hold.
    void boardWillClear();
    // The board has just read its record from the files.
    void boardHoldsFilesDrawing() { keepBeforeNextSave_ = false; }
    // An undo gave the board back the drawing it held before the clear: the files are kept
    // first, or not, as they would have been without the clear.
    void clearWasUndone() { keepBeforeNextSave_ = keepBeforeClear_; }
    // Saves the record now and waits for it and for every earlier write.
    SaveResult saveNow();
    // saveNow in two halves, so that the caller can do other work while the files are written:
    // hands the record to the writer now and gives its generation, then waits for that one.
    std::uint64_t beginSave();
    DrawingSaver::Outcome finishSave(std::uint64_t generation);
    // Waits until every write handed over has reached the files.
    void waitForWrites() { saver_.waitForPending(); }

    // The failure of the latest save, until one succeeds.
    const std::optional<Failure>& failure() const { return failure_; }
    // What a user reads about a failure.
    QString describe(const Failure& error) const;

signals:
    // The first failure after a success (or after the start), with the text that tells it.
    void saveFailed(const QString& message);
    // A save succeeded after failures.
    void saveRecovered();

private:
    DrawingSaver::Keep takeKeep(const DrawingSnapshot& snapshot);
    void saveSoon();
    void handle(const DrawingSaver::Outcome& outcome);

    RunLoop& runLoop_;
    QString folder_;
    SnapshotSource snapshot_;
    bool keepBeforeNextSave_ = true;
    bool keepBeforeClear_ = false;
    bool isScheduled_ = false;
    std::uint64_t handledGeneration_ = 0;
    std::optional<Failure> failure_;
    DrawingSaver saver_; // last: its thread's completions reach the members above
};
