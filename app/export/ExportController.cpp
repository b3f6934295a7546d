/*
 * Runs what the save button's menu offers beyond saving: exports to a file, printing and copying.
 * An export or a print gets its drawing, builds a job and gives it to run(), which ties a runner
 * to the progress bar and calls back with the outcome. Since runner_ holds one job, each path to
 * run() first checks isExporting(). Copies go through copy_ instead and need no runner. Failures
 * of all these end in showFailure(), and keepMessage() lets a new message replace the earlier one.
 */
#include "ExportController.h"

#include "DrawingFiles.h"
#include "ExportCancelKey.h"
#include "ExportDialog.h"
#include "ExportProgressBar.h"
#include "ExportRunner.h"
#include "FailureText.h"
#include "FolderMessage.h"
#include "PictureCopy.h"
#include "PictureRenderJob.h"
#include "SaveButtonMenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

ExportController::ExportController(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)), drawing_(parts_.drawingSnapshot, parts_.documents),
      menu_(new SaveButtonMenu(parts_.saveButton, parts_.window, *parts_.runLoop)),
      copy_(new PictureCopy(Bundle::mainBundle(), this)) {
    // With these defaults in place, openDialog() and start() can call the clock and the job maker
    // without testing them; the other optional parts are tested where they are used.
    if (!parts_.makeJob)
        parts_.makeJob = &ExportJobs::make;
    if (!parts_.clock)
        parts_.clock = [] { return QDateTime::currentDateTime(); };
    connect(menu_->savePictureAction(), &QAction::triggered, this, [this] {
        if (parts_.savePicture)
            parts_.savePicture();
    });
    connect(menu_->exportPictureAction(), &QAction::triggered, this, [this] { exportPicture(); });
    connect(menu_->exportVideoAction(), &QAction::triggered, this, [this] { exportReplayVideo(); });
    connect(menu_->printAction(), &QAction::triggered, this, [this] { print(); });
    connect(menu_->copyAction(), &QAction::triggered, this, [this] { copyPicture(); });
    connect(copy_, &PictureCopy::copyingChanged, this, &ExportController::updateCopyItem);
    connect(copy_, &PictureCopy::failed, this,
            [this](const QString& why) { showFailure(why, tr("Not copied")); });
    connect(menu_, &SaveButtonMenu::aboutToShow, this, &ExportController::updateAvailability);
    // The pointer is not kept because the filter makes the window its parent, which deletes it.
    new ExportCancelKey(
        parts_.window, [this] { return isExporting(); }, [this] { cancelExport(); });
    // After the first frame: with a blank board this reads the drawing files.
    parts_.runLoop->performAfterDelay(this, kFirstAvailabilitySeconds,
                                      [this] { updateAvailability(); });
}

// The delayed availability check captures this object, so it must not stay queued once the object
// is gone.
ExportController::~ExportController() {
    parts_.runLoop->cancelPreviousPerformRequestsWithTarget(this);
}

// runner_ stays set after a job ends, until the next run() replaces it, so the pointer alone does
// not tell whether an export is going on.
bool ExportController::isExporting() const {
    return runner_ && runner_->isRunning();
}

// An empty result has already been explained to the user, so callers just return. A drawing from
// here has at least one stroke.
std::optional<DrawingSnapshot> ExportController::boardDrawing(const QString& failureTitle) {
    DrawingOnTheBoard::Found found = drawing_.take();
    if (!found.drawing)
        showFailure(found.whyNone, failureTitle);
    return std::move(found.drawing);
}

std::int32_t ExportController::startPen() const {
    return parts_.userPen ? parts_.userPen() : kWhitePen;
}

QString ExportController::boardDrawingName() {
    return tr("Murvale drawing");
}

void ExportController::print() {
    if (std::optional<DrawingSnapshot> drawing = boardDrawing(tr("Not printed")))
        printDrawing(std::move(*drawing), boardDrawingName());
}

// Gives null for a dialog that was closed but still waits for its deletion, so a new one can be
// opened at once.
QPrintDialog* ExportController::printDialog() const {
    return printDialog_ && printDialog_->isVisible() ? printDialog_.data() : nullptr;
}

// Does nothing while a job runs or a print dialog is open. The drawing is captured before the
// dialog opens, so strokes made meanwhile are not printed.
void ExportController::printDrawing(DrawingSnapshot drawing, const QString& name) {
    if (isExporting() || printDialog())
        return;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    PicturePrint::prepare(*printer, name);
    QPrintDialog* dialog = PicturePrint::makeDialog(*printer, parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    printDialog_ = dialog;
    // The printer lives as long as the dialog that points at it, and the print after it.
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, printer, drawing = std::move(drawing)] {
                startPrint(printer, drawing, PicturePrint::chosenBackground(*dialog));
            });
    dialog->open();
}

// Checks for a running export again, because open() returned at once and the answer comes later.
// The printer's problems and the picture's size are looked at only now, when the user's choices in
// the dialog have been made.
void ExportController::startPrint(const std::shared_ptr<QPrinter>& printer, DrawingSnapshot drawing,
                                  PicturePrint::Background background) {
    if (isExporting() || !printer)
        return;
    if (const std::optional<QString> problem = PicturePrint::problem(*printer)) {
        showFailure(*problem, tr("Not printed"));
        return;
    }
    const QSize size = PicturePrint::pictureSize(*printer);
    // Shared by the job, which is given it to fill, and the callback below, which prints it;
    // either may be the last to let go.
    auto picture = std::make_shared<QImage>();
    auto job = std::make_unique<PictureRenderJob>(std::move(drawing), size, startPen(),
                                                  Bundle::mainBundle(), picture);
    // A cancelled job has no error and is not Done, so it matches neither branch: nothing is
    // printed and no message appears.
    run(std::move(job), tr("Printing the drawing…"),
        [this, printer, picture, background](const ExportJob::Outcome& outcome) {
            if (const std::optional<Failure> failure = outcome.error())
                showFailure(FailureText::sentence(*failure), tr("Not printed"));
            else if (outcome.is(ExportJob::Ended::Done))
                endPrint(*printer, *picture, background);
        });
}

void ExportController::endPrint(QPrinter& printer, const QImage& picture,
                                PicturePrint::Background background) {
    if (const std::optional<QString> why = PicturePrint::printPage(printer, picture, background))
        showFailure(*why, tr("Not printed"));
}

// Reads a drawing from its folder and reports one that cannot be read. Unlike boardDrawing(), it
// lets a drawing without strokes through. The title says "Not shared" since printing and copying
// both come here.
std::optional<DrawingSnapshot> ExportController::keptDrawing(const std::filesystem::path& folder) {
    StrokeRecord record;
    DrawingFiles([folder] {
        return std::optional(folder);
    }).loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);
    if (!record.newPathArray) {
        showFailure(tr("This drawing cannot be read."), tr("Not shared"));
        return std::nullopt;
    }
    return DrawingSnapshot(record);
}

// An empty folder stands for the drawing on the board, which print() takes and names itself.
void ExportController::printFolder(const std::filesystem::path& folder, const QString& name) {
    if (folder.empty())
        return print();
    if (std::optional<DrawingSnapshot> drawing = keptDrawing(folder))
        printDrawing(std::move(*drawing), name);
}

void ExportController::copyFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        return copyPicture();
    if (std::optional<DrawingSnapshot> drawing = keptDrawing(folder))
        copyDrawing(std::move(*drawing));
}

void ExportController::copyPicture() {
    if (std::optional<DrawingSnapshot> drawing = boardDrawing(tr("Not copied")))
        copyDrawing(std::move(*drawing));
}

// Does not ask isExporting(), so a copy can start while an export runs.
void ExportController::copyDrawing(DrawingSnapshot drawing) {
    copy_->copy(std::move(drawing), startPen());
}

void ExportController::updateCopyItem(bool copying) {
    menu_->copyAction()->setText(copying ? tr("Copying…") : tr("Copy picture"));
    updateAvailability();
}

// Enables or disables the four items together and puts the reason in their tooltips. While a
// stroke is held they are enabled without asking for the drawing. This is only a forecast:
// boardDrawing() looks again when an item is chosen. The test for a running copy has to follow the
// loop, which would otherwise enable the copy item again.
void ExportController::updateAvailability() {
    const bool held = parts_.strokeHeld && parts_.strokeHeld();
    const DrawingOnTheBoard::Found found =
        held ? DrawingOnTheBoard::Found() : drawing_.availability();
    const bool available = held || found.drawing.has_value();
    for (QAction* action : {menu_->exportPictureAction(), menu_->exportVideoAction(),
                            menu_->printAction(), menu_->copyAction()}) {
        action->setEnabled(available);
        // An empty tooltip is the item's own text.
        action->setToolTip(available ? QString() : found.whyNone);
    }
    // One copy at a time.
    if (copy_->isCopying())
        menu_->copyAction()->setEnabled(false);
}

void ExportController::exportPicture() {
    openDialog(ExportRequest::Kind::Picture);
}

void ExportController::exportReplayVideo() {
    openDialog(ExportRequest::Kind::ReplayVideo);
}

// Only asks the runner to stop. The bar is ended and the outcome handled later, in the handler
// that run() connects to finished.
void ExportController::cancelExport() {
    if (runner_)
        runner_->cancel();
    if (progressBar_)
        progressBar_->cancelButton()->setEnabled(false);
}

void ExportController::openDialog(ExportRequest::Kind kind) {
    // One dialog at a time; a closed one may still wait for its deletion.
    if (isExporting() || (dialog_ && dialog_->isVisible()))
        return;
    auto* dialog = new ExportDialog(kind, parts_.folder, parts_.clock(), parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The path comes with the signal, but the size has to be read from the dialog, which is still
    // alive while it emits.
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, kind, dialog](const QString& path) { start(kind, path, dialog->chosenSize()); });
    dialog_ = dialog;
    dialog->open();
}

// Takes the drawing only after the file is chosen, so the export shows the board as it is then,
// while a print keeps the drawing from before its dialog. Each check that fails shows its message
// and returns before a runner exists.
void ExportController::start(ExportRequest::Kind kind, const QString& path, QSize size) {
    if (isExporting())
        return;
    ExportRequest request;
    request.kind = kind;
    request.path = path;
    request.size = size;
    // The dialog asked before it let an existing file be chosen.
    request.mayReplace = QFileInfo::exists(path);
    // No title is given here, and showFailure() turns an empty one into "Not exported".
    std::optional<DrawingSnapshot> drawing = boardDrawing();
    if (!drawing)
        return;
    request.drawing = std::move(*drawing);
    request.startPen = startPen();
    if (const std::optional<QString> problem = ExportJobs::extensionProblem(kind, path)) {
        showFailure(*problem);
        return;
    }
    // The request is moved away here, so the code below uses the kind and path parameters. A null
    // job means that the maker has none for this request.
    std::unique_ptr<ExportJob> job = parts_.makeJob(std::move(request));
    if (!job) {
        showFailure(tr("This export cannot be made here."));
        return;
    }
    run(std::move(job),
        kind == ExportRequest::Kind::Picture ? tr("Exporting the picture…")
                                             : tr("Exporting the replay video…"),
        [this, kind, path](const ExportJob::Outcome& outcome) { finish(kind, path, outcome); });
}

// Starts a job and calls atEnd once it finishes. Callers must have checked isExporting(), because
// assigning runner_ destroys the runner before it, along with its connections.
void ExportController::run(std::unique_ptr<ExportJob> job, const QString& label,
                           std::function<void(const ExportJob::Outcome&)> atEnd) {
    runner_ = std::make_unique<ExportRunner>(std::move(job));
    ExportProgressBar* bar = ensureProgressBar();
    connect(runner_.get(), &ExportRunner::progressed, bar, &ExportProgressBar::setProgress);
    connect(runner_.get(), &ExportRunner::finished, this,
            [this, atEnd = std::move(atEnd)](const ExportJob::Outcome& outcome) {
                // The bar ends first, so a message that atEnd shows does not appear beside a bar
                // still in progress.
                progressBar_->end();
                atEnd(outcome);
            });
    bar->begin(label);
    // Comes last: the signals are connected and the bar has begun before the job can report
    // anything.
    runner_->start();
}

// Later exports get the same bar back, so its cancel signal is connected only once and one click
// makes one cancel request.
ExportProgressBar* ExportController::ensureProgressBar() {
    // Made at the first export, so the window's widgets and their focus order stay as the layout
    // has them until then.
    if (!progressBar_) {
        progressBar_ = new ExportProgressBar(parts_.container);
        connect(progressBar_, &ExportProgressBar::cancelRequested, this,
                &ExportController::cancelExport);
        if (parts_.takeActivationKeys)
            parts_.takeActivationKeys(progressBar_->cancelButton());
    }
    return progressBar_;
}

// An error is looked at first and worded for the kind of export; only a job that is Done gets the
// message with the file's place.
void ExportController::finish(ExportRequest::Kind kind, const QString& path,
                              const ExportJob::Outcome& outcome) {
    if (const std::optional<Failure> failure = outcome.error())
        showFailure(kind == ExportRequest::Kind::Picture ? FailureText::pictureExport(*failure)
                                                         : FailureText::videoExport(*failure));
    else if (outcome.is(ExportJob::Ended::Done))
        showDone(path);
    // A cancel is what the user asked for; the partial file is gone.
}

// Closes the message shown before, so results do not pile up, and remembers the new one. Showing
// it is left to the caller, which may still add an icon or a connection.
QMessageBox* ExportController::keepMessage(QMessageBox* message) {
    if (message_)
        message_->close();
    message->setObjectName("exportMessage");
    message_ = message;
    return message;
}

void ExportController::showDone(const QString& path) {
    // For /tmp/a.png the message names a.png and the folder /tmp.
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const FolderMessage::Made made =
        FolderMessage::make(parts_.window, tr("Exported"),
                            tr("The export is saved as %1 in %2.")
                                .arg(file.fileName(), QDir::toNativeSeparators(folder)),
                            folder);
    keepMessage(made.message);
    // The button may be absent, hence the test. The folder is captured by value, as the click
    // comes after this function has returned.
    if (made.showInFolder)
        connect(made.showInFolder, &QPushButton::clicked, this, [this, folder] {
            if (parts_.openURL)
                parts_.openURL(QUrl::fromLocalFile(folder));
        });
    made.message->show();
}

void ExportController::showFailure(const QString& why, const QString& title) {
    QMessageBox* message = keepMessage(
        FolderMessage::make(parts_.window, title.isEmpty() ? tr("Not exported") : title, why)
            .message);
    message->setIcon(QMessageBox::Warning);
    message->show();
}
