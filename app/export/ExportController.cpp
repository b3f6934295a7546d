#include "ExportController.h"

#include "ExportCancelKey.h"
#include "ExportDialog.h"
#include "ExportProgressBar.h"
#include "ExportRunner.h"
#include "SaveButtonMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

ExportController::ExportController(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)), drawing_(parts_.drawingSnapshot, parts_.documents),
      menu_(new SaveButtonMenu(parts_.saveButton, parts_.window, *parts_.runLoop)) {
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
    menu_->menu()->setToolTipsVisible(true);
    connect(menu_->menu(), &QMenu::aboutToShow, this, &ExportController::updateAvailability);
    new ExportCancelKey(
        parts_.window, [this] { return isExporting(); }, [this] { cancelExport(); });
    // After the first frame: with a blank board this reads the drawing files.
    parts_.runLoop->performAfterDelay(this, kFirstAvailabilitySeconds,
                                      [this] { updateAvailability(); });
}

ExportController::~ExportController() {
    parts_.runLoop->cancelPreviousPerformRequestsWithTarget(this);
}

bool ExportController::isExporting() const {
    return runner_ && runner_->isRunning();
}

void ExportController::updateAvailability() {
    const bool held = parts_.strokeHeld && parts_.strokeHeld();
    const DrawingOnTheBoard::Found found =
        held ? DrawingOnTheBoard::Found() : drawing_.availability();
    const bool available = held || found.drawing.has_value();
    for (QAction* action : {menu_->exportPictureAction(), menu_->exportVideoAction()}) {
        action->setEnabled(available);
        // An empty tooltip is the item's own text.
        action->setToolTip(available ? QString() : found.whyNone);
    }
}

void ExportController::exportPicture() {
    openDialog(ExportRequest::Kind::Picture);
}

void ExportController::exportReplayVideo() {
    openDialog(ExportRequest::Kind::ReplayVideo);
}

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
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, kind, dialog](const QString& path) { start(kind, path, dialog->chosenSize()); });
    dialog_ = dialog;
    dialog->open();
}

void ExportController::start(ExportRequest::Kind kind, const QString& path, QSize size) {
    if (isExporting())
        return;
    ExportRequest request;
    request.kind = kind;
    request.path = path;
    request.size = size;
    // The dialog asked before it let an existing file be chosen.
    request.mayReplace = QFileInfo::exists(path);
    DrawingOnTheBoard::Found found = drawing_.take();
    if (!found.drawing) {
        showFailure(found.whyNone);
        return;
    }
    request.drawing = std::move(*found.drawing);
    if (parts_.userPen)
        request.startPen = parts_.userPen();
    if (const std::optional<QString> problem = ExportJobs::extensionProblem(kind, path)) {
        showFailure(*problem);
        return;
    }
    std::unique_ptr<ExportJob> job = parts_.makeJob(std::move(request));
    if (!job) {
        showFailure(tr("This export cannot be made here."));
        return;
    }
    runner_ = std::make_unique<ExportRunner>(std::move(job));
    ExportProgressBar* bar = ensureProgressBar();
    connect(runner_.get(), &ExportRunner::progressed, bar, &ExportProgressBar::setProgress);
    connect(runner_.get(), &ExportRunner::finished, this,
            [this, path](const ExportJob::Outcome& outcome) { finish(path, outcome); });
    bar->begin(kind == ExportRequest::Kind::Picture ? tr("Exporting the picture…")
                                                    : tr("Exporting the replay video…"));
    runner_->start();
}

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

void ExportController::finish(const QString& path, const ExportJob::Outcome& outcome) {
    progressBar_->end();
    switch (outcome.kind) {
    case ExportJob::Outcome::Kind::Done:
        showDone(path);
        break;
    case ExportJob::Outcome::Kind::Failed:
        showFailure(outcome.error);
        break;
    case ExportJob::Outcome::Kind::Cancelled:
        break; // the user asked for it; the partial file is gone
    }
}

QMessageBox* ExportController::makeMessage(const QString& title, const QString& text) {
    if (message_)
        message_->close();
    auto* message =
        new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parts_.window);
    message->setObjectName("exportMessage");
    message->setWindowModality(Qt::NonModal);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message_ = message;
    return message;
}

void ExportController::showDone(const QString& path) {
    QMessageBox* message = makeMessage(
        tr("Exported"), tr("The export is saved as %1.").arg(QFileInfo(path).fileName()));
    QPushButton* show = message->addButton(tr("Show in Folder"), QMessageBox::ActionRole);
    // Qt's own OK, in the user's language with Qt's translations.
    QPushButton* ok = message->addButton(QMessageBox::Ok);
    message->setDefaultButton(ok);
    // Escape and the window's close button dismiss it too.
    message->setEscapeButton(ok);
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    connect(show, &QPushButton::clicked, this, [this, folder] {
        if (parts_.openURL)
            parts_.openURL(folder);
    });
    message->show();
}

void ExportController::showFailure(const QString& why) {
    QMessageBox* message = makeMessage(tr("Not Exported"), why);
    message->setIcon(QMessageBox::Warning);
    message->setDefaultButton(message->addButton(QMessageBox::Ok));
    message->show();
}
