/*
 * Gathers changes into one delayed save and passes its snapshot to the DrawingSaver, whose outcome
 * comes back through a queued call to handle(). finishSave() waits for an outcome and hands it to
 * handle() directly, so the same generation can arrive twice and is dropped by its number. The
 * keep flags decide whether a save first keeps the drawing in the files.
 */
#include "Autosave.h"

#include "Log.h"

#include <cstring>
#include <string>

namespace {

std::string logReason(const Failure& error) {
    switch (error.reason()) {
    case Failure::Reason::DiskFull:
        return "the disk is full";
    case Failure::Reason::NotPermitted:
        return "not permitted";
    case Failure::Reason::NoDocumentsDirectory:
        return "no documents directory";
    default: // the drawing files fail for these reasons only; the rest by their errno
        break;
    }
    return std::strerror(error.error());
}

} // namespace

Autosave::Autosave(RunLoop& runLoop, DrawingFiles files, QString folder, SnapshotSource snapshot,
                   QObject* parent)
    : QObject(parent), runLoop_(runLoop), folder_(std::move(folder)),
      snapshot_(std::move(snapshot)),
      saver_(std::move(files), std::string(DrawingFiles::kDrawingFileName),
             [this](const DrawingSaver::Outcome& outcome) {
                 // Back to the UI thread; dropped if this object is gone by then.
                 QMetaObject::invokeMethod(
                     this, [this, outcome] { handle(outcome); }, Qt::QueuedConnection);
             }) {}

Autosave::~Autosave() {
    runLoop_.cancelPreviousPerformRequestsWithTarget(this);
}

// Uses up the flag: while it is set, a snapshot without a new path array gets No and leaves it
// set; the first with one gets First.
DrawingSaver::Keep Autosave::takeKeep(const DrawingSnapshot& snapshot) {
    // Only a save that writes replaces the drawing in the files.
    if (!keepBeforeNextSave_ || !snapshot.newPathArray())
        return DrawingSaver::Keep::No;
    keepBeforeNextSave_ = false;
    return DrawingSaver::Keep::First;
}

void Autosave::drawingDidChange() {
    if (isScheduled_)
        return; // the save already waiting takes the record as it is then
    isScheduled_ = true;
    runLoop_.performAfterDelay(this, kDelaySeconds, [this] {
        isScheduled_ = false;
        saveSoon();
    });
}

void Autosave::saveSoon() {
    DrawingSnapshot snapshot = snapshot_();
    const DrawingSaver::Keep keep = takeKeep(snapshot);
    saver_.save(std::move(snapshot), keep);
}

void Autosave::boardWillClear() {
    // The waiting save goes first, while the snapshot still has the strokes and before the flag
    // below changes its Keep.
    if (isScheduled_) {
        runLoop_.cancelPreviousPerformRequestsWithTarget(this);
        isScheduled_ = false;
        saveSoon();
    }
    // Copied after that save, which may have used up the flag, so that clearWasUndone() restores
    // the right value.
    keepBeforeClear_ = keepBeforeNextSave_;
    keepBeforeNextSave_ = true;
}

SaveResult Autosave::saveNow() {
    return finishSave(beginSave()).save;
}

std::uint64_t Autosave::beginSave() {
    // The snapshot below includes the waiting change, so the timer would only save it again.
    runLoop_.cancelPreviousPerformRequestsWithTarget(this);
    isScheduled_ = false;
    DrawingSnapshot snapshot = snapshot_();
    const DrawingSaver::Keep keep = takeKeep(snapshot);
    return saver_.save(std::move(snapshot), keep);
}

DrawingSaver::Outcome Autosave::finishSave(std::uint64_t generation) {
    DrawingSaver::Outcome outcome = saver_.waitFor(generation);
    handle(outcome);
    return outcome;
}

void Autosave::handle(const DrawingSaver::Outcome& outcome) {
    // With generation 5 handled, 5 and 4 stop here and 6 goes on.
    if (outcome.generation <= handledGeneration_)
        return; // already handled, or older than one that was
    handledGeneration_ = outcome.generation;
    if (const auto& error = outcome.save.error()) {
        logLine("Drawing not saved: " + logReason(*error));
        // Read before failure_ is replaced: a repeated failure updates the stored reason but emits
        // nothing.
        const bool isNew = !failure_;
        failure_ = *error;
        if (isNew)
            emit saveFailed(describe(*error));
        return;
    }
    // An outcome without an error but short of Saved::Both leaves the failure standing.
    if (outcome.save.is(Saved::Both) && failure_) {
        failure_.reset();
        emit saveRecovered();
    }
}

QString Autosave::describe(const Failure& error) const {
    switch (error.reason()) {
    case Failure::Reason::DiskFull:
        return tr("The drawing could not be saved: the disk is full.");
    case Failure::Reason::NotPermitted:
        return tr("The drawing could not be saved: Murvale may not write to %1.").arg(folder_);
    case Failure::Reason::NoDocumentsDirectory:
        return tr("The drawing could not be saved: the folder %1 cannot be made.").arg(folder_);
    default: // the drawing files fail for these reasons only; the rest by their errno
        break;
    }
    return tr("The drawing could not be saved: %1.")
        .arg(QString::fromLocal8Bit(std::strerror(error.error())));
}
