// The drawing reaches its files by itself about a second after each change, in order; a drawing
// the board does not hold is kept before a save would replace it; a save that fails is told, and
// neither a replay nor a close throws the strokes away.

#include "Autosave.h"

#include "AppFixture.h"
#include "DrawingFiles.h"
#include "DrawingsGallery.h"
#include "FileModes.h"
#include "FileSizeLimit.h"
#include "GalleryGrid.h"
#include "GalleryView.h"
#include "LogCapture.h"
#include "NoticeLine.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// Three points in a row at height y, from x 100 to 200. The height is what tells these strokes
// apart when whole records are compared, as strokeAt(10) and strokeAt(20) differ in nothing else.
StrokeBytes strokeAt(float y) {
    const std::vector<Point> points{{100, y}, {150, y}, {200, y}};
    return StrokeBytes::fromPoints(points);
}

// A stroke across the board of a hundred points, so that a drawing of one is over 1 KiB.
std::vector<QPointF> lineAt(float y) {
    // The points run from x 10 to x 307 (10 + 3 * 99), all at height y.
    std::vector<QPointF> points;
    for (int i = 0; i < 100; ++i)
        points.emplace_back(10 + 3 * i, y);
    return points;
}

} // namespace

// Runs the app on a clock that the tests move by hand and checks the drawing files on disk. The
// board's own record is a separate thing: a test that asks what was saved must go through
// savedStrokes or filesRecord, not through the board.
class Autosaving : public AppFixture {
protected:
    // relaunch is not virtual here, so this call runs Autosaving's own version even when the test
    // belongs to SaveFailures.
    void SetUp() override { relaunch({}); }

    // A new start on documents that hold the given drawing (nothing when it has no strokes).
    void relaunch(const std::optional<StrokeRecord>& drawing) {
        // The old controller goes before its folder does. The other way round, a save it still had
        // to make could land in the folder just emptied for the next start.
        controller.reset();
        std::filesystem::remove_all(documents());
        // The record is written before launch, so the new app finds it in its files at the start
        // while its board has not loaded it.
        if (drawing)
            files().saveDrawingToFile(*drawing, DrawingFiles::kDrawingFileName);
        launch();
        settleLaunch();
    }

    // Needs no controller, so it also serves relaunch between the end of one app and the start of
    // the next.
    static DrawingFiles files() { return DrawingFiles(&DocumentsDirectory::lookup); }
    // The result of the load is not looked at; a caller has to test newPathArray before it counts
    // on there being a drawing.
    StrokeRecord filesRecord() const {
        StrokeRecord record;
        files().loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);
        return record;
    }
    // Reads the files anew on each call, and gives 0 when there is no stroke list in them.
    std::size_t savedStrokes() const {
        const StrokeRecord saved = filesRecord();
        return saved.newPathArray ? saved.newPathArray->size() : 0;
    }
    // A missing "drawings" folder means that nothing was kept; without the check
    // directory_iterator would throw on it. The iterator's order is unspecified, so a test must
    // search the folders rather than expect one at a given place.
    std::vector<std::filesystem::path> keptFolders() const {
        std::vector<std::filesystem::path> folders;
        const auto drawings = documents() / "drawings";
        if (std::filesystem::is_directory(drawings))
            for (const auto& entry : std::filesystem::directory_iterator(drawings))
                folders.push_back(entry.path());
        return folders;
    }

    void drawLine(float y) { drawStroke(lineAt(y)); }
    // Lets the run loop's time pass and the writes it started land.
    void wait(double seconds) {
        // The order matters: moving the time on starts the writes that are due, waitForWrites
        // holds until they are on disk, and processEvents then delivers what is queued for this
        // thread, such as the news of a failed save. Reading the files or the notice any sooner
        // would race with the writer.
        runLoop.advanceBy(seconds);
        autosave()->waitForWrites();
        QCoreApplication::processEvents();
    }
    bool noticeShown() const { return noticeLine()->isVisible(); }
};

TEST_F(Autosaving, AStrokeReachesTheFilesASecondAfterItEnds) {
    controller->colorRedButton();
    drawLine(100);
    wait(0.9);
    // relaunch emptied the folder, so the file's absence at 0.9 seconds shows that the save waits
    // and does not run as the stroke ends. The next 0.1 brings the time to exactly one second.
    EXPECT_FALSE(std::filesystem::exists(documents() / "drawing0File"));
    wait(0.1);
    const StrokeRecord saved = filesRecord();
    ASSERT_TRUE(saved.newPathArray);
    EXPECT_EQ(saved.newPathArray->size(), 1u);
    // 3 is the pen index that colorRedButton chose, so the colour is seen to travel with the
    // stroke.
    EXPECT_EQ(*saved.newPathColorArray, ColorList{3});
}

TEST_F(Autosaving, RapidStrokesReachTheFilesInOrderAndNoneIsLeftBehind) {
    // Neighbouring strokes get different pens, so a swapped or lost stroke shows in the colours.
    // The list repeats after seven: stroke 7 has pen 1 again, as stroke 0 had.
    const std::int32_t pens[] = {1, 2, 3, 4, 6, 7, 8};
    // The moment each stroke ended, on the test's own count of the time, which grows by the same
    // 0.1 as the run loop's.
    std::vector<double> finishedAt;
    std::size_t lastSaved = 0;
    double now = 0.0;
    for (int i = 0; i < 30; ++i) {
        controller->window()->setFocus();
        board->storeUserPenIndex(pens[i % 7]);
        board->setPen(pens[i % 7]);
        drawLine(20.0f + 14.0f * static_cast<float>(i));
        finishedAt.push_back(now);
        wait(0.1);
        now += 0.1;
        const std::size_t saved = savedStrokes();
        // Saves may lag behind the board, but the count in the files must not fall from one look
        // to the next.
        EXPECT_GE(saved, lastSaved) << "an older drawing replaced a newer one";
        // Counts the strokes that must be saved by now. The 0.05 over a second absorbs rounding in
        // the summed tenths: the stroke of time 0.0 is first due when now is 1.1. Strokes come
        // every 0.1 seconds, so a delay that started again with each of them would leave the files
        // empty throughout and fail here.
        const auto due = std::count_if(finishedAt.begin(), finishedAt.end(),
                                       [&](double t) { return now - t > 1.05; });
        EXPECT_GE(saved, static_cast<std::size_t>(due)) << "a stroke waited over a second";
        lastSaved = saved;
    }
    // The last strokes ended less than a second before the loop did, so their save still needs
    // time to come due.
    wait(1.0);
    const StrokeRecord saved = filesRecord();
    ASSERT_EQ(saved.newPathArray->size(), 30u);
    // The newest stroke stands first in the saved lists: stroke 0 is at index 29 and stroke 29 at
    // index 0.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ((*saved.newPathColorArray)[29 - i], pens[i % 7]) << "stroke " << i;
}

TEST_F(Autosaving, UndoAndClearReachTheFilesAndClearThenReplayBringsTheDrawingBack) {
    drawLine(100);
    drawLine(200);
    wait(1.0);
    // Takes back the last of the two strokes, and the shorter drawing must replace the longer one
    // in the files: 2 becomes 1.
    controller->eraserButton();
    wait(1.0);
    EXPECT_EQ(savedStrokes(), 1u);

    // One stroke is left after the undo, so this one makes two. Both must be in the files after
    // the clear, which empties the board but does not save an empty drawing over them.
    drawLine(300);
    controller->clearButton(); // at once: the stroke before the clear still reaches the files
    wait(1.0);
    EXPECT_EQ(savedStrokes(), 2u);
    // The board was cleared, so the two strokes it holds now can only have come back from the
    // files.
    controller->replayButton();
    ASSERT_TRUE(board->record().newPathArray);
    EXPECT_EQ(board->record().newPathArray->size(), 2u);
}

TEST_F(Autosaving, ADrawingTheBoardDoesNotHoldIsKeptBeforeItIsReplaced) {
    // The drawing from an earlier start. Its short three-point strokes and its colour 4 make it
    // easy to tell from anything drawn by drawLine.
    StrokeRecord old;
    old.newPathArray = PathList{strokeAt(10), strokeAt(20), strokeAt(30)};
    old.newPathColorArray = ColorList{4, 4, 4};
    struct Row {
        const char* name;
        std::function<void()> steps;
        // How many folders are expected under "drawings" once the steps are done.
        std::size_t kept;
        // How many strokes the current drawing's file should hold, kept drawings not counted.
        std::size_t strokesInFiles;
    };
    const Row rows[] = {
        {"start, draw", [this] { drawLine(400); }, 1, 1},
        {"replay, clear, draw",
         [this] {
             // The replay loads the old drawing, but the clear lets go of it again. The new stroke
             // then starts a drawing of its own, so the old one has to be kept first.
             controller->replayButton();
             runReplayToEnd();
             controller->clearButton();
             drawLine(400);
         },
         1, 1},
        {"replay, clear, replay",
         [this] {
             // The second replay brings the same three strokes back. No other drawing ever took
             // their place, so there is nothing to keep.
             controller->replayButton();
             runReplayToEnd();
             controller->clearButton();
             controller->replayButton();
             runReplayToEnd();
         },
         0, 3},
        {"replay without drawing, then draw",
         [this] {
             // The board holds the old drawing after the replay, and the new stroke is added to
             // it: 3 + 1 = 4 strokes. The save loses nothing, so no folder is made.
             controller->replayButton();
             runReplayToEnd();
             drawLine(400);
         },
         0, 4},
        {"start, draw, clear, draw",
         [this] {
             // Two replacements. The first save keeps the old drawing; after the clear, the stroke
             // at 450 begins another drawing, so the one with the stroke at 400 is kept as well.
             drawLine(400);
             wait(1.0);
             controller->clearButton();
             drawLine(450);
         },
         2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        relaunch(old);
        row.steps();
        wait(1.0);
        // One more save with nothing new to write. The counts below are taken after it, so a save
        // that kept the same drawing twice would show.
        controller->saveNewPainting();
        const auto folders = keptFolders();
        ASSERT_EQ(folders.size(), row.kept);
        EXPECT_EQ(savedStrokes(), row.strokesInFiles);
        if (row.kept == 0)
            continue;
        StrokeRecord kept;
        bool foundOld = false;
        for (const auto& folder : folders) {
            // A kept folder is laid out like the documents folder, with the drawing under the same
            // file name, so DrawingFiles can read it once its lookup answers with that folder.
            DrawingFiles([folder] {
                return std::optional(folder);
            }).loadDrawingFromFile(kept, DrawingFiles::kDrawingFileName);
            // Both lists are compared in full; a kept drawing with the right number of strokes but
            // other points or colours does not count.
            foundOld = foundOld || (kept.newPathArray == old.newPathArray &&
                                    kept.newPathColorArray == old.newPathColorArray);
        }
        EXPECT_TRUE(foundOld) << "the old drawing is among the kept ones, whole";
    }
}

// The gallery lists the kept drawings while the board's save is written: the tiles are still the
// drawings as that save leaves them, the one it kept on the way (readable or not) among them.
TEST_F(Autosaving, TheGalleryListsTheDrawingsAsItsSaveLeavesThem) {
    StrokeRecord old;
    old.newPathArray = PathList{strokeAt(10), strokeAt(20)};
    old.newPathColorArray = ColorList{4, 4};
    struct Row {
        const char* name;
        std::function<void()> start;
        // Each stroke but the last is given a second to be saved. The last one is still unsaved
        // when the gallery is asked for, which is the case under test.
        int strokesDrawn;
        std::size_t kept;
    };
    const Row rows[] = {
        {"a drawing in the files, one stroke", [&] { relaunch(old); }, 1, 1},
        {"a drawing in the files, saved once, then another stroke", [&] { relaunch(old); }, 2, 1},
        {"an unreadable drawing in the files",
         [&] {
             // relaunch clears the documents, and the controller goes before the broken file is
             // written, so that the next launch meets it at its start. The list is cut off before
             // its closing tags and cannot be parsed, yet it must be kept like any other drawing.
             relaunch({});
             controller.reset();
             std::ofstream(documents() / DrawingFiles::kDrawingFileName) << "<plist><array>";
             launch();
             settleLaunch();
         },
         1, 1},
        {"no drawing before", [&] { relaunch({}); }, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.start();
        for (int i = 0; i < row.strokesDrawn; ++i) {
            drawLine(100 + 50 * static_cast<float>(i));
            if (i + 1 < row.strokesDrawn)
                wait(1.0);
        }
        controller->drawingsButton();
        finishTransition();
        ASSERT_TRUE(drawingsGallery()->isShown());
        std::size_t keptTiles = 0;
        std::size_t boardTiles = 0;
        for (const GalleryTile& tile : drawingsGallery()->view()->grid()->tiles()) {
            // The comparison adds 1 or 0, so each sum is the number of tiles of that kind.
            keptTiles += tile.kind() == GalleryTile::Kind::Kept;
            boardTiles += tile.kind() == GalleryTile::Kind::Current;
        }
        EXPECT_EQ(keptTiles, row.kept);
        // Checked against the disk as well as the table: a tile with no folder behind it, or a
        // folder without a tile, fails here.
        EXPECT_EQ(keptTiles, keptFolders().size());
        EXPECT_EQ(boardTiles, 1u);
        // The old drawing's strokes are not in this count, because it was moved aside: the second
        // row had two strokes before and has the two new ones now.
        EXPECT_EQ(savedStrokes(), static_cast<std::size_t>(row.strokesDrawn));
        drawingsGallery()->back();
        finishTransition();
    }
}

// The ways a save fails that a test can cause whoever runs it, root included.
// cause starts the trouble; it ends when what cause returns goes. Empty (no owner at all) when
// this run cannot cause it: another user's folder needs root.
struct Trouble {
    const char* name;
    std::function<std::shared_ptr<void>(const std::filesystem::path& documents)> cause;
    // A piece of the message for the user. The notice, the alert and the quit question must each
    // contain it.
    const char* reason;
};

// SetUp starts the app through Autosaving::relaunch, without the enforced file modes. A test here
// that causes a trouble must therefore start anew, by relaunch or oneStrokeThen, before it does
// so.
class SaveFailures : public Autosaving {
protected:
    // The writer's thread starts without root's pass over file modes, as a user's would run.
    void relaunch(const std::optional<StrokeRecord>& drawing) {
        // Has to live through the launch, when the app's threads start. It ends with this
        // function, so the test's own thread can still change owners afterwards.
        const FileModesEnforcedForNewThreads enforced;
        Autosaving::relaunch(drawing);
    }

    static std::shared_ptr<void> changedFolder(const std::filesystem::path& documents,
                                               std::filesystem::perms mode, uid_t owner) {
        std::filesystem::permissions(documents, mode);
        // Only a privileged run may give a folder to another user. The empty pointer returned
        // otherwise tells the test to skip the row.
        if (::chown(documents.c_str(), owner, owner) != 0)
            return {};
        // The pointer itself is null but has an owner, so its deleter still runs when the last
        // copy goes, and use_count is 1. This is why the tests ask for use_count: a plain check of
        // the pointer would take a trouble that was caused for one that was not.
        return {nullptr, [documents](void*) {
                    std::filesystem::permissions(documents, std::filesystem::perms(0755));
                    [[maybe_unused]] const int ignored =
                        ::chown(documents.c_str(), ::getuid(), ::getgid());
                }};
    }

    // A new start with one stroke drawn, then the trouble (an empty owner when this run cannot
    // cause it).
    std::shared_ptr<void> oneStrokeThen(const Trouble& trouble) {
        // No time passes between the stroke and the trouble, so the stroke's save is still to come
        // and runs into it.
        relaunch({});
        drawLine(100);
        return trouble.cause(documents());
    }

    static std::vector<Trouble> troubles() {
        return {
            {"disk full",
             [](const std::filesystem::path&) -> std::shared_ptr<void> {
                 // The limit of 1024 bytes lasts as long as the object. A drawing with one stroke
                 // of lineAt is already larger, so its save cannot be completed.
                 return std::make_shared<FileSizeLimit>(1024);
             },
             "the disk is full"},
            {"folder cannot be made",
             [](const std::filesystem::path& documents) -> std::shared_ptr<void> {
                 // A plain file in the folder's place stops the save for root too. When the
                 // trouble ends the file is removed and no folder is put back, so the next save
                 // has to make the folder itself.
                 std::filesystem::remove_all(documents);
                 std::ofstream(documents) << "a file where the folder goes";
                 return {nullptr, [documents](void*) { std::filesystem::remove(documents); }};
             },
             "cannot be made"},
            {"read-only folder",
             [](const std::filesystem::path& documents) {
                 return changedFolder(documents, std::filesystem::perms(0555), ::getuid());
             },
             "may not write"},
            {"folder of another user",
             [](const std::filesystem::path& documents) {
                 return changedFolder(documents, std::filesystem::perms(0755), 65534);
             },
             "may not write"},
        };
    }
};

TEST_F(SaveFailures, AnAutosaveThatFailsIsToldOnceAndClearedByTheNextSave) {
    for (const Trouble& troubleOf : troubles()) {
        SCOPED_TRACE(troubleOf.name);
        relaunch({});
        drawLine(100);
        // Begins after the relaunch, so that the text holds only what this row logs.
        const LogCapture capture;
        std::shared_ptr<void> trouble = troubleOf.cause(documents());
        if (trouble.use_count() == 0)
            continue;
        wait(1.0);
        drawLine(200);
        wait(1.0);
        const std::string log = capture.text();
        EXPECT_NE(log.find("Drawing not saved"), std::string::npos) << log;
        EXPECT_TRUE(noticeShown());
        EXPECT_NE(noticeLine()->text().toStdString().find(troubleOf.reason), std::string::npos)
            << noticeLine()->text().toStdString();
        // Neither failed save may cost the board a stroke: both are still in memory.
        EXPECT_EQ(board->record().newPathArray->size(), 2u);
        EXPECT_FALSE(controller->saveForSessionEnd());

        // Nothing but the cause is taken away here. The next stroke's save has to clear the
        // notice, and it writes the two strokes that failed before along with the new one, hence
        // 3.
        trouble.reset();
        drawLine(300);
        wait(1.0);
        EXPECT_FALSE(noticeShown());
        EXPECT_EQ(savedStrokes(), 3u);
    }
}

TEST_F(SaveFailures, AReplayWhoseSaveFailsReplaysTheStrokesInMemory) {
    for (const Trouble& troubleOf : troubles()) {
        SCOPED_TRACE(troubleOf.name);
        relaunch({});
        drawLine(100);
        drawLine(200);
        std::shared_ptr<void> trouble = troubleOf.cause(documents());
        if (trouble.use_count() == 0)
            continue;
        // Both strokes are unsaved at this point. The replay must go on with those in memory when
        // the files cannot take them, rather than load a drawing that lacks them.
        controller->replayButton();
        ASSERT_TRUE(board->record().newPathArray);
        EXPECT_EQ(board->record().newPathArray->size(), 2u);
        EXPECT_TRUE(board->isReplaying());
        runReplayToEnd();
        // Lets the queued news of the failure arrive before the notice is looked for.
        QCoreApplication::processEvents();
        EXPECT_TRUE(noticeShown());
        EXPECT_EQ(board->record().newPathArray->size(), 2u);
        trouble.reset();
        // The same two strokes reach the files once the trouble is over, so the replay left them
        // fit to be saved.
        controller->saveNewPainting();
        EXPECT_EQ(savedStrokes(), 2u);
    }
}

// The gallery opens only on a drawing that reached its files: a save that fails is told, and the
// board stays as it was, its strokes there, until a save succeeds.
TEST_F(SaveFailures, AGalleryWhoseSaveFailsStaysClosedAndSaysWhy) {
    for (const Trouble& troubleOf : troubles()) {
        SCOPED_TRACE(troubleOf.name);
        std::shared_ptr<void> trouble = oneStrokeThen(troubleOf);
        if (trouble.use_count() == 0)
            continue;
        controller->drawingsButton();
        finishTransition();
        EXPECT_FALSE(drawingsGallery()->isShown());
        QMessageBox* alert = currentAlert();
        ASSERT_TRUE(alert);
        EXPECT_NE(alert->text().toStdString().find(troubleOf.reason), std::string::npos)
            << alert->text().toStdString();
        alert->close();
        EXPECT_EQ(board->record().newPathArray->size(), 1u);

        trouble.reset();
        // The same button again with nothing drawn in between: the stroke must still count as
        // unsaved, or the gallery would open without writing it.
        controller->drawingsButton();
        finishTransition();
        EXPECT_TRUE(drawingsGallery()->isShown());
        EXPECT_EQ(savedStrokes(), 1u);
        drawingsGallery()->back();
        finishTransition();
    }
}

TEST_F(SaveFailures, ClosingWithADrawingThatCannotBeSavedAsksAndStaysByDefault) {
    for (const Trouble& troubleOf : troubles()) {
        SCOPED_TRACE(troubleOf.name);
        std::shared_ptr<void> trouble = oneStrokeThen(troubleOf);
        if (trouble.use_count() == 0)
            continue;
        // close returns false at once, with the question still open; the answer comes later
        // through its buttons.
        EXPECT_FALSE(controller->window()->close());
        EXPECT_TRUE(controller->window()->isVisible());
        QMessageBox* question = quitQuestion();
        ASSERT_TRUE(question);
        EXPECT_NE(question->text().toStdString().find(troubleOf.reason), std::string::npos);
        ASSERT_TRUE(question->defaultButton());
        EXPECT_EQ(question->defaultButton()->text(), "Stay");
        question->defaultButton()->click();
        EXPECT_TRUE(controller->window()->isVisible());

        // Staying settles nothing for good: the next try to close asks again.
        EXPECT_FALSE(controller->window()->close());
        question = quitQuestion();
        ASSERT_TRUE(question);
        // The trouble still lasts here, so this button has to close the window without a save
        // having succeeded.
        for (QAbstractButton* button : question->buttons())
            if (button->text() == "Quit anyway")
                button->click();
        EXPECT_FALSE(controller->window()->isVisible());
        trouble.reset();
    }
}

// The notice never takes the board's input: a press under it reaches the board, and only its
// small close control dismisses it.
TEST_F(SaveFailures, TheNoticeLetsTheBoardTakeStrokesUnderIt) {
    NoticeLine* notice = noticeLine();
    // Shown directly, with no failed save behind it, since only its place over the board matters
    // here.
    notice->showNotice("The drawing could not be saved: the disk is full.");
    ASSERT_TRUE(notice->isVisible());
    QWidget* container = controller->form().GLContainerView;
    for (const QPoint place : {QPoint(100, 20), QPoint(250, 30)}) {
        SCOPED_TRACE(place.x());
        // Both points must lie under the notice, or finding the board there would prove nothing.
        ASSERT_TRUE(notice->geometry().contains(place));
        // childAt passes over widgets that are transparent to the mouse, so it names the one a
        // press would go to.
        EXPECT_EQ(container->childAt(place), board) << "the notice takes the press";
    }
    QToolButton* close = notice->closeButton();
    ASSERT_TRUE(close->isVisible());
    EXPECT_EQ(container->childAt(close->geometry().center()), close);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(close->isVisible());
}
