// A gallery tile shared out of the program: its menu's "Copy picture" puts the tile's drawing's
// 640 x 960 picture on the clipboard and "Print…" opens the print dialog under the tile's name; a
// press moved beyond the drag distance starts a drag (a long press or a small move does not), and
// the drag carries the picture as a PNG file in the cache's drag folder, named after the drawing,
// and as image/png; the folder goes at the program's end, a link in its place is never followed.

#include "AppFixture.h"
#include "DragFiles.h"
#include "DrawingFiles.h"
#include "DrawingsGallery.h"
#include "ExportController.h"
#include "FinishedPicture.h"
#include "GalleryGrid.h"
#include "GalleryView.h"
#include "PictureCopy.h"
#include "TileDrag.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace {

namespace fs = std::filesystem;

StrokeRecord greenLines() {
    StrokeRecord record;
    // Both arrays are optional and must hold a value before the loop pushes into them.
    record.newPathArray.emplace();
    record.newPathColorArray.emplace();
    for (int i = 0; i < 3; ++i) {
        const float y = 120.0f + static_cast<float>(i) * 80;
        const std::vector<Point> points = {{60, y}, {260, y}};
        // Pushed at the front, so the paths end up as y = 280, 200, 120; one colour is pushed per
        // path to keep the two arrays matched.
        record.newPathArray->push_front(StrokeBytes::fromPoints(points));
        record.newPathColorArray->push_front(6);
    }
    return record;
}

// QImage's == is false for images of different formats, so both sides are brought to one format
// without alpha and the colours alone are compared.
QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class GalleryShare : public AppFixture {
protected:
    // The kept drawing is written before the gallery is opened, so that the gallery lists it, and
    // the transition is finished before the view is used. That gives three tiles: the new drawing
    // at 0, the board's, and the kept one at kKept. A failed assert here keeps the test's body
    // from running.
    void SetUp() override {
        AppFixture::SetUp();
        settleLaunch();
        kept = documents() / "drawings" / "2026-12-01 10.00.00";
        fs::create_directories(kept);
        DrawingFiles([this] {
            return std::optional(kept);
        }).saveDrawingToFile(greenLines(), DrawingFiles::kDrawingFileName);
        controller->drawingsButton();
        finishTransition();
        view = drawingsGallery()->view();
        ASSERT_TRUE(view);
        ASSERT_EQ(view->grid()->tiles().size(), 3u);
        ASSERT_EQ(view->grid()->tiles()[kKept].folder(), kept);
    }
    void TearDown() override {
        // The controller is let go before the files it worked on are deleted; the error code below
        // keeps a failed removal from throwing.
        controller.reset();
        DragFiles::removeAll();
        std::error_code ignored;
        fs::remove_all(documents() / "drawings", ignored);
    }

    // offerRemoval opens the tile's whole menu, with "Print…" at 0 and "Copy picture" at 1, the
    // indexes the tests below use.
    QMenu* openMenu(int index) {
        view->grid()->offerRemoval(index, QPoint(10, 10));
        return view->grid()->removalMenu();
    }

    // Rendered from the same strokes in memory, not from the saved file, so a match with the
    // copied picture also covers saving and reading the drawing.
    QImage keptPicture() const {
        const Expected<FinishedPicture::Drawn> drawn = FinishedPicture::render(
            DrawingSnapshot(greenLines()), PictureCopy::kSize, Bundle::mainBundle(), {});
        // The result can be an error or hold no picture, and either gives a null image. ASSERT
        // can't be used in a function that returns a value.
        EXPECT_TRUE(drawn.hasValue() && drawn.value());
        return drawn.hasValue() && drawn.value() ? *drawn.value() : QImage();
    }

    static constexpr int kKept = 2;
    fs::path kept;
    GalleryView* view = nullptr;
};

TEST_F(GalleryShare, CopyPictureInATilesMenuCopiesThatDrawing) {
    QMenu* menu = openMenu(kKept);
    ASSERT_TRUE(menu);
    QAction* copy = menu->actions().at(1);
    ASSERT_EQ(copy->text(), "Copy picture");
    copy->trigger();
    EXPECT_EQ(copy->text(), "Copying…") << "the open menu says so until it is done";
    EXPECT_FALSE(copy->isEnabled());
    PictureCopy* copying = controller->exportController()->pictureCopy();
    // The loop keeps events running while the copy is made; after two minutes it gives up, and the
    // assert below fails instead of the test hanging.
    const QDeadlineTimer deadline(120000);
    while (copying->isCopying() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(copying->isCopying());
    EXPECT_EQ(copy->text(), "Copy picture");
    const QImage png =
        QImage::fromData(QApplication::clipboard()->mimeData()->data("image/png"), "PNG");
    ASSERT_EQ(png.size(), QSize(640, 960));
    EXPECT_EQ(rgb(png), rgb(keptPicture()));
}

TEST_F(GalleryShare, PrintInATilesMenuOpensThePrintDialogUnderTheTilesName) {
    QMenu* menu = openMenu(kKept);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().at(0)->text(), "Print…");
    menu->actions().at(0)->trigger();
    QPrintDialog* dialog = controller->exportController()->printDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->printer()->docName(), "2026-12-01 10.00.00");
    dialog->reject();
}

// moveBy is a horizontal distance in pixels; longPress holds the button past the long-press time
// before the move; drags is the expected result.
struct DragRow {
    const char* name;
    int tile;
    int moveBy;
    bool longPress;
    bool drags;
};

TEST_F(GalleryShare, APressMovedBeyondTheDragDistanceStartsADrag) {
    // The gallery's own drag would wait for a drop; here only its start is looked at.
    QObject::disconnect(view, &GalleryView::dragRequested, nullptr, nullptr);
    // Asked of Qt, as the platform may set it. At 10 pixels, for example, the moves are 12, which
    // drags, and 9, which does not.
    const int distance = QApplication::startDragDistance();
    const DragRow rows[] = {
        {"kept tile, beyond the distance", kKept, distance + 2, false, true},
        {"the board's tile", DrawingsGallery::kCurrentTile, distance + 2, false, true},
        // Beyond a tap's slop, so the release opens nothing either.
        {"within the distance", kKept, distance - 1, false, false},
        {"after a long press", kKept, distance + 2, true, false},
        {"the new drawing", 0, distance + 2, false, false},
    };
    GalleryGrid* grid = view->grid();
    for (const DragRow& row : rows) {
        SCOPED_TRACE(row.name);
        QSignalSpy drags(grid, &GalleryGrid::dragStarted);
        const QPoint start = GalleryGrid::tileRect(row.tile).center();
        QTest::mousePress(grid, Qt::LeftButton, {}, start);
        if (row.longPress) {
            // Takes the test's run loop just past the long-press time. A menu opened by it is
            // closed, and then comes the same move that starts a drag in the first row.
            runLoop.advanceBy(GalleryGrid::kLongPressSeconds + 0.1);
            if (grid->removalMenu())
                grid->removalMenu()->close();
        }
        // Built by hand so that the event says the left button is held: a move has no button of
        // its own, only those held during it.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(row.moveBy, 0)),
                         grid->mapToGlobal(QPointF(start + QPoint(row.moveBy, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &move);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, start + QPoint(row.moveBy, 0));
        // Fatal on purpose, as front() below needs a recorded signal.
        ASSERT_EQ(drags.count(), row.drags ? 1 : 0);
        if (row.drags) {
            EXPECT_EQ(drags.front().front().toInt(), row.tile);
        }
        EXPECT_TRUE(drawingsGallery()->isShown()) << "no tile was opened";
    }
}

TEST_F(GalleryShare, TheDragCarriesThePictureAsAFileNamedAfterTheDrawingAndAsPng) {
    const QImage picture = keptPicture();
    const std::unique_ptr<QMimeData> data = TileDrag::mimeData(picture, "2026-12-01 10.00.00");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasImage());
    ASSERT_TRUE(data->hasFormat("image/png"));
    ASSERT_TRUE(data->hasUrls());
    ASSERT_EQ(data->urls().size(), 1);
    const QString file = data->urls().front().toLocalFile();
    EXPECT_EQ(QFileInfo(file).fileName(), "2026-12-01 10.00.00.png");
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(DragFiles::folder()).absolutePath());
    EXPECT_TRUE(QFileInfo(file).absolutePath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    // PNG is lossless, so the file and the bytes must both give back the exact picture.
    EXPECT_EQ(rgb(QImage(file)), rgb(picture));
    EXPECT_EQ(rgb(QImage::fromData(data->data("image/png"), "PNG")), rgb(picture));

    DragFiles::removeAll();
    EXPECT_FALSE(QFileInfo::exists(file)) << "gone at the program's end";
}

TEST_F(GalleryShare, ANameThatWouldLeaveTheDragFolderStaysInIt) {
    // The names try to climb out, to hide the file, to bring in a separator and a newline, and to
    // give nothing at all. The empty one can't simply become ".png", as that would start with a
    // dot.
    for (const QString& name :
         {QString("../../evil"), QString(".hidden"), QString("a/b\nc"), QString("")}) {
        SCOPED_TRACE(name.toStdString());
        const QString file = DragFiles::fileName(name);
        EXPECT_FALSE(file.contains('/'));
        EXPECT_FALSE(file.startsWith('.'));
        EXPECT_TRUE(file.endsWith(".png"));
    }
}

TEST_F(GalleryShare, ALinkInTheDragFoldersPlaceIsNeitherWrittenThroughNorEmptied) {
    const QString elsewhere = QDir::temp().filePath("murvale-drag-target");
    QDir(elsewhere).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The witness: it must still be there after removeAll has dealt with the link.
    QFile keep(QDir(elsewhere).filePath("keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    // Only the parent is created here, and removeAll then clears the folder's own place, because a
    // link can't be made where something already exists.
    QDir().mkpath(QFileInfo(DragFiles::folder()).absolutePath());
    DragFiles::removeAll();
    ASSERT_TRUE(QFile::link(elsewhere, DragFiles::folder()));

    // The write must fail outright rather than follow the link and put picture.png in the target.
    EXPECT_FALSE(DragFiles::write("picture", "png"));
    EXPECT_FALSE(QFileInfo::exists(QDir(elsewhere).filePath("picture.png")));
    DragFiles::removeAll();
    EXPECT_TRUE(QFileInfo::exists(QDir(elsewhere).filePath("keep.txt")));
    EXPECT_FALSE(QFileInfo(DragFiles::folder()).isSymLink());
    QDir(elsewhere).removeRecursively();
}
