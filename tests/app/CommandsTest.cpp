/*
 * Drives the app through its buttons, shortcuts and window, then checks what the board, the
 * settings, the picture indicators and the drawing files hold. The pen tests launch the app
 * themselves, because launching reads the stored pen; the command tests rely on the launch in the
 * inherited set-up and settle it before they draw. Time passes only where a test advances the run
 * loop, so a replay or a long press can be stopped at a chosen instant. Expected pens are numbers
 * that skip 5.
 */
#include "AppFixture.h"
#include "DrawingFiles.h"
#include "GLReadBack.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace {

// The widget's dynamic property tells which image it shows. An indicator without that property
// yields an empty string, so it fails the map comparison instead of passing unnoticed.
QString imageOf(QLabel* indicator) {
    return indicator->property("imageName").toString();
}

std::map<int, QString> indicatorImages(const MurvaleAppDelegate& c) {
    return {{1, imageOf(c.form().toolImageView1)}, {2, imageOf(c.form().toolImageView2)},
            {3, imageOf(c.form().toolImageView3)}, {4, imageOf(c.form().toolImageView4)},
            {6, imageOf(c.form().toolImageView6)}, {7, imageOf(c.form().toolImageView7)},
            {8, imageOf(c.form().toolImageView8)}};
}

// Builds the complete expected set, so a comparison also catches a second indicator left lit. For
// pen 7, "pink button.png" becomes "pink buttonSel.png" and the other six stay plain.
std::map<int, QString> imagesWithSelected(int pen) {
    std::map<int, QString> images{{1, "Blue Button.png"},  {2, "Yellow Button.png"},
                                  {3, "Red Button.png"},   {4, "Blue Button.png"},
                                  {6, "Green Button.png"}, {7, "pink button.png"},
                                  {8, "orange button.png"}};
    // The pen has to be one of the seven keys: operator[] would add an empty entry for any other
    // number, and the maps could then never match.
    images[pen].replace(".png", "Sel.png");
    return images;
}

QPushButton* button(const MurvaleAppDelegate& c, const char* name) {
    return c.window()->findChild<QPushButton*>(name);
}

} // namespace

class PenButtons : public AppFixture {
protected:
    void SetUp() override {} // each case launches after choosing what is stored
};

TEST_F(PenButtons, LaunchSelectsTheStoredPenOrYellow) {
    struct Row {
        const char* name;
        std::optional<QVariant> stored;
        int pen;
    };
    // A stored number counts only if a pen has it. 4, 1 and 8 are kept, while 5 (the gap in the
    // numbering), 9, -3 and a word all fall back to pen 2.
    const Row rows[] = {
        {"first start", std::nullopt, 2},
        {"stored 4", 4, 4},
        {"stored 1", 1, 1},
        {"stored 5", 5, 2},
        {"stored 9", 9, 2},
        {"stored -3", -3, 2},
        {"not an integer", "blue", 2},
        {"stored 8", 8, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Writes through QSettings directly, so that a row can store a value that is not an
        // integer.
        QSettings raw;
        // The previous row's launch leaves a pen behind, so each row starts by dropping it.
        raw.remove("penIndex");
        if (row.stored)
            raw.setValue("penIndex", *row.stored);
        raw.sync();
        launch();
        EXPECT_EQ(userPenIndex(), row.pen);
        EXPECT_EQ(board->penIndex(), row.pen);
        EXPECT_EQ(board->storedPenIndex(), row.pen);
        // The fallback has to reach the settings too: after a launch with 9 stored, the key reads
        // 2.
        EXPECT_EQ(settings.integerForKey("penIndex"), row.pen);
        EXPECT_EQ(indicatorImages(*controller), imagesWithSelected(row.pen));
    }
}

TEST_F(PenButtons, EachButtonLightsItsPenSelectsItAndRemembersIt) {
    launch();
    struct Row {
        const char* button;
        int pen;
    };
    const Row rows[] = {{"colorWhiteButton", 1}, {"colorYellowButton", 2}, {"colorRedButton", 3},
                        {"colorBlueButton", 4},  {"colorGreenButton", 6},  {"colorPinkButton", 7},
                        {"colorOrangeButton", 8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // The play count runs on from row to row, so each row compares with the count just before
        // its own click.
        const int picks = plays["pickupChalk5"];
        button(*controller, row.button)->click();
        EXPECT_EQ(board->penIndex(), row.pen);
        EXPECT_EQ(board->storedPenIndex(), row.pen);
        EXPECT_EQ(userPenIndex(), row.pen);
        EXPECT_EQ(settings.integerForKey("penIndex"), row.pen);
        EXPECT_EQ(indicatorImages(*controller), imagesWithSelected(row.pen));
        // The image name alone could be right while the image failed to load, so one pixmap is
        // checked as well.
        EXPECT_FALSE(controller->form().toolImageView1->pixmap().isNull());
        EXPECT_EQ(plays["pickupChalk5"], picks + 1);
    }
}

// The test never writes the setting itself, so pen 7 can reach the second launch only if choosing
// it stored it.
TEST_F(PenButtons, ARestartKeepsTheChosenPen) {
    launch();
    controller->colorPinkButton();
    launch();
    EXPECT_EQ(board->penIndex(), 7);
    EXPECT_EQ(imageOf(controller->form().toolImageView7), "pink buttonSel.png");
}

TEST_F(PenButtons, KeyboardShortcutsAndTheLongPressOnWhite) {
    launch();
    settleLaunch();
    QWidget* window = controller->window();
    QTest::keyClick(window, Qt::Key_R);
    EXPECT_EQ(board->penIndex(), 3);
    QTest::keyClick(window, Qt::Key_O);
    EXPECT_EQ(board->penIndex(), 8);

    QPushButton* white = button(*controller, "colorWhiteButton");
    // Emits the signal without a mouse, which leaves the run loop as the only clock. The hold
    // counts from 0.6 seconds: at 0.59 the colour cycle is still off, and 0.01 later it is on.
    emit white->pressed();
    runLoop.advanceBy(0.59);
    EXPECT_FALSE(board->isColorFantasyRunning());
    runLoop.advanceBy(0.01);
    EXPECT_TRUE(board->isColorFantasyRunning());
    emit white->released();
    // A real long press also ends in a click on white, and that click must not stop the cycle the
    // hold has just started. The G key does stop it, and Shift+W starts it without any hold.
    white->click();
    EXPECT_TRUE(board->isColorFantasyRunning()) << "white keeps the cycle";
    QTest::keyClick(window, Qt::Key_G);
    EXPECT_FALSE(board->isColorFantasyRunning());
    QTest::keyClick(window, Qt::Key_W, Qt::ShiftModifier);
    EXPECT_TRUE(board->isColorFantasyRunning());

    for (const char* name : {"colorWhiteButton", "eraserButton", "replayButton", "vexloButton"}) {
        EXPECT_FALSE(button(*controller, name)->accessibleName().isEmpty()) << name;
        EXPECT_FALSE(button(*controller, name)->toolTip().isEmpty()) << name;
    }
}

class Commands : public AppFixture {
protected:
    bool drawingFileExists() const { return std::filesystem::exists(documents() / "drawing0File"); }
};

TEST_F(Commands, ClearWithNothingDrawnTouchesNoFileAndReselectsThePen) {
    settleLaunch();
    controller->colorRedButton();
    // Sets a glow before the clear, so that the point size of 32 and the 0.3 checked at the end
    // must come from selecting the pen again.
    board->setGlow(9);
    // Taken just before the clear, to show that clearing an empty board presents exactly one
    // frame.
    const auto presents = board->layer().presentCount();
    controller->clearButton();
    EXPECT_FALSE(drawingFileExists());
    EXPECT_FALSE(std::filesystem::exists(documents() / "pathColorFile"));
    EXPECT_EQ(board->layer().presentCount(), presents + 1);
    EXPECT_EQ(glFloat(GL_POINT_SIZE), 32.0f);
    EXPECT_FLOAT_EQ(board->currentA(), 0.3f);
}

TEST_F(Commands, ReplaySavesReloadsAndReplaysTheDrawing) {
    settleLaunch();
    drawStroke({{100, 100}, {150, 100}, {200, 150}});
    controller->colorBlueButton();
    drawStroke({{100, 300}, {200, 300}});
    controller->replayButton();
    EXPECT_TRUE(drawingFileExists());
    EXPECT_TRUE(board->isReplaying());
    runReplayToEnd();
    EXPECT_EQ(board->record().newPathArray->size(), 2u);
    // Newest first: the blue stroke (4) was drawn after the yellow one (2).
    EXPECT_EQ(*board->record().newPathColorArray, (ColorList{4, 2}));

    // A replay right after a clear replays what the files hold.
    controller->clearButton();
    // A clear leaves the optional without a value, not with an empty list, so code that reads the
    // record has to test it first.
    EXPECT_FALSE(board->record().newPathArray.has_value());
    controller->replayButton();
    ASSERT_TRUE(board->record().newPathArray);
    EXPECT_EQ(board->record().newPathArray->size(), 2u);
    runReplayToEnd();

    // And a second replay in a row writes back what the first read, and replays it again.
    const auto before = std::filesystem::file_size(documents() / "drawing0File");
    controller->replayButton();
    EXPECT_TRUE(board->isReplaying());
    runReplayToEnd();
    // An equal size shows that the second save neither lost strokes nor added them twice.
    EXPECT_EQ(std::filesystem::file_size(documents() / "drawing0File"), before);
    EXPECT_EQ(board->record().newPathArray->size(), 2u);
}

TEST_F(Commands, ClearDuringAReplayStopsItAndUncoversTheBoard) {
    settleLaunch();
    drawStroke({{100, 100}, {150, 100}});
    drawStroke({{100, 200}, {150, 200}});
    controller->replayButton();
    // Stops part way, while the replay still has steps to run.
    runLoop.advanceBy(0.2);
    ASSERT_TRUE(board->isReplaying());
    controller->clearButton();
    EXPECT_FALSE(board->isReplaying());
    EXPECT_FALSE(controller->form().murvaleContainerView->subviews().contains(
        controller->form().progressView));
    // A call still pending for the board would go on working after the clear.
    EXPECT_EQ(runLoop.pendingCallCount(board), 0u);
    EXPECT_EQ(glFloat(GL_POINT_SIZE), 32.0f) << "the pen's look is back";
}

TEST_F(Commands, UndoButtonTakesBackTheNewestStroke) {
    settleLaunch();
    drawStroke({{10, 10}, {60, 10}});
    drawStroke({{10, 100}, {60, 100}});
    controller->eraserButton();
    EXPECT_EQ(board->record().newPathArray->size(), 1u);
    EXPECT_EQ(board->penIndex(), userPenIndex());
}

TEST_F(Commands, WebsiteOpensTheConfiguredWebAddressOnly) {
    controller->vexloButton();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(MurvaleAppDelegate::kDefaultWebsite));

    settings.setStringForKey("https://example.org/murvale", "websiteURL");
    controller->vexloButton();
    EXPECT_EQ(opened.back(), QUrl("https://example.org/murvale"));

    // None of these may reach the opener. The check after the loop still counts two addresses, the
    // default one and the example.org one.
    for (const char* unsafe : {"file:///etc/passwd", "javascript:alert(1)", "", "not a url"}) {
        settings.setStringForKey(unsafe, "websiteURL");
        controller->vexloButton();
    }
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Commands, ClosingTheWindowSavesTheDrawing) {
    settleLaunch();
    drawStroke({{100, 100}, {200, 200}});
    controller->window()->close();
    ASSERT_TRUE(drawingFileExists());
    // Reads the strokes back from disk through a separate reader, so the board's own record cannot
    // hide a failed save.
    DrawingFiles files(&DocumentsDirectory::lookup);
    StrokeRecord reread;
    files.loadDrawingFromFile(reread, "drawing0File");
    ASSERT_TRUE(reread.newPathArray);
    EXPECT_EQ(reread.newPathArray->size(), 1u);
}
