// The gallery of the user's drawings in the whole application: shown over the board with the
// fade and gone again unchanged; the board's drawing kept before another replaces it; the
// keyboard, taps, long presses and the trash menu; thumbnails at the scene's device pixels, from
// the disk cache when current and re-made when stale; damaged drawings as "cannot be shown".

#include "AppFixture.h"
#include "DrawingsGallery.h"
#include "FittedWindow.h"
#include "GalleryGrid.h"
#include "GalleryView.h"
#include "PenTable.h"
#include "ThumbnailCache.h"

#include <QHelpEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <atomic>
#include <chrono>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A maker that counts its pictures and paints them one grey.
struct CountingMaker : ThumbnailMaker {
    // The folder and the wanted flag are ignored and no file is read, so a rise in the count can
    // only mean that ThumbnailCache asked for a new picture instead of using its own.
    QImage thumbnail(const fs::path&, QSize pixels, const std::atomic<bool>&) const override {
        ++made;
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(90, 90, 90));
        return picture;
    }
    // Mutable because thumbnail() is const and the cache test holds its maker as const.
    mutable std::atomic<int> made{0};
};

// Horizontal strokes 20 units apart, going down from y. Both lists are filled at the front in the
// same step, so each colour stays beside its stroke and the last stroke made comes first:
// recordOf(3, 100) holds the lines at 140, 120 and 100, in that order. With no strokes the lists
// exist but are empty.
StrokeRecord recordOf(int strokes, float y) {
    StrokeRecord record;
    record.newPathArray.emplace();
    record.newPathColorArray.emplace();
    for (int i = 0; i < strokes; ++i) {
        const std::vector<Point> points = {{100, y + static_cast<float>(i) * 20},
                                           {220, y + static_cast<float>(i) * 20}};
        record.newPathArray->push_front(StrokeBytes::fromPoints(points));
        record.newPathColorArray->push_front(3);
    }
    return record;
}

// Loads into a fresh record and counts its paths. A record that still has no path list gives -1,
// which keeps that case apart from a drawing with no strokes in it.
int strokesIn(const fs::path& folder) {
    StrokeRecord record;
    DrawingFiles([folder] {
        return std::optional(folder);
    }).loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);
    return record.newPathArray ? static_cast<int>(record.newPathArray->size()) : -1;
}

} // namespace

class Gallery : public AppFixture {
protected:
    // Leftovers go before AppFixture::SetUp() runs, so that nothing it starts can pick up a
    // drawing from an earlier test.
    void SetUp() override {
        removeDrawings();
        AppFixture::SetUp();
        settleLaunch();
    }
    // The controller goes first, so that anything it writes on its way out is removed as well.
    void TearDown() override {
        controller.reset();
        removeDrawings();
    }

    // Each test starts without drawings, kept or current, and with an empty trash.
    void removeDrawings() const {
        std::error_code ignored;
        // The parent of "files" is the whole Trash folder, so what is stored beside the files goes
        // with them. An absent folder is no error here.
        fs::remove_all(trashFiles().parent_path(), ignored);
        const std::optional<fs::path> folder = DocumentsDirectory::lookup();
        if (!folder)
            return;
        // With the error code, a folder that cannot be read gives an iterator already at its end,
        // and the loop does nothing instead of throwing.
        for (const auto& entry : fs::directory_iterator(*folder, ignored))
            fs::remove_all(entry.path(), ignored);
    }

    // Each kept drawing has a folder of its own in here, while the board's drawing lies directly
    // in documents().
    fs::path drawings() const { return documents() / "drawings"; }

    // A kept drawing of that many strokes, last written minutesAgo.
    fs::path keep(const std::string& name, int strokes, int minutesAgo) const {
        const fs::path folder = drawings() / name;
        fs::create_directories(folder);
        // DrawingFiles asks a function for its folder. Handing it this one makes the ordinary
        // saving code write into the kept folder instead of the board's.
        DrawingFiles([folder] {
            return std::optional(folder);
        }).saveDrawingToFile(recordOf(strokes, 100), DrawingFiles::kDrawingFileName);
        // Set after the saving, which stamps the file with the present time. The gallery puts the
        // latest written drawing first, so minutesAgo decides a drawing's place among the tiles.
        fs::last_write_time(folder / "drawing0File",
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
        return folder;
    }

    // The check for existence is needed because this iterator throws on a missing folder, and
    // "drawings" is missing until something has been kept. The order of the result is unspecified:
    // the tests use [0] only after asserting that there is one folder.
    std::vector<fs::path> keptFolders() const {
        std::vector<fs::path> folders;
        if (fs::exists(drawings()))
            for (const auto& entry : fs::directory_iterator(drawings()))
                folders.push_back(entry.path());
        return folders;
    }

    // Goes through the controller's button as a user would and lets the fade end, so the view
    // returned is at rest. The gallery drops its view some time after closing, so a test that
    // opens it again must take the new pointer.
    GalleryView* showGallery() {
        controller->drawingsButton();
        finishTransition();
        return drawingsGallery()->view();
    }

    // The order matters: first the work is waited for, then the events it has posted are run. The
    // other way round, a picture finished in between could still be on its way to its tile.
    void fillThumbnails(GalleryView* view) {
        view->thumbnailQueue()->waitForDone();
        QCoreApplication::processEvents();
    }

    // Sent straight to the grid, whatever has the focus, so a test that is about focus has to
    // check hasFocus() as well.
    void key(GalleryView* view, Qt::Key code) { QTest::keyClick(view->grid(), code); }

    // Goes through the board's input, unlike keep(), which writes files. The strokes lie 20 units
    // apart, so several of them stay separate lines.
    void drawStrokes(int count, qreal y) {
        for (int i = 0; i < count; ++i)
            drawStroke({{100, y + i * 20}, {160, y + i * 20}, {220, y + i * 20}});
    }

    // A record without a path list counts as 0 here, not as -1 as in strokesIn(): to these tests
    // an untouched board and an emptied one are the same.
    int boardStrokes() const {
        return board->record().newPathArray ? static_cast<int>(board->record().newPathArray->size())
                                            : 0;
    }

    // The place the freedesktop.org trash specification gives under HOME when XDG_DATA_HOME is not
    // set.
    fs::path trashFiles() const {
        return fs::path(qEnvironmentVariable("HOME").toStdString()) / ".local/share/Trash/files";
    }
};

TEST_F(Gallery, FadesInOverTheWholeSceneAndBackLeavingTheBoardUnchanged) {
    drawStrokes(2, 100);
    GalleryView* view = showGallery();
    ASSERT_TRUE(view);
    TransitionView* container = controller->form().murvaleContainerView;
    // The last subview is the topmost one, so the gallery lies over the board and the panel.
    EXPECT_EQ(container->subviews().back(), view);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 320, 480));
    EXPECT_EQ(view->grid()->focusIndex(), DrawingsGallery::kCurrentTile);
    EXPECT_TRUE(view->grid()->hasFocus());

    // Escape only starts the fade. Its animation has to be read now, because finishTransition()
    // ends it and the container then no longer holds the view.
    key(view, Qt::Key_Escape);
    const TransitionView::Animation* fade =
        container->animationForKey(TransitionView::kAnimationKey);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->type, TransitionType::Fade);
    EXPECT_DOUBLE_EQ(fade->duration, DrawingsGallery::kFadeSeconds);
    finishTransition();
    EXPECT_FALSE(drawingsGallery()->isShown());
    EXPECT_FALSE(container->subviews().contains(view));
    EXPECT_EQ(boardStrokes(), 2);
    // Nothing was chosen, so nothing may have been kept: a look at the gallery must not copy the
    // board's drawing.
    EXPECT_TRUE(keptFolders().empty());
}

// Closed, the gallery lets go of its view and its pictures once the fade is over (not only when
// it is closed the next time), and opens again with them made anew or read from their files.
TEST_F(Gallery, ClosedItLetsGoOfItsViewAndPicturesOnceTheFadeIsOver) {
    keep("2026-01-01 10.00.00", 3, 5);
    GalleryView* view = showGallery();
    ASSERT_TRUE(view);
    fillThumbnails(view);
    // The kept drawing is the last tile, after "New drawing" and the board's own.
    ASSERT_TRUE(view->grid()->tiles().back().hasPicture());
    // A QPointer turns null when its object is destroyed, so it can watch the view go without
    // being left dangling.
    const QPointer<GalleryView> closed = view;
    key(view, Qt::Key_Escape);
    finishTransition();
    EXPECT_TRUE(closed) << "gone while it may still be in its own handlers";
    // The end of the transition is not yet the end of the view; the run loop has to move on by the
    // length of a fade before it is let go.
    runLoop.advanceBy(DrawingsGallery::kFadeSeconds);
    EXPECT_FALSE(closed) << "kept after its fade";
    GalleryView* again = showGallery();
    ASSERT_TRUE(again);
    fillThumbnails(again);
    EXPECT_TRUE(again->grid()->tiles().back().hasPicture());
}

TEST_F(Gallery, TheBackButtonAndTheCurrentTileReturnToTheBoard) {
    drawStrokes(1, 100);
    showGallery()->backButton()->click();
    finishTransition();
    EXPECT_FALSE(drawingsGallery()->isShown());
    GalleryView* view = showGallery();
    // The focus starts on the current tile, so Return chooses it without any move before.
    QTest::keyClick(view->grid(), Qt::Key_Return);
    finishTransition();
    EXPECT_FALSE(drawingsGallery()->isShown());
    EXPECT_EQ(boardStrokes(), 1);
    EXPECT_TRUE(keptFolders().empty());
}

TEST_F(Gallery, TilesAreLabelledWithTheDrawingsTimeInTheUsersLocale) {
    // A default-constructed QLocale is a copy of the default in force, kept here to be put back
    // later.
    const QLocale before;
    QLocale::setDefault(QLocale("en_US"));
    // A fixed clock makes "Today" and "Yesterday" certain: the names below are read against 19
    // December 2026, whenever the test runs.
    drawingsGallery()->setClock([] { return QDateTime(QDate(2026, 12, 19), QTime(15, 30)); });
    keep("2026-12-19 14.05.00", 1, 1);
    keep("2026-12-18 09.30.12", 1, 2);
    keep("2025-07-04 20.15.00", 1, 3);
    // The name is no time, so the label must fall back on the file's write time. It also holds
    // U+202E, which turns the direction of the text after it and could make a name read as
    // another.
    keep("evil\u202Egnp.exe", 1, 60 * 24 * 365 * 30); // about 1996, from the stroke file
    GalleryView* view = showGallery();
    // Put back before any label is read, which works because the labels keep to the locale of the
    // opening.
    QLocale::setDefault(before);
    const std::vector<GalleryTile>& tiles = view->grid()->tiles();
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[1].lines(), QStringList{"On the board"});
    // Newer locale data puts a narrow no-break space, U+202F, before AM and PM. With a plain space
    // in its place the same expectations hold for old and new data.
    const auto shown = [&tiles](std::size_t index) {
        return tiles[index].label().replace(QChar(0x202F), ' ');
    };
    EXPECT_EQ(shown(2), "Today 2:05 PM");
    EXPECT_EQ(tiles[2].name(), "2026-12-19 14.05.00");
    EXPECT_EQ(shown(3), "Yesterday 9:30 AM");
    EXPECT_EQ(shown(4), "7/4/25 8:15 PM");
    EXPECT_TRUE(shown(5).contains("/9")) << shown(5).toStdString(); // a year of the 1990s
    EXPECT_FALSE(tiles[5].name().contains(QChar(0x202E)));
    EXPECT_EQ(view->grid()->accessibleDescription(), "On the board");

    // Resting on a tile shows its time in full, and a name that is no time, made safe.
    const QPoint point = GalleryGrid::tileRect(5).center();
    // Sent directly, so the test need not wait for the pointer to rest. The event carries the
    // point twice: in the grid's own coordinates, which find the tile, and on the screen, where
    // the tip opens.
    QHelpEvent help(QEvent::ToolTip, point, view->grid()->mapToGlobal(point));
    QCoreApplication::sendEvent(view->grid(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("gnp.exe")) << QToolTip::text().toStdString();
    EXPECT_FALSE(QToolTip::text().contains(QChar(0x202E)));
    // The tool tip is shared by the whole application and would otherwise stay for what follows.
    QToolTip::hideText();
}

// Labels are written when a tile first shows, perhaps after a scroll minutes later: they still
// say what the opening saw, in its time and its locale.
TEST_F(Gallery, LabelsWrittenLaterSayWhatTheOpeningSaw) {
    const QLocale before;
    QLocale::setDefault(QLocale("en_US"));
    QDateTime now(QDate(2026, 12, 19), QTime(23, 59));
    // Captured by reference, so assigning to now moves the gallery's clock too.
    drawingsGallery()->setClock([&now] { return now; });
    keep("2026-12-19 23.50.00", 1, 1);
    for (int i = 2; i <= 40; ++i)
        keep("2026-12-19 23.50.00 " + std::to_string(i), 1, 1);
    GalleryView* view = showGallery();
    // Half an hour later it is the next day, and the locale is German. A label worked out from the
    // present would no longer say "Today" or "PM". The last of 42 tiles, in rows of three, is far
    // below the first view, so its text is still unwritten here.
    now = QDateTime(QDate(2026, 12, 20), QTime(0, 30));
    QLocale::setDefault(QLocale("de_DE"));
    const std::vector<GalleryTile>& tiles = view->grid()->tiles();
    ASSERT_EQ(tiles.size(), 42u);
    const QString last = tiles.back().label().replace(QChar(0x202F), ' ');
    QLocale::setDefault(before);
    EXPECT_EQ(last, "Today 11:50 PM");
}

TEST_F(Gallery, KeysMoveTheFocusInReadingOrder) {
    // The age grows with the number, so "kept 0" is the newest and the tiles follow the numbers
    // from index 2 on.
    for (int i = 0; i < 6; ++i)
        keep("kept " + std::to_string(i), 1, 10 + i);
    GalleryView* view = showGallery();
    const std::vector<GalleryTile>& tiles = view->grid()->tiles();
    ASSERT_EQ(tiles.size(), 8u);
    EXPECT_EQ(tiles[0].kind(), GalleryTile::Kind::NewDrawing);
    EXPECT_EQ(tiles[1].kind(), GalleryTile::Kind::Current);
    for (std::size_t i = 2; i < tiles.size(); ++i)
        EXPECT_EQ(tiles[i].name().toStdString(), "kept " + std::to_string(i - 2));
    // Eight tiles in rows of three: 0 to 2, 3 to 5, then 6 and 7. The focus starts at 1. Left and
    // Up stop at 0 without wrapping, Down goes one row on (1, 4, 7), and at 7 both Down and Right
    // stay. Each step starts where the one before it ended, so the rows cannot be reordered.
    const struct {
        Qt::Key key;
        int focus;
    } steps[] = {{Qt::Key_Left, 0}, {Qt::Key_Left, 0}, {Qt::Key_Up, 0},   {Qt::Key_Right, 1},
                 {Qt::Key_Down, 4}, {Qt::Key_Down, 7}, {Qt::Key_Down, 7}, {Qt::Key_Right, 7},
                 {Qt::Key_Up, 4},   {Qt::Key_Home, 0}, {Qt::Key_End, 7}};
    for (const auto& step : steps) {
        key(view, step.key);
        EXPECT_EQ(view->grid()->focusIndex(), step.focus) << QTest::toString(step.key);
    }
}

TEST_F(Gallery, BoardAndPanelKeysDoNotReachWhatTheGalleryCovers) {
    drawStrokes(1, 100);
    GalleryView* view = showGallery();
    const std::int32_t pen = userPenIndex();
    // Tab is among them because Qt would normally move the focus on with it; the grid has to hold
    // on to it.
    for (const Qt::Key code : {Qt::Key_W, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Tab})
        key(view, code);
    EXPECT_TRUE(view->grid()->hasFocus());
    // The board has a single stroke, so an undo that got through would show in the count below.
    QTest::keySequence(view->grid(), QKeySequence::Undo);
    EXPECT_EQ(userPenIndex(), pen);
    EXPECT_FALSE(board->isReplaying());
    EXPECT_EQ(boardStrokes(), 1);
}

TEST_F(Gallery, OpeningKeepsTheBoardsDrawingFirstAndReplaysTheChosenOne) {
    drawStrokes(1, 100);
    GalleryView* view = showGallery();
    key(view, Qt::Key_Left);
    key(view, Qt::Key_Return); // New drawing
    finishTransition();
    EXPECT_EQ(boardStrokes(), 0);
    ASSERT_EQ(keptFolders().size(), 1u);
    EXPECT_EQ(strokesIn(keptFolders()[0]), 1);
    // Moving the board's drawing into its kept folder must leave none behind in the board's own
    // place.
    EXPECT_FALSE(fs::exists(documents() / "drawing0File"));

    // Two strokes now, against one in the kept drawing, so that the counts below tell which
    // drawing ended up where.
    drawStrokes(2, 300);
    view = showGallery();
    ASSERT_EQ(view->grid()->tiles().size(), 3u);
    QTest::mouseClick(view->grid(), Qt::LeftButton, {}, GalleryGrid::tileRect(2).center());
    finishTransition();
    EXPECT_FALSE(drawingsGallery()->isShown());
    // The chosen drawing is replayed on the board, so its strokes are counted only once the replay
    // is over.
    runReplayToEnd();
    EXPECT_EQ(boardStrokes(), 1);
    EXPECT_EQ(strokesIn(documents()), 1);
    // Still one folder: the opened drawing has left the kept ones for the board, and the board's
    // two strokes have taken its place there.
    ASSERT_EQ(keptFolders().size(), 1u);
    EXPECT_EQ(strokesIn(keptFolders()[0]), 2);
}

TEST_F(Gallery, TheTrashMenuMovesAKeptDrawingAndNeverANewOne) {
    keep("older", 1, 20);
    const fs::path newer = keep("newer", 2, 10);
    GalleryView* view = showGallery();
    key(view, Qt::Key_Left);
    key(view, Qt::Key_Delete);
    EXPECT_FALSE(view->grid()->removalMenu()); // never for "New drawing"

    // "older" was written 20 minutes ago and "newer" 10, so End reaches "older" and one step left
    // is "newer".
    key(view, Qt::Key_End);
    key(view, Qt::Key_Left); // "newer"
    key(view, Qt::Key_Delete);
    QMenu* menu = view->grid()->removalMenu();
    ASSERT_TRUE(menu);
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->text());
    ASSERT_EQ(texts, (QStringList{"Print…", "Copy picture", "Move to Trash"}));
    menu->actions().back()->trigger();
    EXPECT_TRUE(fs::exists(trashFiles() / "newer" / "drawing0File"));
    EXPECT_FALSE(fs::exists(newer));
    // The tile goes at once, without opening the gallery again, and "older" moves up into its
    // index.
    ASSERT_EQ(view->grid()->tiles().size(), 3u);
    EXPECT_EQ(view->grid()->tiles()[2].name(), "older");
}

TEST_F(Gallery, ALongPressOffersTheTrashAndTrashingTheBoardsDrawingStartsAnew) {
    drawStrokes(2, 100);
    GalleryView* view = showGallery();
    const QPoint current = GalleryGrid::tileRect(DrawingsGallery::kCurrentTile).center();
    QTest::mousePress(view->grid(), Qt::LeftButton, {}, current);
    // The time passes between press and release, so the press counts as long before the button
    // comes up. Without it the two would be a tap, which on the current tile closes the gallery.
    runLoop.advanceBy(GalleryGrid::kLongPressSeconds);
    QTest::mouseRelease(view->grid(), Qt::LeftButton, {}, current);
    QMenu* menu = view->grid()->removalMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(drawingsGallery()->isShown()); // the release opened nothing
    menu->actions().back()->trigger();
    finishTransition();
    EXPECT_FALSE(drawingsGallery()->isShown());
    EXPECT_EQ(boardStrokes(), 0);
    EXPECT_FALSE(fs::exists(documents() / "drawing0File"));
    EXPECT_TRUE(keptFolders().empty());
    ASSERT_TRUE(fs::exists(trashFiles()));
    int trashed = 0;
    // The name of the folder in the trash is not assumed; the drawing is known by its two strokes.
    // The comparison adds 1 or 0.
    for (const auto& entry : fs::directory_iterator(trashFiles()))
        trashed += strokesIn(entry.path()) == 2;
    EXPECT_EQ(trashed, 1);
}

TEST_F(Gallery, ADamagedDrawingShowsItCannotBeShownAndIsNotOpened) {
    keep("good", 1, 10);
    fs::create_directories(drawings() / "damaged");
    // A property list that breaks off inside its data. The other folder below has no drawing file
    // at all and gets no tile, which leaves four: the two fixed ones, "good" and "damaged".
    std::ofstream(drawings() / "damaged" / "drawing0File") << "<plist><array><data>";
    fs::create_directories(drawings() / "not a drawing");
    GalleryView* view = showGallery();
    fillThumbnails(view);
    const std::vector<GalleryTile>& tiles = view->grid()->tiles();
    ASSERT_EQ(tiles.size(), 4u);
    int damaged = -1;
    for (int i = 2; i < 4; ++i) {
        const bool isDamaged = tiles[static_cast<std::size_t>(i)].name() == "damaged";
        damaged = isDamaged ? i : damaged;
        EXPECT_EQ(tiles[static_cast<std::size_t>(i)].look(),
                  isDamaged ? GalleryTile::Look::CannotBeShown : GalleryTile::Look::Picture);
    }
    // open() is called directly with the tile's index. It must refuse with an alert, keep the
    // gallery on show and leave the damaged file where it is.
    drawingsGallery()->open(damaged);
    EXPECT_TRUE(drawingsGallery()->isShown());
    EXPECT_TRUE(currentAlert());
    EXPECT_TRUE(fs::exists(drawings() / "damaged" / "drawing0File"));
}

TEST_F(Gallery, ThumbnailsComeFromTheCacheUntilTheDrawingChanges) {
    const fs::path folder = keep("kept", 3, 10);
    const CountingMaker maker;
    const std::atomic<bool> wanted{true};
    const QSize pixels(96, 144);
    EXPECT_FALSE(ThumbnailCache::cached(folder, pixels));
    // The first call makes the picture and stores it; the second has to read it back, so the maker
    // has run once.
    EXPECT_EQ(ThumbnailCache::thumbnail(maker, folder, pixels, wanted).size(), pixels);
    EXPECT_EQ(ThumbnailCache::thumbnail(maker, folder, pixels, wanted).size(), pixels);
    EXPECT_EQ(maker.made, 1);
    ASSERT_TRUE(ThumbnailCache::cached(folder, pixels));

    // The rows run in order on the same folder, and each picture re-made leaves the cache current
    // for the next row. "Nothing changed" relies on this: it follows two rows that changed the
    // drawing.
    const struct {
        const char* name;
        std::function<void()> change;
        bool remade;
    } rows[] = {
        {"another size", [] {}, true},
        {"strokes written later",
         [&] {
             fs::last_write_time(folder / "drawing0File",
                                 fs::file_time_type::clock::now() + std::chrono::seconds(1));
         },
         true},
        {"colours written later",
         [&] {
             // Two seconds ahead, past the one second the strokes' file was given in the row
             // before, so that the colours' file is now the newest.
             fs::last_write_time(folder / "pathColorFile",
                                 fs::file_time_type::clock::now() + std::chrono::seconds(2));
         },
         true},
        {"nothing changed", [] {}, false},
        {"the thumbnail itself damaged",
         [&] { std::ofstream(ThumbnailCache::fileFor(folder, pixels), std::ios::trunc) << "x"; },
         true},
        {"the thumbnail replaced by a larger picture",
         [&] {
             QImage(960, 1440, QImage::Format_RGB32)
                 .save(QString::fromStdString(ThumbnailCache::fileFor(folder, pixels).string()));
             // Given the drawing's own time, the file looks current, so only its wrong size can
             // tell that it must be made again.
             fs::last_write_time(ThumbnailCache::fileFor(folder, pixels),
                                 *ThumbnailCache::drawingTime(folder));
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        const int before = maker.made;
        const QSize size = std::string(row.name) == "another size" ? QSize(48, 72) : pixels;
        EXPECT_EQ(ThumbnailCache::thumbnail(maker, folder, size, wanted).size(), size);
        EXPECT_EQ(maker.made - before, row.remade ? 1 : 0);
    }
}

TEST_F(Gallery, ASecondOpeningShowsTheCachedThumbnailsInItsFirstFrame) {
    for (int i = 0; i < 5; ++i)
        keep("kept " + std::to_string(i), 2, 10 + i);
    GalleryView* view = showGallery();
    fillThumbnails(view);
    QTest::keyClick(view->grid(), Qt::Key_Escape);
    finishTransition();
    // fillThumbnails() is left out on purpose: the pictures must be there as soon as the view is,
    // without waiting for the queue.
    view = showGallery();
    for (const GalleryTile& tile : view->grid()->tiles())
        EXPECT_TRUE(tile.hasPicture()) << tile.label().toStdString();
}

TEST_F(Gallery, OnlyTilesInViewGetThumbnails) {
    // Sixty drawings make far more rows than the view can show at once, so the last tile starts
    // out of sight.
    for (int i = 0; i < 60; ++i)
        keep("kept " + std::to_string(100 + i), 1, 10 + i);
    GalleryView* view = showGallery();
    fillThumbnails(view);
    const std::vector<GalleryTile>& tiles = view->grid()->tiles();
    ASSERT_EQ(tiles.size(), 62u);
    EXPECT_TRUE(tiles[5].hasPicture());
    EXPECT_FALSE(tiles.back().hasPicture());
    // Moving the focus to the last tile scrolls it into view, and that is what asks for its
    // picture.
    key(view, Qt::Key_End);
    fillThumbnails(view);
    EXPECT_TRUE(view->grid()->tiles().back().hasPicture());
    int made = 0;
    for (const GalleryTile& tile : view->grid()->tiles())
        made += tile.hasPicture();
    // Only the tiles around the two ends were seen, so well under the 62 may have pictures even
    // after the jump.
    EXPECT_LT(made, 40);
}

TEST_F(Gallery, AtAScaledWindowThumbnailsHaveTheTilesDevicePixels) {
    FittedWindow fitted(controller->window());
    fitted.resize(640, 960);
    fitted.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fitted));
    board->setPixelScale(fitted.pixelScale());
    drawStrokes(3, 100);
    GalleryView* view = showGallery();
    fillThumbnails(view);
    const qreal scale = fitted.pixelScale();
    // A tile's picture is 96 by 144 units; at a scale of 2 that makes 192 by 288 pixels.
    const QSize pixels(qRound(96 * scale), qRound(144 * scale));
    EXPECT_EQ(view->thumbnailPixels(), pixels);
    const GalleryTile& current = view->grid()->tiles()[DrawingsGallery::kCurrentTile];
    ASSERT_EQ(current.look(), GalleryTile::Look::Picture);
    EXPECT_EQ(current.picture().size(), pixels);

    // The scene as shown: the black page, and the pen's strokes in the current tile's picture.
    const QImage scene = fitted.sceneImage();
    ASSERT_EQ(scene.size(), QSize(qRound(320 * scale), qRound(480 * scale)));
    EXPECT_EQ(QColor(scene.pixel(2, qRound(470 * scale))), QColor(Qt::black));
    // tileRect() is in the grid's coordinates. The bar above the grid moves it down by its height
    // in the scene.
    const QRect tile =
        GalleryGrid::tileRect(DrawingsGallery::kCurrentTile).translated(0, GalleryView::kBarHeight);
    const QColor pen =
        QColor::fromRgbF(penLook(userPenIndex())->red, penLook(userPenIndex())->green,
                         penLook(userPenIndex())->blue);
    int inPen = 0;
    // Only the upper half of the tile is searched. The strokes at 100, 120 and 140 of the board's
    // 480 units lie there, at 30, 36 and 42 units of the picture.
    for (int y = qRound(tile.top() * scale); y < qRound(tile.center().y() * scale); ++y)
        for (int x = qRound(tile.left() * scale); x < qRound(tile.right() * scale); ++x) {
            const QColor colour(scene.pixel(x, y));
            // Anti-aliased thin lines: the pen's hue, bright enough to tell from the page.
            inPen += colour.value() > 80 && colour.saturation() > 80 &&
                     std::abs(colour.hue() - pen.hue()) < 20;
        }
    // Each stroke is 120 units long, 36 in the picture. Asking for more than 30 units' worth of
    // pixels for each of the three leaves some room for faint ends: at a scale of 2, more than
    // 180.
    EXPECT_GT(inPen, 3 * qRound(scale * 30)) << pen.name().toStdString();
}

// Delete offers the trash with the offer already active, so one Return takes it, and the tile
// keeps its focus ring while the menu has the keys.
TEST_F(Gallery, DeleteOffersTheTrashActiveSoOneReturnTakesIt) {
    const fs::path kept = keep("kept", 1, 20);
    GalleryView* view = showGallery();
    key(view, Qt::Key_End); // "kept"
    const int tile = view->grid()->focusIndex();
    key(view, Qt::Key_Delete);
    QMenu* menu = view->grid()->removalMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().back()->text(), "Move to Trash");
    EXPECT_EQ(menu->activeAction(), menu->actions().back());
    // The ring: the tile's left edge, a unit inside, drawn white.
    const QRect rect = GalleryGrid::tileRect(tile);
    const QImage shown = view->grid()->grab(rect).toImage();
    EXPECT_EQ(shown.pixelColor(1, rect.height() / 2), QColor(Qt::white))
        << "the tile lost its focus ring while its menu is open";
    // No arrow key comes first, so this works only if the offer is already the active action.
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(fs::exists(kept)) << "the first Return did not move the drawing to the Trash";
}

// Leaving the gallery gives the focus back to what had it: a panel button, or the board.
TEST_F(Gallery, LeavingGivesTheFocusBack) {
    QWidget* window = controller->window();
    auto* yellow = window->findChild<QPushButton*>("colorYellowButton");
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget* before : {static_cast<QWidget*>(yellow), static_cast<QWidget*>(board)}) {
        SCOPED_TRACE(before->objectName().toStdString());
        before->setFocus(Qt::TabFocusReason);
        GalleryView* view = showGallery();
        // hasFocus() is true only in the active window, while focusWidget() tells which widget has
        // the focus within its window even when that is not active. Either will do here.
        EXPECT_TRUE(view->grid()->hasFocus() || window->focusWidget() == view->grid());
        key(view, Qt::Key_Escape);
        finishTransition();
        EXPECT_EQ(window->focusWidget(), before);
    }
}
