// Redo and the undo of a clear through the real keys, the undo button and the mouse on the board,
// on the manual run loop: what comes back into the record (each stroke with its pen), what the
// board shows then (pixel for pixel, read back from GL, against a fresh board that was drawn to
// the same state), and what reaches the files through the autosave.

#include "AppFixture.h"
#include "Autosave.h"
#include "DrawingFiles.h"
#include "DrawingsGallery.h"
#include "GLReadBack.h"
#include "GalleryGrid.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace {

struct Stroke {
    Qt::Key pen;  // the pen's key
    int penIndex; // and its number in the colour list
    std::vector<QPoint> points;
};

// Three strokes that cross one another, so that each undo's eraser runs over the others.
const Stroke kA{Qt::Key_R, 3, {{70, 150}, {130, 160}, {190, 150}, {250, 160}}};
const Stroke kB{Qt::Key_G, 6, {{80, 80}, {140, 140}, {200, 200}, {260, 260}}};
const Stroke kC{Qt::Key_P, 7, {{160, 60}, {165, 150}, {160, 240}, {165, 330}}};
const Stroke kD{Qt::Key_O, 8, {{90, 400}, {160, 380}, {230, 400}}};
const Stroke* const kStrokes[] = {&kA, &kB, &kC, &kD};

StrokeBytes recorded(const Stroke& stroke) {
    std::vector<Point> board;
    for (const QPoint& point : stroke.points)
        board.push_back({static_cast<float>(point.x()), 480.0f - static_cast<float>(point.y())});
    return StrokeBytes::fromPoints(board);
}

// The strokes a record must hold, oldest first; absent: no path list at all.
using Drawing = std::optional<std::vector<Stroke>>;

class Redo : public AppFixture {
public:
    using AppFixture::controller;
    using AppFixture::finishTransition;
    using AppFixture::runLoop;
    using AppFixture::runReplayToEnd;

    void SetUp() override { relaunch(); }

    // A fresh program on a drawing folder of its own.
    void relaunch() {
        controller.reset();
        std::filesystem::remove_all(documents());
        launch();
        settleLaunch();
    }

    void key(int code, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(controller->window(), static_cast<Qt::Key>(code), modifiers);
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void redoWithY() { key(Qt::Key_Y, Qt::ControlModifier); }
    void clear() { key(Qt::Key_Delete); }
    void replay() { key(Qt::Key_Space); }

    void draw(const Stroke& stroke) {
        key(stroke.pen);
        QTest::mousePress(board, Qt::LeftButton, {}, stroke.points.front());
        for (std::size_t i = 1; i < stroke.points.size(); ++i)
            QTest::mouseMove(board, stroke.points[i]);
        QTest::mouseRelease(board, Qt::LeftButton, {}, stroke.points.back());
    }
    void draw(std::initializer_list<Stroke> strokes) {
        for (const Stroke& stroke : strokes)
            draw(stroke);
    }

    QPushButton* undoButton() const {
        return controller->window()->findChild<QPushButton*>("eraserButton");
    }
    // Holds the undo button down for its long press, then lets go.
    void holdUndo() {
        QTest::mousePress(undoButton(), Qt::LeftButton);
        runLoop.advanceBy(MurvaleAppDelegate::kLongPressSeconds);
        QTest::mouseRelease(undoButton(), Qt::LeftButton);
    }

    // Lets replays end and the autosave write.
    void settle() {
        runReplayToEnd();
        runLoop.advanceBy(Autosave::kDelaySeconds);
        autosave()->waitForWrites();
        QCoreApplication::processEvents();
    }

    std::vector<Rgba> boardPixels() {
        board->setCurrentContext();
        return readFramebuffer(board->drawableSize().width(), board->drawableSize().height());
    }

    StrokeRecord filesRecord() const {
        StrokeRecord reread;
        DrawingFiles(&DocumentsDirectory::lookup).loadDrawingFromFile(reread, "drawing0File");
        return reread;
    }

    std::size_t keptDrawings() const {
        const auto folder = documents() / "drawings";
        if (!std::filesystem::exists(folder))
            return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }

    // Each stroke with the pen it was drawn with, newest first in both lists.
    static void expectRecord(const StrokeRecord& record, const Drawing& expected) {
        ASSERT_EQ(record.newPathArray.has_value(), expected.has_value());
        if (!expected)
            return;
        PathList strokes;
        ColorList pens;
        for (const Stroke& stroke : *expected) {
            strokes.push_front(recorded(stroke));
            pens.push_front(stroke.penIndex);
        }
        EXPECT_EQ(*record.newPathArray, strokes);
        if (pens.empty())
            return;
        ASSERT_TRUE(record.newPathColorArray);
        ASSERT_GE(record.newPathColorArray->size(), pens.size());
        EXPECT_EQ(
            ColorList(record.newPathColorArray->begin(),
                      record.newPathColorArray->begin() + static_cast<std::ptrdiff_t>(pens.size())),
            pens);
    }
};

std::size_t differingPixels(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differing += a[i] == b[i] ? 0 : 1;
    return differing;
}

// What a row's user does, one step at a time.
enum class Step {
    A,
    B,
    C,
    D,           // draw that stroke with its pen
    Undo,        // Ctrl+Z
    Redo,        // Ctrl+Shift+Z
    RedoY,       // Ctrl+Y
    HoldUndo,    // a long press on the undo button
    Clear,       // Delete
    Replay,      // Space
    ReplayTick,  // 0.2 s: a replay draws its first stroke
    ReplayToEnd, // the running replay finishes
    Settle,      // the replay ends and the autosave writes
    NewDrawing,  // "New drawing" in the gallery
};

struct RedoRow {
    const char* name;
    std::vector<Step> steps;
    Drawing record;
    // The steps that bring a fresh program's board to the picture the row must end on; none:
    // the picture is not compared.
    std::optional<std::vector<Step>> picture;
};

void PrintTo(const RedoRow& row, std::ostream* out) {
    *out << row.name;
}

class RedoCase : public Redo, public testing::WithParamInterface<RedoRow> {
protected:
    void run(const std::vector<Step>& steps) {
        for (const Step step : steps)
            run(step);
        runReplayToEnd();
    }

    void run(Step step) {
        switch (step) {
        case Step::A:
        case Step::B:
        case Step::C:
        case Step::D:
            draw(*kStrokes[static_cast<std::size_t>(step)]);
            break;
        case Step::Undo:
            undo();
            break;
        case Step::Redo:
            redo();
            break;
        case Step::RedoY:
            redoWithY();
            break;
        case Step::HoldUndo:
            holdUndo();
            break;
        case Step::Clear:
            clear();
            break;
        case Step::Replay:
            replay();
            break;
        case Step::ReplayTick:
            runLoop.advanceBy(0.2);
            break;
        case Step::ReplayToEnd:
            runReplayToEnd();
            break;
        case Step::Settle:
            settle();
            break;
        case Step::NewDrawing:
            controller->drawingsButton();
            finishTransition();
            drawingsGallery()->open(0);
            finishTransition();
            break;
        }
    }
};

using enum Step;
const RedoRow kRows[] = {
    {"RedoAfterTwoUndosBringsBackTheStrokeAsItWasDrawn",
     {A, B, C, Undo, Undo, Redo},
     std::vector{kA, kB},
     {{A, B, C, Undo}}},
    {"CtrlYRedoesEveryUndoneStrokeNewestFirst",
     {A, B, C, Undo, Undo, RedoY, RedoY},
     std::vector{kA, kB, kC},
     {{A, B, C}}},
    {"RedoPastTheEndDoesNothing",
     {A, B, C, Undo, Redo, Redo, Redo},
     std::vector{kA, kB, kC},
     {{A, B, C}}},
    {"RedoWithNothingUndoneDoesNothing", {A, B, Redo}, std::vector{kA, kB}, {{A, B}}},
    {"HoldingUndoRedoesAndItsReleaseUndoesNothing",
     {A, B, C, Undo, Undo, HoldUndo},
     std::vector{kA, kB},
     {{A, B, C, Undo}}},
    {"ANewStrokeEmptiesTheRedoList",
     {A, B, C, Undo, D, Redo},
     std::vector{kA, kB, kD},
     {{A, B, C, Undo, D}}},
    {"UndoDuringAReplayThenRedoReplaysWithTheStrokeBack",
     {A, B, C, Replay, ReplayTick, Undo, ReplayTick, Redo},
     std::vector{kA, kB, kC},
     {{A, B, C, Replay}}},
    // The pixels under the eraser's trail are gone with the replay: the stroke is drawn again.
    {"AfterAReplayOfTheSameDrawingTheRedoneStrokeIsDrawnOverTheGlow",
     {A, B, C, Undo, Replay, ReplayToEnd, Redo},
     std::vector{kA, kB, kC},
     {{A, B, Replay, ReplayToEnd, C}}},
    {"TheRedoneStrokeReachesTheFilesThroughTheAutosave",
     {A, B, C, Undo, Settle, Redo},
     std::vector{kA, kB, kC},
     std::nullopt},
    {"ClearThenUndoBringsTheDrawingBackWithTheGlowReplay",
     {A, B, Clear, Undo},
     std::vector{kA, kB},
     {{A, B, Replay}}},
    {"ASecondClearAndUndoWorksTheSame",
     {A, B, Clear, Undo, ReplayToEnd, Clear, Clear, Undo},
     std::vector{kA, kB},
     {{A, B, Replay}}},
    {"AStrokeAfterAClearMakesItFinal",
     {A, B, Clear, D, Undo, Undo},
     std::vector<Stroke>{},
     std::nullopt},
    {"AClearEmptiesTheRedoList", {A, B, C, Undo, Clear, Redo}, std::nullopt, {{A, B, Clear}}},
    {"ANewDrawingFromTheGalleryForgetsTheUndoneAndTheCleared",
     {A, B, C, Undo, NewDrawing, Redo, Undo},
     std::nullopt,
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Commands, RedoCase, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<RedoRow>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

TEST_P(RedoCase, EndsOnTheRecordThePicturesAndTheFilesItShould) {
    const RedoRow& row = GetParam();
    run(row.steps);
    expectRecord(board->record(), row.record);
    EXPECT_FALSE(board->record().isStrokeOpen());
    const std::vector<Rgba> shown = boardPixels();
    settle();
    expectRecord(board->record(), row.record);
    // The files hold what the board holds (without a path list, whatever they held before).
    if (row.record)
        expectRecord(filesRecord(), row.record);
    if (!row.picture)
        return;
    relaunch();
    run(*row.picture);
    EXPECT_EQ(differingPixels(shown, boardPixels()), 0u);
}

TEST_F(Redo, AClearUndoneIsNotKeptTwiceWhileAClearMadeFinalIsKept) {
    draw({kA, kB});
    settle();
    clear();
    undo();
    settle();
    draw(kD);
    settle();
    EXPECT_EQ(keptDrawings(), 0u) << "the drawing came back to the board, so it is not kept";
    expectRecord(filesRecord(), std::vector{kA, kB, kD});

    clear();
    draw(kC);
    settle();
    EXPECT_EQ(keptDrawings(), 1u) << "the cleared drawing is kept as before";
    expectRecord(filesRecord(), std::vector{kC});
}

TEST_F(Redo, TheGalleryTakesNeitherUndoNorRedo) {
    draw({kA, kB});
    undo();
    controller->drawingsButton();
    finishTransition();
    GalleryView* view = drawingsGallery()->view();
    ASSERT_TRUE(view);
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z})
        QTest::keyClick(view->grid(), keys.key(), keys.keyboardModifiers());
    expectRecord(board->record(), std::vector{kA});
    EXPECT_EQ(board->redoList().size(), 1u);
}

TEST_F(Redo, PuttingAStrokeBackLeavesTheColourCycleRunning) {
    draw({kA, kB});
    undo();
    key(Qt::Key_W, Qt::ShiftModifier);
    ASSERT_TRUE(board->isColorFantasyRunning());
    redo();
    EXPECT_TRUE(board->isColorFantasyRunning());
    EXPECT_EQ(board->penIndex(), kB.penIndex);
    expectRecord(board->record(), std::vector{kA, kB});
}
