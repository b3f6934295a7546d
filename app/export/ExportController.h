#pragma once

// The window's export commands: the save button's menu and its keys, the file dialog, the export
// itself on a worker thread (on a snapshot of the drawing on the board, so the board and the
// record stay the user's), its progress bar with Cancel (and Escape), and the message at its
// end, which offers to show the file's folder when it worked and says why when it did not. With
// no drawing to export, the export items are disabled and their tooltips say why. The print
// (through the print dialog, drawn on the same worker with the same bar) and the copy of the
// picture take the same drawing.

#include "DrawingOnTheBoard.h"
#include "DrawingSnapshot.h"
#include "ExportDialog.h"
#include "ExportJobs.h"
#include "ExportProgressBar.h"
#include "ExportRequest.h"
#include "PicturePrint.h"
#include "RunLoop.h"

#include <QDateTime>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class ExportRunner;
class PictureCopy;
class QAbstractButton;
class QPrintDialog;
class QPrinter;
class QWidget;
class SaveButtonMenu;

class ExportController : public QObject {
    Q_OBJECT

public:
    // When the export items first learn whether there is a drawing to export.
    static constexpr double kFirstAvailabilitySeconds = 1.0;

    // What the exports work with; none of it is owned.
    struct Parts {
        QAbstractButton* saveButton = nullptr;
        // The parent of the dialogs and messages, and the holder of the keys.
        QWidget* window = nullptr;
        // Where the progress bar shows, in scene units.
        QWidget* container = nullptr;
        RunLoop* runLoop = nullptr;
        DrawingOnTheBoard::BoardSource drawingSnapshot;
        // Where the drawing files are, whose drawing is exported while the board holds none.
        DrawingOnTheBoard::FolderSource documents;
        // A stroke is being drawn: the command that ends it finds it a drawing to export.
        std::function<bool()> strokeHeld;
        // Lets a button with the focus take Space and Return ahead of the window's shortcuts
        // (Space is the board's replay); given the progress bar's Cancel.
        std::function<void(QAbstractButton*)> takeActivationKeys;
        // The user's pen, which strokes without a colour entry are drawn with, as on the board.
        std::function<std::int32_t()> userPen;
        // What "Save picture to Pictures" does: the save button's own action.
        std::function<void()> savePicture;
        // Opens an address in the desktop's program for it ("Show in folder"), and tells the user
        // itself when it cannot.
        std::function<bool(const QUrl&)> openURL;
        // The folder the dialogs start in.
        QString folder;
        // The real jobs when empty.
        ExportJobs::Factory makeJob;
        // The time the dialogs' names are stamped with; now when empty.
        std::function<QDateTime()> clock;
    };

    ExportController(Parts parts, QObject* parent);
    ~ExportController() override;

    // Open the file dialog of each export; ignored while an export runs.
    void exportPicture();
    void exportReplayVideo();
    // Stops the running export; its partial file is removed.
    void cancelExport();

    // The print dialog for the board's drawing, or for another under its name; ignored while an
    // export or a print runs.
    void print();
    void printDrawing(DrawingSnapshot drawing, const QString& name);
    // The print of a drawing on a printer already set up, as the dialog's acceptance starts it.
    void startPrint(const std::shared_ptr<QPrinter>& printer, DrawingSnapshot drawing,
                    PicturePrint::Background background);
    // The board's picture, or another drawing's, onto the clipboard; ignored while a copy runs.
    void copyPicture();
    void copyDrawing(DrawingSnapshot drawing);
    // The same for a kept drawing's folder; an empty folder is the board's drawing. A drawing
    // that cannot be read is told.
    void printFolder(const std::filesystem::path& folder, const QString& name);
    void copyFolder(const std::filesystem::path& folder);
    PictureCopy* pictureCopy() const { return copy_; }
    // The name the board's drawing is printed under.
    static QString boardDrawingName();

    bool isExporting() const;
    // Enables the export items when there is a drawing to export; to be called when the board's
    // drawing changes.
    void updateAvailability();
    SaveButtonMenu* menu() const { return menu_; }
    ExportDialog* dialog() const { return dialog_; }
    // The bar of the running or last export; null before the first.
    ExportProgressBar* progressBar() const { return progressBar_; }
    // The message at the end of the last export; null when none is open.
    QMessageBox* message() const { return message_ && message_->isVisible() ? message_ : nullptr; }
    // The print dialog on show; null when none is.
    QPrintDialog* printDialog() const;

private:
    // The drawing the exports, the print and the copy take from the board.
    // The drawing on the board; none, with the reason told under the title, when there is none.
    std::optional<DrawingSnapshot> boardDrawing(const QString& failureTitle = QString());
    std::int32_t startPen() const;
    std::optional<DrawingSnapshot> keptDrawing(const std::filesystem::path& folder);
    void openDialog(ExportRequest::Kind kind);
    // Runs a job on the worker with the progress bar; whenDone is called on success.
    void run(std::unique_ptr<ExportJob> job, const QString& label,
             std::function<void(const ExportJob::Outcome&)> atEnd);
    void endPrint(QPrinter& printer, const QImage& picture, PicturePrint::Background background);
    void updateCopyItem(bool copying);
    void start(ExportRequest::Kind kind, const QString& path, QSize size);
    ExportProgressBar* ensureProgressBar();
    void finish(ExportRequest::Kind kind, const QString& path, const ExportJob::Outcome& outcome);
    void showDone(const QString& path);
    // Titled "Not exported" unless told otherwise.
    void showFailure(const QString& why, const QString& title = QString());
    // The message becomes the one message() gives; the one before it closes.
    QMessageBox* keepMessage(QMessageBox* message);

    Parts parts_;
    DrawingOnTheBoard drawing_;
    SaveButtonMenu* menu_;
    QPointer<ExportProgressBar> progressBar_;
    QPointer<ExportDialog> dialog_;
    QPointer<QMessageBox> message_;
    PictureCopy* copy_;
    QPointer<QPrintDialog> printDialog_;
    // Declared last, so it goes first: it cancels the job and waits for its thread.
    std::unique_ptr<ExportRunner> runner_;
};
