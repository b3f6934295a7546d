/*
 * Runs a command-line export as a chain of checks that each end in one sentence and a failure
 * status. run() sets up signal watching, request() turns the options into an ExportRequest, the
 * factory turns that into a job, and the job's outcome picks the exit path. Helpers that can fail
 * return an empty optional and leave the reason in the error parameter, which run() hands to
 * fail().
 */
#include "ExportCommand.h"

#include "CancellingSignals.h"
#include "DocumentsDirectory.h"
#include "DrawingOnTheBoard.h"
#include "FailureText.h"

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// encodeName gives the bytes the file system uses, so a name with accents or other scripts reaches
// std::filesystem as the same file Qt would open.
std::filesystem::path pathOf(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

} // namespace

int ExportCommand::run(const CommandLine::ExportOptions& options,
                       const ExportJobs::Factory& makeJob) {
    // Caught before anything is written, so that no temporary outlives a signal to end.
    const std::unique_ptr<CancellingSignals> watched = CancellingSignals::install(kEndingSignals);
    if (!watched)
        return fail(tr("The export cannot watch for signals to end it."));
    QString error;
    std::optional<ExportRequest> asked = request(options, error);
    if (!asked)
        return fail(error);
    const std::unique_ptr<ExportJob> job = makeJob(std::move(*asked));
    if (!job)
        return fail(tr("This export cannot be made here."));
    // Asked once, before the job starts: with standard error going to a file or pipe, no progress
    // is written, so logs hold no carriage returns.
    const bool toTerminal = ::isatty(STDERR_FILENO) == 1;
    const ExportJob::Outcome outcome = job->run(
        [toTerminal](std::int64_t done, std::int64_t total) {
            if (toTerminal)
                showProgress(done, total);
        },
        watched->cancelled());
    // A signal that came after the file was in place stopped nothing: the file is whole.
    if (outcome.is(ExportJob::Ended::Done))
        return 0;
    // Tested before the job's own error, so that a job cut short by a signal is reported as
    // stopped by it and not as a failed export.
    if (watched->caughtSignal() != 0)
        return endBySignal(*watched);
    if (const std::optional<Failure> failure = outcome.error())
        return fail(options.kind == ExportRequest::Kind::Picture
                        ? FailureText::pictureExport(*failure)
                        : FailureText::videoExport(*failure));
    return fail(tr("The export was stopped."));
}

// The job has removed its temporary; the program ends as the signal ends it, so that a shell
// or a service manager sees the signal.
int ExportCommand::endBySignal(CancellingSignals& watched) {
    // The name comes without its prefix, "TERM" for SIGTERM, which is why the message adds "SIG";
    // an unknown number gives null and shows as "SIG?". On a terminal a newline goes first,
    // because the progress line may still be open.
    const char* name = ::sigabbrev_np(watched.caughtSignal());
    std::fprintf(stderr, "%smurvale: %s\n", ::isatty(STDERR_FILENO) == 1 ? "\n" : "",
                 tr("The export was stopped by SIG%1; no file was written.")
                     .arg(QString::fromLatin1(name ? name : "?"))
                     .toLocal8Bit()
                     .constData());
    std::fflush(stderr);
    watched.endByCaughtSignal();
    // Reached only if endByCaughtSignal returns; the caller then still gets a failure status.
    return kFailureStatus;
}

// The extension and size are checked before the drawing is read, so a mistyped option is refused
// without touching the drawing files.
std::optional<ExportRequest> ExportCommand::request(const CommandLine::ExportOptions& options,
                                                    QString& error) {
    if (const std::optional<QString> problem =
            ExportJobs::extensionProblem(options.kind, options.path)) {
        error = *problem;
        return std::nullopt;
    }
    ExportRequest asked;
    asked.kind = options.kind;
    asked.path = options.path;
    asked.size = ExportJobs::defaultSize(options.kind);
    if (!options.size.isEmpty()) {
        const Expected<QSize> size = ExportJobs::sizeFromText(options.kind, options.size);
        if (const std::optional<Failure> failure = size.error()) {
            error = FailureText::sentence(*failure);
            return std::nullopt;
        }
        asked.size = size.value();
    }
    std::optional<DrawingSnapshot> drawing = readDrawing(options.drawingFolder, error);
    if (!drawing)
        return std::nullopt;
    asked.drawing = std::move(*drawing);
    return asked;
}

std::optional<DrawingSnapshot> ExportCommand::readDrawing(const QString& folder, QString& error) {
    std::optional<std::filesystem::path> directory;
    if (folder.isEmpty()) {
        directory = DocumentsDirectory::lookup();
        if (!directory) {
            error = tr("There is no saved drawing: the documents folder cannot be found.");
            // With no folder named, the drawing comes from the documents folder; that lookup can
            // fail too.
            return std::nullopt;
        }
    } else if (std::error_code failure; std::filesystem::is_directory(pathOf(folder), failure)) {
        directory = pathOf(folder);
    } else {
        error = tr("The drawing folder %1 does not exist.").arg(folder);
        return std::nullopt;
    }
    // The drawing the gallery shows as the one on the board, as the window's exports take it.
    DrawingOnTheBoard::Found found = DrawingOnTheBoard::fromFiles(*directory);
    if (!found.drawing)
        error = found.whyNone;
    return std::move(found.drawing);
}

// The carriage return takes the cursor back to the line's start, so "3 of 10" is overwritten by "4
// of 10"; at "10 of 10" the newline frees the line for whatever is printed next.
void ExportCommand::showProgress(std::int64_t done, std::int64_t total) {
    std::fprintf(
        stderr, "\r%s",
        tr("murvale: exporting, %1 of %2 done").arg(done).arg(total).toLocal8Bit().constData());
    if (done >= total)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

int ExportCommand::fail(const QString& sentence) {
    std::fprintf(stderr, "murvale: %s\n", sentence.toLocal8Bit().constData());
    std::fflush(stderr);
    return kFailureStatus;
}
