// The save button's menu and the exports it starts, on the real window: the menu opens by a right
// click or a long press (on the manual run loop) without saving, Ctrl+E and Ctrl+Shift+E open the
// file dialogs in the pictures folder with a free name, the dialog's choice starts the export on
// a snapshot with the progress bar shown, and its end shows a message (Show in folder opens the
// folder); Cancel stops it without a message. The panel keeps its layout.

#include "AppFixture.h"
#include "Autosave.h"
#include "DrawingFiles.h"
#include "ExportController.h"
#include "ExportProgressBar.h"
#include "SaveButtonMenu.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace {

// What the stand-in jobs share with the test: the requests made, and a gate the test opens.
struct JobGate {
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
    ExportJob::Outcome outcome = ExportJob::Ended::Done;
    std::vector<ExportRequest> requests;

    void open() {
        const std::lock_guard lock(mutex);
        isOpen = true;
        opened.notify_all();
    }
};

// Reports one step, waits for the gate or a cancel, then reports the last and ends as told.
class GatedJob : public ExportJob {
public:
    explicit GatedJob(std::shared_ptr<JobGate> gate) : gate_(std::move(gate)) {}

    Outcome run(const Progress& progress, const std::atomic<bool>& cancelled) override {
        progress(1, 4);
        std::unique_lock lock(gate_->mutex);
        while (!gate_->isOpen && !cancelled)
            gate_->opened.wait_for(lock, std::chrono::milliseconds(2));
        if (cancelled)
            return Ended::Cancelled;
        progress(4, 4);
        return gate_->outcome;
    }

private:
    std::shared_ptr<JobGate> gate_;
};

} // namespace

// The window with its export helpers: the dialog driven as a user would, and the wait for the
// worker's end.
class ExportWindow : public AppFixture {
protected:
    ExportController& exports() const { return *controller->exportController(); }
    QPushButton* saveButton() const {
        return controller->window()->findChild<QPushButton*>("saveButton");
    }
    QMenu* menu() const { return exports().menu()->ensureMenu(); }

    // Lets the worker's reports arrive until the export has ended, for a bounded time.
    bool waitForExportEnd() {
        // Generous: a loaded machine with sanitizers draws large pictures slowly.
        const QDeadlineTimer deadline(60000);
        while (exports().isExporting() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return !exports().isExporting();
    }

    // Lets the dialog's choice reach the job.
    bool waitForExportEndOrRequest() {
        QCoreApplication::processEvents();
        return exports().isExporting() || waitForExportEnd();
    }

    // Chooses a file in the open dialog as a user would, and accepts it.
    void choose(const QString& path) {
        ExportDialog* dialog = exports().dialog();
        ASSERT_TRUE(dialog);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_TRUE(name && buttons);
        name->setText(path);
        QPushButton* save = buttons->button(QDialogButtonBox::Save);
        ASSERT_TRUE(save && save->isEnabled());
        save->click();
    }
};

class ExportMenu : public ExportWindow {
protected:
    void SetUp() override {
        makeExportJob = [gate = gate](ExportRequest request) -> std::unique_ptr<ExportJob> {
            const std::lock_guard lock(gate->mutex);
            gate->requests.push_back(std::move(request));
            return std::make_unique<GatedJob>(gate);
        };
        AppFixture::SetUp();
        settleLaunch();
    }

    std::shared_ptr<JobGate> gate = std::make_shared<JobGate>();
};

TEST_F(ExportMenu, ARightClickOpensTheMenuOfTheWaysToKeepAndShareTheDrawing) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            saveButton()->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(saveButton(), &click);
    EXPECT_TRUE(menu()->isVisible());
    QStringList texts;
    for (const QAction* action : menu()->actions())
        texts.append(action->text());
    EXPECT_EQ(texts, (QStringList{"Save picture to Pictures", "Export large picture…",
                                  "Export replay video…", "Print…", "Copy picture"}));
    EXPECT_EQ(runLoop.pendingCallCount(controller.get()), 0u) << "no save was started";
}

TEST_F(ExportMenu, ALongPressOpensTheMenuAndItsReleaseDoesNotSave) {
    QTest::mousePress(saveButton(), Qt::LeftButton);
    runLoop.advanceBy(SaveButtonMenu::kLongPressSeconds - 0.05);
    EXPECT_FALSE(menu()->isVisible());
    runLoop.advanceBy(0.1);
    EXPECT_TRUE(menu()->isVisible());
    QTest::mouseRelease(saveButton(), Qt::LeftButton);
    EXPECT_EQ(runLoop.pendingCallCount(controller.get()), 0u);
    menu()->close();

    // A short press is the button's own click: the save, and no menu.
    QTest::mouseClick(saveButton(), Qt::LeftButton);
    runLoop.advanceBy(SaveButtonMenu::kLongPressSeconds);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(controller->form().murvaleContainerView->subviews().contains(
                  controller->form().progressView),
              true)
        << "the save's capture ran and shows its progress";
}

TEST_F(ExportMenu, SavePictureToPicturesIsTheSaveButtonsOwnAction) {
    menu()->actions().at(0)->trigger();
    EXPECT_EQ(runLoop.pendingCallCount(controller.get()), 1u) << "the capture waits for the slide";
}

struct KeyRow {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    ExportRequest::Kind kind;
    QString extension;
};

TEST_F(ExportMenu, CtrlEAndCtrlShiftEOpenTheDialogsInThePicturesFolderWithAFreeName) {
    drawStroke({{100, 100}, {200, 200}}); // something to export
    const KeyRow rows[] = {
        {"Ctrl+E", Qt::ControlModifier, ExportRequest::Kind::Picture, "png"},
        {"Ctrl+Shift+E", Qt::ControlModifier | Qt::ShiftModifier, ExportRequest::Kind::ReplayVideo,
         "webm"},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        QTest::keyClick(controller->window(), Qt::Key_E, row.modifiers);
        ExportDialog* dialog = exports().dialog();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->kind(), row.kind);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(album.folder()).absolutePath());
        const QStringList chosen = dialog->selectedFiles();
        ASSERT_EQ(chosen.size(), 1);
        const QRegularExpression name(
            "^Murvale \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d( \\d+)?\\." + row.extension +
            "$");
        EXPECT_TRUE(name.match(QFileInfo(chosen[0]).fileName()).hasMatch())
            << chosen[0].toStdString();
        dialog->reject();
        QCoreApplication::processEvents();
        // The desktop gives the window the focus back when its dialog closes.
        controller->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window()));
    }
}

TEST_F(ExportMenu, TheFreeNameSkipsTakenOnes) {
    const QDateTime when(QDate(2026, 12, 18), QTime(21, 30, 5));
    QDir().mkpath(album.folder());
    EXPECT_EQ(ExportDialog::freeName(album.folder(), when, "png"),
              "Murvale 2026-12-18 21.30.05.png");
    for (const char* taken :
         {"Murvale 2026-12-18 21.30.05.png", "Murvale 2026-12-18 21.30.05 2.png"}) {
        QFile file(QDir(album.folder()).filePath(taken));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(ExportDialog::freeName(album.folder(), when, "png"),
              "Murvale 2026-12-18 21.30.05 3.png");
    EXPECT_EQ(ExportDialog::freeName(album.folder(), when, "webm"),
              "Murvale 2026-12-18 21.30.05.webm");
}

TEST_F(ExportMenu, TheChosenFileGetsTheSnapshotWithProgressThenTheFolderCanBeShown) {
    drawStroke({{100, 100}, {200, 200}});
    drawStroke({{100, 300}, {200, 300}});
    exports().exportReplayVideo();
    const QString path = QDir(album.folder()).filePath("replay.mp4");
    choose(path);
    ASSERT_TRUE(exports().isExporting());
    {
        const std::lock_guard lock(gate->mutex);
        ASSERT_EQ(gate->requests.size(), 1u);
        const ExportRequest& request = gate->requests[0];
        EXPECT_EQ(request.kind, ExportRequest::Kind::ReplayVideo);
        EXPECT_EQ(request.path, path);
        EXPECT_EQ(request.size, QSize(720, 1080));
        EXPECT_FALSE(request.mayReplace);
        ASSERT_TRUE(request.drawing.newPathArray());
        EXPECT_EQ(request.drawing.newPathArray()->size(), 2u);
    }
    // The board stays the user's while the export runs.
    drawStroke({{150, 400}, {250, 400}});
    EXPECT_EQ(board->record().newPathArray->size(), 3u);
    ExportProgressBar* bar = exports().progressBar();
    const QDeadlineTimer deadline(10000);
    while (bar->bar()->value() != 1 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->bar()->maximum(), 4);
    EXPECT_EQ(bar->bar()->value(), 1);

    gate->open();
    ASSERT_TRUE(waitForExportEnd());
    EXPECT_FALSE(bar->isVisible());
    QMessageBox* message = exports().message();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->windowTitle(), "Exported");
    EXPECT_TRUE(message->text().contains("replay.mp4"));
    QPushButton* show = nullptr;
    for (QAbstractButton* button : message->buttons())
        if (button->text() == "Show in folder")
            show = qobject_cast<QPushButton*>(button);
    ASSERT_TRUE(show);
    show->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir(album.folder()).absolutePath()));
}

// The message names the folder the export went to, offers its buttons as the photo save's alert
// does (OK, the default, then "Show in folder"), and says so when the folder cannot be shown.
TEST_F(ExportMenu, TheExportedMessageNamesItsFolderAndSaysWhenItCannotBeShown) {
    drawStroke({{100, 100}, {200, 200}});
    const QString folder = QDir(album.folder()).absolutePath();
    exports().exportPicture();
    choose(QDir(folder).filePath("named.png"));
    gate->open();
    ASSERT_TRUE(waitForExportEnd());
    QMessageBox* message = exports().message();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(),
              "The export is saved as named.png in " + QDir::toNativeSeparators(folder) + ".");
    QStringList texts;
    for (const QAbstractButton* button : message->buttons())
        texts << button->text();
    EXPECT_EQ(texts, (QStringList{"OK", "Show in folder"})) << "as the photo save's alert";
    EXPECT_EQ(message->defaultButton(), message->buttons()[0]);
    EXPECT_EQ(message->escapeButton(), message->buttons()[0]);

    openSucceeds = false;
    message->buttons()[1]->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder));
    QMessageBox* told = currentAlert();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->windowTitle(), "Not opened");
    EXPECT_TRUE(told->text().startsWith("The folder " + QDir::toNativeSeparators(folder) +
                                        " cannot be shown"))
        << told->text().toStdString();
}

TEST_F(ExportMenu, AFailureIsSaidAndCancelEndsWithoutAMessage) {
    drawStroke({{100, 100}, {200, 200}}); // something to export
    const QString target = QDir(album.folder()).filePath("big.png");
    gate->outcome = Failure::fromErrno(ENOSPC).at(target.toStdString());
    exports().exportPicture();
    choose(target);
    gate->open();
    ASSERT_TRUE(waitForExportEnd());
    ASSERT_TRUE(exports().message());
    EXPECT_EQ(exports().message()->windowTitle(), "Not exported");
    EXPECT_EQ(exports().message()->text(),
              "The picture \u201cbig.png\u201d cannot be saved: No space left on device.");
    exports().message()->close();
    QCoreApplication::processEvents();

    {
        const std::lock_guard lock(gate->mutex);
        gate->isOpen = false;
    }
    exports().exportPicture();
    choose(QDir(album.folder()).filePath("other.png"));
    ASSERT_TRUE(exports().isExporting());
    QTest::mouseClick(exports().progressBar()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForExportEnd());
    EXPECT_FALSE(exports().progressBar()->isVisible());
    EXPECT_FALSE(exports().message());
}

TEST_F(ExportMenu, TheDialogOffersTheSizesWithTheKindsDefaultChosen) {
    drawStroke({{100, 100}, {200, 200}}); // something to export
    const std::pair<ExportRequest::Kind, QSize> rows[] = {
        {ExportRequest::Kind::Picture, QSize(1280, 1920)},
        {ExportRequest::Kind::ReplayVideo, QSize(720, 1080)},
    };
    for (const auto& [kind, size] : rows) {
        if (kind == ExportRequest::Kind::Picture)
            exports().exportPicture();
        else
            exports().exportReplayVideo();
        ExportDialog* dialog = exports().dialog();
        ASSERT_TRUE(dialog && dialog->sizeChoice());
        EXPECT_EQ(dialog->chosenSize(), size);
        EXPECT_TRUE(dialog->sizeChoice()->isVisible()) << "it shows in the dialog";
        // The largest offered is chosen, as a user would pick it.
        dialog->sizeChoice()->setCurrentIndex(dialog->sizeChoice()->count() - 1);
        const QSize largest = dialog->chosenSize();
        EXPECT_GT(largest.width(), size.width());
        EXPECT_EQ(largest.width() * 3, largest.height() * 2) << "the board's shape";
        choose(QDir(album.folder())
                   .filePath(kind == ExportRequest::Kind::Picture ? "s.png" : "s.mp4"));
        gate->open();
        ASSERT_TRUE(waitForExportEnd());
        {
            const std::lock_guard lock(gate->mutex);
            ASSERT_FALSE(gate->requests.empty());
            EXPECT_EQ(gate->requests.back().size, largest);
            gate->isOpen = false;
        }
        exports().message()->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(ExportMenu, AnotherExportWaitsForTheRunningOne) {
    drawStroke({{100, 100}, {200, 200}}); // something to export
    exports().exportPicture();
    choose(QDir(album.folder()).filePath("first.png"));
    QCoreApplication::processEvents(); // the closed dialog goes
    exports().exportReplayVideo();
    EXPECT_FALSE(exports().dialog());
    gate->open();
    ASSERT_TRUE(waitForExportEnd());
}

// Every widget of the panel by name, with its place; windows (the menu) are not the panel's.
std::map<QString, QRect> panelLayout(const MurvaleAppDelegate& controller) {
    std::map<QString, QRect> places;
    for (const QWidget* widget : controller.form().mainToolView->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->isWindow())
            places[widget->objectName()] = widget->geometry();
    return places;
}

TEST_F(ExportMenu, ThePanelKeepsItsLayout) {
    drawStroke({{100, 100}, {200, 200}}); // something to export
    // The menu, the dialog and the progress bar leave the panel as the layout has it; the bar,
    // made at the first export, lies over the board right of the panel.
    const std::map<QString, QRect> before = panelLayout(*controller);
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(exports().progressBar());
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            saveButton()->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(saveButton(), &click);
    menu()->actions().at(1)->trigger();
    menu()->close();
    choose(QDir(album.folder()).filePath("layout.png"));
    ASSERT_TRUE(exports().progressBar());
    EXPECT_FALSE(controller->form().mainToolView->isAncestorOf(exports().progressBar()));
    EXPECT_GE(exports().progressBar()->geometry().left(), controller->form().mainToolView->width());
    EXPECT_EQ(panelLayout(*controller), before) << "while it runs";
    gate->open();
    ASSERT_TRUE(waitForExportEnd());
    EXPECT_EQ(panelLayout(*controller), before) << "after it";
}

// The real jobs: a picture written at its size, and a video cancelled midway that leaves nothing.
class RealExports : public ExportWindow {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        settleLaunch();
    }

    QStringList folderFiles() const {
        return QDir(place.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir place{QDir::homePath() + "/exports-XXXXXX"};
};

TEST_F(RealExports, APictureIsWrittenAndACancelledVideoLeavesNothing) {
    for (int row = 0; row < 20; ++row)
        drawStroke({{80, 10.0 + row * 21}, {300, 14.0 + row * 21}});
    exports().exportPicture();
    const QString picture = QDir(place.path()).filePath("large.png");
    choose(picture);
    ASSERT_TRUE(waitForExportEnd());
    ASSERT_TRUE(exports().message());
    EXPECT_EQ(exports().message()->windowTitle(), "Exported")
        << exports().message()->text().toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(1280, 1920));
    exports().message()->close();

    exports().exportReplayVideo();
    choose(QDir(place.path()).filePath("cancelled.webm"));
    ASSERT_TRUE(exports().isExporting());
    QProgressBar* bar = exports().progressBar()->bar();
    const QDeadlineTimer deadline(60000);
    while (bar->value() < 3 && exports().isExporting() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(bar->maximum(), 1 + 20 * 3 + 60) << "frames: black, 2 s of strokes, the end held";
    ASSERT_TRUE(exports().isExporting()) << "it ended before the cancel";
    QTest::mouseClick(exports().progressBar()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForExportEnd());
    EXPECT_FALSE(exports().message())
        << "a cancel is no failure: " << exports().message()->text().toStdString();
    EXPECT_EQ(folderFiles(), QStringList{"large.png"}) << folderFiles().join(' ').toStdString();
}

// Exports right after a start take the drawing the files hold (the gallery's "On the board"),
// the board's strokes once it holds some; with no drawing at all the items are disabled and
// their tooltips say why.
TEST_F(ExportMenu, TheExportsTakeTheDrawingOnTheBoard) {
    for (const char* name : {"drawing0File", "pathColorFile"})
        std::filesystem::remove(documents() / name); // an earlier test's drawing
    QAction* picture = exports().menu()->exportPictureAction();
    exports().updateAvailability();
    EXPECT_FALSE(picture->isEnabled()) << "no drawing anywhere yet";
    EXPECT_FALSE(exports().menu()->exportVideoAction()->isEnabled());
    EXPECT_TRUE(picture->toolTip().contains("no drawing")) << picture->toolTip().toStdString();

    drawStroke({{100, 100}, {200, 200}});
    drawStroke({{100, 300}, {200, 300}});
    EXPECT_TRUE(picture->isEnabled()) << "a stroke makes a drawing";
    ASSERT_FALSE(controller->saveNewPainting().error());
    launch(); // a start: the board is blank, the files hold the two strokes
    settleLaunch();
    EXPECT_FALSE(board->record().newPathArray);
    EXPECT_TRUE(exports().menu()->exportPictureAction()->isEnabled());
    exports().exportPicture();
    choose(QDir(album.folder()).filePath("after-start.png"));
    ASSERT_TRUE(waitForExportEndOrRequest());
    const std::lock_guard lock(gate->mutex);
    ASSERT_EQ(gate->requests.size(), 1u);
    ASSERT_TRUE(gate->requests[0].drawing.newPathArray());
    EXPECT_EQ(gate->requests[0].drawing.newPathArray()->size(), 2u);
}

// Escape cancels the running export, Cancel is a Tab stop, and Space on it cancels rather than
// starting the board's replay.
TEST_F(ExportMenu, EscapeAndSpaceOnCancelStopTheRunningExport) {
    drawStroke({{100, 100}, {200, 200}});
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Space on Cancel");
        exports().exportPicture();
        choose(QDir(album.folder()).filePath(byEscape ? "escape.png" : "space.png"));
        ASSERT_TRUE(exports().isExporting());
        QPushButton* cancel = exports().progressBar()->cancelButton();
        EXPECT_TRUE(cancel->focusPolicy() & Qt::TabFocus);
        if (byEscape) {
            board->setFocus();
            QTest::keyClick(board, Qt::Key_Escape);
        } else {
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Space);
            EXPECT_FALSE(board->isReplaying()) << "Space went to the board's replay";
        }
        ASSERT_TRUE(waitForExportEnd());
        EXPECT_FALSE(exports().message()) << "a cancelled export ends without a message";
    }
}

// The keyboard's menu key on the focused save button opens the menu (the scaled window would
// hand it to the widget under the pointer), with its first item active.
TEST_F(ExportMenu, TheMenuKeyOpensTheMenuWithItsFirstItemActive) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        saveButton()->setFocus();
        QTest::keyClick(saveButton(), key, modifiers);
        ASSERT_TRUE(menu()->isVisible());
        EXPECT_EQ(menu()->activeAction(), exports().menu()->savePictureAction());
        menu()->close();
    }
}

// The menu is made when it first opens: a hidden menu measures its items on the window's first
// paint, which loaded the font database before the first frame. Made late, it still opens on the
// first press of the menu key, with its first item active.
TEST_F(ExportMenu, TheMenuIsMadeWhenItFirstOpensAndOpensOnTheFirstMenuKey) {
    QWidget* window = controller->window();
    EXPECT_FALSE(window->findChild<QMenu*>("saveButtonMenu")) << "made before it was opened";
    saveButton()->setFocus();
    QTest::keyClick(saveButton(), Qt::Key_Menu);
    const auto* made = window->findChild<QMenu*>("saveButtonMenu");
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(made->activeAction(), exports().menu()->savePictureAction());
    EXPECT_EQ(made->actions().size(), 5);
}

// Every command ends the stroke held on the board first, and the ended stroke reaches the
// autosave: the window's keys, the exports' keys, and a menu that takes the pointer.
TEST_F(ExportMenu, EveryCommandEndsAHeldStrokeWhichIsSaved) {
    struct Command {
        const char* name;
        std::function<void(QWidget*)> run;
    };
    const Command commands[] = {
        {"Ctrl+E",
         [](QWidget* window) { QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier); }},
        {"Ctrl+Shift+E",
         [](QWidget* window) {
             QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"the pen Y", [](QWidget* window) { QTest::keyClick(window, Qt::Key_Y); }},
        {"the save menu", [this](QWidget*) { exports().menu()->popUp(); }},
    };
    // The first stroke of the blank board replaces whatever the files held before.
    std::size_t saved = 0;
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        // The window's keys need it active again after the last command's dialog.
        QApplication::setActiveWindow(controller->window());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(120, 200), QPointF(120, 200),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(180, 220), QPointF(180, 220), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &move);
        ASSERT_TRUE(board->isFollowingTouch());
        command.run(controller->window());
        EXPECT_FALSE(board->isFollowingTouch()) << "the command left the stroke held";
        if (exports().dialog())
            exports().dialog()->close();
        menu()->close();
        QCoreApplication::processEvents();
        runLoop.advanceBy(Autosave::kDelaySeconds);
        autosave()->waitForWrites();
        StrokeRecord files;
        DrawingFiles(&DocumentsDirectory::lookup).loadDrawingFromFile(files, "drawing0File");
        ASSERT_TRUE(files.newPathArray) << "the autosave wrote nothing";
        EXPECT_EQ(files.newPathArray->size(), ++saved);
    }
}
