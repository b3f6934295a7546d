// Commands that arrive while a stroke is being drawn or a glow replay runs, through the real
// keys, buttons and mouse events: none splits the stroke or the replay, the path and colour lists
// stay paired, every stroke keeps the pen it was drawn with, and the replayed picture is the one a
// fresh replay of the same record draws.

#include "AppFixture.h"
#include "DrawingFiles.h"
#include "ShownColor.h"

#include <QDir>
#include <QTest>
#include <functional>

namespace {

// Three strokes across the board, in view points, and how the board records them.
const std::vector<QPoint> kRedStroke{{100, 100}, {150, 100}, {200, 100}};
const std::vector<QPoint> kGreenStroke{{100, 200}, {150, 200}, {200, 200}};
const std::vector<QPoint> kBlueStroke{{100, 300}, {150, 300}, {200, 300}};

StrokeBytes recorded(const std::vector<QPoint>& points) {
    std::vector<Point> board;
    for (const QPoint& point : points)
        board.push_back({static_cast<float>(point.x()), 480.0f - static_cast<float>(point.y())});
    return StrokeBytes::fromPoints(board);
}

struct RecordWanted {
    std::optional<PathList> strokes; // absent: the path list is absent
    ColorList pens;                  // the colour entries of those strokes, newest first
};

const RecordWanted kAllThree{
    PathList{recorded(kBlueStroke), recorded(kGreenStroke), recorded(kRedStroke)}, {4, 6, 3}};
const RecordWanted kBlueUndone{PathList{recorded(kGreenStroke), recorded(kRedStroke)}, {6, 3}};
const RecordWanted kCleared{std::nullopt, {}};

} // namespace

class MidwayCommands : public AppFixture {
protected:
    void SetUp() override {
        std::filesystem::remove_all(documents());
        QDir(album.folder()).removeRecursively();
        launch();
        settleLaunch();
    }

    void press(QPoint at) { QTest::mousePress(board, Qt::LeftButton, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(board, at); }
    void release(QPoint at) { QTest::mouseRelease(board, Qt::LeftButton, {}, at); }

    void drawWithMouse(const std::vector<QPoint>& points, bool lift = true) {
        press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            moveTo(points[i]);
        if (lift)
            release(points.back());
    }

public:
    // What the table's commands reach the program through.
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(controller->window(), static_cast<Qt::Key>(key), modifiers);
    }
    MurvaleAppDelegate& app() { return *controller; }

protected:
    // Red, green, then blue; the blue stroke is still being drawn unless finished is true.
    void drawRedGreenBlue(bool finished) {
        key(Qt::Key_R);
        drawWithMouse(kRedStroke);
        key(Qt::Key_G);
        drawWithMouse(kGreenStroke);
        key(Qt::Key_B);
        drawWithMouse(kBlueStroke, finished);
    }

    void runToIdle() {
        runReplayToEnd();
        runLoop.advanceBy(1.0); // delayed photo captures
        album.waitForPending();
        QCoreApplication::processEvents();
    }

    // The record must pair each stroke with the pen it was drawn with.
    static void expectRecord(const StrokeRecord& record, const RecordWanted& expected) {
        ASSERT_EQ(record.newPathArray.has_value(), expected.strokes.has_value());
        if (!expected.strokes)
            return;
        EXPECT_EQ(*record.newPathArray, *expected.strokes);
        ASSERT_TRUE(record.newPathColorArray);
        ASSERT_GE(record.newPathColorArray->size(), expected.pens.size());
        const ColorList pens(record.newPathColorArray->begin(),
                             record.newPathColorArray->begin() +
                                 static_cast<std::ptrdiff_t>(expected.pens.size()));
        EXPECT_EQ(pens, expected.pens);
    }

    StrokeRecord filesRecord() const {
        StrokeRecord reread;
        DrawingFiles(&DocumentsDirectory::lookup).loadDrawingFromFile(reread, "drawing0File");
        return reread;
    }

    // What the board shows after replaying its record afresh.
    QImage freshReplay() {
        controller->replayButton();
        runReplayToEnd();
        return board->layer().image();
    }

    bool progressShown() const {
        return controller->form().murvaleContainerView->subviews().contains(
            controller->form().progressView);
    }
};

struct Command {
    const char* name;
    void (*run)(MidwayCommands&);
};

struct MidwayRow {
    Command command;
    RecordWanted duringStroke;
    RecordWanted duringReplay;
};

// Rows print as their names.
void PrintTo(const MidwayRow& row, std::ostream* out) {
    *out << row.command.name;
}

class CommandDuring : public MidwayCommands, public testing::WithParamInterface<MidwayRow> {};

const MidwayRow kMidwayRows[] = {
    {{"PenKey", [](MidwayCommands& t) { t.key(Qt::Key_R); }}, kAllThree, kAllThree},
    {{"ColourCycleKey", [](MidwayCommands& t) { t.key(Qt::Key_W, Qt::ShiftModifier); }},
     kAllThree,
     kAllThree},
    {{"UndoKey", [](MidwayCommands& t) { t.key(Qt::Key_Z, Qt::ControlModifier); }},
     kBlueUndone,
     kBlueUndone},
    {{"UndoButton", [](MidwayCommands& t) { t.app().eraserButton(); }}, kBlueUndone, kBlueUndone},
    // Nothing was undone (a new stroke forgets what was), so redo only ends the stroke.
    {{"RedoKey",
      [](MidwayCommands& t) { t.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
     kAllThree,
     kAllThree},
    {{"RedoKeyY", [](MidwayCommands& t) { t.key(Qt::Key_Y, Qt::ControlModifier); }},
     kAllThree,
     kAllThree},
    {{"ClearKey", [](MidwayCommands& t) { t.key(Qt::Key_Delete); }}, kCleared, kCleared},
    {{"ReplayKey", [](MidwayCommands& t) { t.key(Qt::Key_Space); }}, kAllThree, kAllThree},
    {{"SaveKey", [](MidwayCommands& t) { t.key(Qt::Key_S, Qt::ControlModifier); }},
     kAllThree,
     kAllThree},
    {{"WebsiteKey", [](MidwayCommands& t) { t.key(Qt::Key_F1); }}, kAllThree, kAllThree},
    {{"CloseWindow", [](MidwayCommands& t) { t.app().window()->close(); }}, kAllThree, kAllThree},
};

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandDuring, testing::ValuesIn(kMidwayRows),
                         [](const testing::TestParamInfo<MidwayRow>& row) {
                             return std::string(row.param.command.name);
                         });

TEST_P(CommandDuring, AStrokeEndsItFirstAndTheRestOfThatTouchIsIgnored) {
    const MidwayRow& row = GetParam();
    drawRedGreenBlue(false);
    row.command.run(*this);
    EXPECT_FALSE(board->record().isStrokeOpen());
    EXPECT_TRUE(board->record().currentStrokeArray.empty());
    expectRecord(board->record(), row.duringStroke);

    // The button is still down: what the mouse does until it lifts draws and records nothing.
    const QImage before = board->layer().image();
    moveTo({250, 300});
    moveTo({300, 350});
    release({300, 350});
    if (!board->isReplaying()) {
        EXPECT_EQ(board->layer().image(), before);
    }
    runToIdle();
    expectRecord(board->record(), row.duringStroke);

    // Whatever reaches the files is paired the same way.
    controller->saveNewPainting();
    if (row.duringStroke.strokes)
        expectRecord(filesRecord(), row.duringStroke);
}

TEST_P(CommandDuring, AReplayNeverMixesPensAndEndsOnTheFreshReplaysPicture) {
    const MidwayRow& row = GetParam();
    drawRedGreenBlue(true);
    key(Qt::Key_Space);
    runLoop.advanceBy(0.2); // the oldest stroke is replayed, two are still to come
    ASSERT_TRUE(board->isReplaying());
    row.command.run(*this);
    runToIdle();
    EXPECT_FALSE(board->isReplaying());
    EXPECT_FALSE(progressShown());
    expectRecord(board->record(), row.duringReplay);
    controller->saveNewPainting();
    if (row.duringReplay.strokes) {
        expectRecord(filesRecord(), row.duringReplay);
        const QImage replayed = board->layer().image();
        EXPECT_TRUE(replayed == freshReplay()) << "the picture differs from a fresh replay";
    }
}

TEST_F(MidwayCommands, ATouchDuringAReplayDrawsAndRecordsNothing) {
    drawRedGreenBlue(true);
    key(Qt::Key_Space);
    runLoop.advanceBy(0.2);
    drawWithMouse({{30, 400}, {80, 420}, {120, 440}});
    runToIdle();
    expectRecord(board->record(), kAllThree);
    EXPECT_EQ(board->record().newPathColorArray->size(), 3u) << "no colour entry of its own";
    const QImage replayed = board->layer().image();
    EXPECT_TRUE(replayed == freshReplay());
    EXPECT_EQ(shownBrightness(replayed, 80, 420), 0);
}

TEST_F(MidwayCommands, ASaveDuringAReplayCapturesTheFinishedBoardWithoutOverlay) {
    drawRedGreenBlue(true);
    key(Qt::Key_S, Qt::ControlModifier);
    finish(panelAnimation());
    runLoop.advanceBy(0.4);
    key(Qt::Key_Space);
    runLoop.advanceBy(0.2); // the capture's moment has come; the replay's first stroke has not
    EXPECT_TRUE(board->isReplaying());
    EXPECT_TRUE(QDir(album.folder()).entryList({"*.png"}, QDir::Files).isEmpty())
        << "the capture waits for the replay's end";
    EXPECT_TRUE(progressShown());

    runToIdle();
    EXPECT_FALSE(progressShown()) << "the save's end leaves no progress view behind";
    const QStringList pictures = QDir(album.folder()).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(pictures.size(), 1);
    const QImage picture(QDir(album.folder()).filePath(pictures[0]));
    const QImage finished = board->layer().image();
    // Along the strokes, right of the panel and under where the progress view lies.
    for (const QPoint at : {QPoint(150, 100), QPoint(180, 200), QPoint(120, 300), QPoint(40, 200)})
        EXPECT_EQ(picture.pixelColor(at), shownColor(finished, at.x(), at.y()))
            << at.x() << "," << at.y();
    EXPECT_GT(shownBrightness(finished, 150, 100), 300) << "the glow core is in the picture";
}

TEST_F(MidwayCommands, ASaveCompletingDuringAReplayLeavesTheReplaysProgressView) {
    drawRedGreenBlue(true);
    controller->saveButton();
    runLoop.advanceBy(0.5); // captured: the save shows its progress and stores the picture
    key(Qt::Key_Space);
    runLoop.advanceBy(0.2);
    ASSERT_TRUE(board->isReplaying());
    album.waitForPending();
    QCoreApplication::processEvents(); // the save's completion
    EXPECT_TRUE(progressShown()) << "the replay still owns it";
    drawWithMouse({{150, 400}, {200, 420}});
    expectRecord(board->record(), kAllThree);
    runReplayToEnd();
    EXPECT_FALSE(progressShown());
}
