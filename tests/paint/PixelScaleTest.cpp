/*
 * Draws the same strokes, replays and colour cycles on boards of different pixel scales and
 * compares their pictures, so that a scale changes sharpness but not look. Coordinates are given
 * in view or board units and only the framebuffer and the layer's image grow with the scale. The
 * later tests compare the layer's image with the framebuffer itself, to show which pixels a
 * present copies and when it must copy the whole board. Several boards live at once, each with its
 * own GL context, and the GL queries answer for the current one, so the order in which the boards
 * are used matters.
 */
#include "BoardFixture.h"
#include "ImageCompare.h"
#include "ShownColor.h"
#include "TouchStrokes.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

class PixelScale : public BoardFixture {
protected:
    // The same board as the fixture's at another pixel scale, on the same run loop.
    std::unique_ptr<PaintingView> boardAt(double scale) {
        auto scaled = PaintingView::initWithCoder(
            {&runLoop, &bundle, &scaledImages, sounds.loader(), &DocumentsDirectory::lookup});
        // EXPECT and not ASSERT, since a fatal assertion can only return from a function whose
        // result is void.
        EXPECT_TRUE(scaled);
        scaled->setMainAppDelegate(&controller);
        scaled->setPixelScale(scale);
        // The erase presents the whole board, so the layer has a complete blank picture of the new
        // size before the first stroke.
        scaled->erase();
        return scaled;
    }

    // The boards made by boardAt keep a pointer to this cache. The tests hold those boards in
    // locals, which are destroyed before the fixture and its members.
    ImageCache scaledImages{bundle};

    // The points are in view units, so the same lists serve a board of any scale. Four strokes
    // stay on the board, and the orange one is drawn and then undone, which brings the eraser's
    // trail into the comparison as well.
    void drawLiveStrokes(PaintingView& view) {
        view.setCurrentContext();
        const std::pair<int, std::vector<QPointF>> strokes[] = {
            {1, {{40, 60}, {80, 90}, {140, 100}, {200, 160}}},
            {3, {{60, 300}, {120, 280}, {180, 320}, {260, 300}}},
            {7, {{100, 400}, {160, 380}, {220, 420}}},
            {4, {{30, 200}, {90, 240}, {150, 200}, {290, 240}}},
            {8, {{200, 60}, {240, 120}, {280, 60}}},
        };
        for (const auto& [pen, points] : strokes) {
            view.setPen(pen);
            // Undo goes back to the stored pen, so it is kept in step with the pen in use.
            view.storeUserPenIndex(pen);
            drawThroughTouches(view, points);
        }
        view.undoLastStroke();
    }

    void expectSameLookSharper(const QImage& atOne, const QImage& atTwo) {
        ASSERT_EQ(atTwo.size(), atOne.size() * 2);
        // The larger picture is averaged down to the size of the smaller one. Sprite edges fall
        // differently on the two pixel grids, so the pictures are held to two tolerances: the mean
        // catches a slight difference everywhere, the fraction catches a strong one in a small
        // place.
        const Difference d = difference(boxDownscaled(atTwo, 2), atOne, 48);
        EXPECT_LT(d.mean, 1.5);
        EXPECT_LT(d.fractionOver, 0.005);
        // Two blank boards would pass the checks above.
        EXPECT_GT(litArea(atOne).width(), 100) << "something was drawn";
    }
};

TEST_F(PixelScale, EveryLookSetsItsSpriteSizeTimesThePixelScale) {
    struct Row {
        const char* name;
        std::function<void(PaintingView&)> apply;
        float units;
    };
    // Each size is the sprite's side in units, so at scale 2 the eraser sets 16 pixels and the
    // halo 128. The eraser stands between pens of 32 units, so the green pen has to set its size
    // anew instead of finding it already there.
    const Row rows[] = {
        {"white", [](PaintingView& v) { v.setPen(1); }, 32},
        {"yellow", [](PaintingView& v) { v.setPen(2); }, 32},
        {"red", [](PaintingView& v) { v.setPen(3); }, 32},
        {"blue", [](PaintingView& v) { v.setPen(4); }, 32},
        {"eraser", [](PaintingView& v) { v.setPen(5); }, 8},
        {"green", [](PaintingView& v) { v.setPen(6); }, 32},
        {"pink", [](PaintingView& v) { v.setPen(7); }, 32},
        {"orange", [](PaintingView& v) { v.setPen(8); }, 32},
        {"halo", [](PaintingView& v) { v.setGlow(9); }, 64},
        {"body", [](PaintingView& v) { v.setGlow(10); }, 32},
        {"core", [](PaintingView& v) { v.setGlow(11); }, 16},
    };
    board->setPixelScale(2.0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.apply(*board);
        EXPECT_EQ(glFloat(GL_POINT_SIZE), row.units * 2.0f);
    }
}

TEST_F(PixelScale, AScaleChangeResizesTheLookAlreadySet) {
    board->setPen(3);
    EXPECT_EQ(glFloat(GL_POINT_SIZE), 32.0f);
    board->setPixelScale(2.0);
    EXPECT_EQ(glFloat(GL_POINT_SIZE), 64.0f);
    board->setPixelScale(1.5);
    EXPECT_EQ(glFloat(GL_POINT_SIZE), 48.0f);
    board->setPixelScale(1.0);
    EXPECT_EQ(glFloat(GL_POINT_SIZE), 32.0f);
}

TEST_F(PixelScale, LiveStrokesAndUndoLookTheSameAtTwiceTheScale) {
    drawLiveStrokes(*board);
    auto doubled = boardAt(2.0);
    drawLiveStrokes(*doubled);
    expectSameLookSharper(board->layer().image(), doubled->layer().image());
}

TEST_F(PixelScale, TheGlowReplayLooksTheSameAtTwiceTheScale) {
    auto doubled = boardAt(2.0);
    // The boards share a run loop, so the first replay is run to its end before the second starts.
    for (PaintingView* view : {board.get(), doubled.get()}) {
        drawLiveStrokes(*view);
        view->redrawNewPath();
        // Four strokes are left to replay: the first is drawn 0.2 s after the start and the others
        // 0.02 s apart, so the second step of 0.2 s ends it.
        while (view->isReplaying())
            runLoop.advanceBy(0.2);
    }
    expectSameLookSharper(board->layer().image(), doubled->layer().image());
}

TEST_F(PixelScale, TheColourCycleLooksTheSameAtTwiceTheScale) {
    auto doubled = boardAt(2.0);
    for (PaintingView* view : {board.get(), doubled.get()}) {
        view->setCurrentContext();
        view->setPen(1);
        view->startColorFantasyTimer();
        view->touchesBeganWithEvent({{40, 240}, {40, 240}});
        // Twelve steps of 0.05 s carry the touch from x = 40 to 280 while the colour timer runs.
        // Both boards get the same times and positions, so the colours should change at the same
        // places.
        for (int i = 1; i <= 12; ++i) {
            runLoop.advanceBy(0.05);
            // A touch holds its present place and then its previous one: the first move is {60,
            // 240} from {40, 240}.
            view->touchesMovedWithEvent({{40.0 + 20 * i, 240}, {40.0 + 20 * (i - 1), 240}});
        }
        view->touchesEndedWithEvent({{280, 240}, {280, 240}});
        // Stopped here, the first board's timer does not run on while the shared loop is advanced
        // for the second.
        view->stopColorFantasyTimer();
    }
    expectSameLookSharper(board->layer().image(), doubled->layer().image());
}

// 64 units at 5 pixels each is beyond llvmpipe's 255-pixel points: the halo is drawn as squares.
TEST_F(PixelScale, SpritesBeyondThePointSizeLimitKeepTheirSize) {
    GLfloat range[2] = {};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    // The smallest whole scale at which the 64-unit halo exceeds the largest point: for a limit of
    // 255 it is 256 / 64 = 4, a halo of 256 pixels. It has to be whole for the box downscale
    // below.
    const double scale = std::ceil((range[1] + 1.0) / 64.0);
    // The board is 480 units high, and its renderbuffer must still be one that GL can make at this
    // scale.
    ASSERT_LE(scale * 480, glInteger(GL_MAX_RENDERBUFFER_SIZE_OES));
    const int factor = static_cast<int>(scale);
    auto scaled = boardAt(scale);
    for (PaintingView* view : {board.get(), scaled.get()}) {
        view->setCurrentContext();
        view->setPen(2);
        // The glow comes after the pen because both set the sprite size, and the halo's is wanted.
        view->setGlow(9);
        view->renderLineFromPointToPoint({160, 240}, {170, 250});
        view->swapBuffers();
    }
    // GL reports the size that was asked for, even where it exceeds what it can rasterize. The
    // scaled board was used last, so its context answers.
    EXPECT_EQ(glFloat(GL_POINT_SIZE), float(64 * scale));
    const QRect atOne = litArea(board->layer().image());
    const QRect scaledArea = litArea(scaled->layer().image());
    // The tolerance is one pixel of the unscaled picture, which is `factor` pixels here.
    EXPECT_NEAR(scaledArea.width(), atOne.width() * factor, factor);
    EXPECT_NEAR(scaledArea.height(), atOne.height() * factor, factor);
    EXPECT_NEAR(scaledArea.center().x(), atOne.center().x() * factor, factor);
    const Difference d =
        difference(boxDownscaled(scaled->layer().image(), factor), board->layer().image(), 16);
    EXPECT_LT(d.mean, 1.0);
    EXPECT_LT(d.fractionOver, 0.005);
}

// The renderbuffer as the layer's image would hold it after a full present: top row first.
QImage fullReadBack(QSize size) {
    const std::vector<Rgba> pixels = readFramebuffer(size.width(), size.height());
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(image.scanLine(size.height() - 1 - y),
                    pixels.data() + std::size_t(y) * size.width(), std::size_t(size.width()) * 4);
    return image;
}

TEST_F(PixelScale, APresentReadsBackOnlyTheRectangleTheSpritesChanged) {
    for (const double scale : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        auto view = boardAt(scale);
        view->setPen(3);
        drawThroughTouches(*view, {{40, 60}, {200, 300}});
        // Drawn but neither presented nor marked: it stays out of the next present's rectangle.
        glEnable(GL_SCISSOR_TEST);
        // A green block in the bottom left corner, put there by plain GL calls so that the board
        // knows nothing of it.
        glScissor(0, 0, int(20 * scale), int(20 * scale));
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        // A deep copy, so that the present below cannot change the picture it is compared with.
        const QImage before = view->layer().image().copy();

        view->renderLineFromPointToPoint({150, 200}, {170, 200});
        const QRect changed = view->changedPixelRect();
        // Sprites at x 150 to 169, y 200, 32 units across, and the margin.
        const int m = EAGLView::kChangedRectMargin;
        // The sprites reach 16 units to each side: 150 - 16 = 134 to 169 + 16 = 185 across, and
        // 184 to 216 upwards. QRect counts its second corner as inside, hence the - 1.
        EXPECT_EQ(changed, QRect(QPoint(int(134 * scale) - m, int(184 * scale) - m),
                                 QPoint(int(185 * scale) + m - 1, int(216 * scale) + m - 1)));
        view->swapBuffers();

        const QImage after = view->layer().image();
        const QImage full = fullReadBack(view->drawableSize());
        const int h = after.height();
        // The changed rectangle counts y from the bottom and the image from the top, so its top
        // row in the image is h - y - height.
        const QRect inImage(changed.x(), h - changed.y() - changed.height(), changed.width(),
                            changed.height());
        EXPECT_EQ(after.copy(inImage), full.copy(inImage)) << "inside: a full read-back's";
        // With the changed rectangle blanked in both copies, comparing the whole pictures compares
        // just what lies outside it.
        QImage outside = after.copy();
        QImage outsideBefore = before.copy();
        for (QImage* image : {&outside, &outsideBefore})
            for (int y = inImage.top(); y <= inImage.bottom(); ++y)
                std::memset(image->scanLine(y) + inImage.left() * 4, 0,
                            std::size_t(inImage.width()) * 4);
        EXPECT_EQ(outside, outsideBefore) << "outside: unchanged";
        EXPECT_NE(after.copy(inImage), before.copy(inImage)) << "the segment shows";
        EXPECT_EQ(shownColor(after, 2, h - 3), QColor(0, 0, 0)) << "the unmarked block does not";

        // An erase presents the whole board, so the image matches the framebuffer everywhere
        // again, the corner with the green block included.
        view->erase();
        EXPECT_EQ(view->layer().image(), fullReadBack(view->drawableSize())) << "erase: all";
    }
}

TEST_F(PixelScale, TheFirstPresentAfterAScaleChangeReadsTheWholeBoard) {
    board->setPen(3);
    drawThroughTouches(*board, {{40, 60}, {200, 300}});
    board->setPixelScale(2.0);
    // This call draws and presents by itself. Copying just the segment's rectangle would leave the
    // rest of the 640 x 960 image without what the framebuffer holds.
    board->renderSketchLineFromPointToPoint({150, 200}, {170, 200});
    EXPECT_EQ(board->layer().image().size(), QSize(640, 960));
    EXPECT_EQ(board->layer().image(), fullReadBack(board->drawableSize()));
}

TEST_F(PixelScale, APresentAfterTheScaleWentAndCameBackReadsTheWholeBoard) {
    board->setPen(3);
    drawThroughTouches(*board, {{40, 60}, {200, 300}});
    board->setPixelScale(3.0);
    // The size is 320 x 480 again, so comparing sizes at the next present could not tell that the
    // scale had changed in between.
    board->setPixelScale(1.0);
    board->renderSketchLineFromPointToPoint({150, 200}, {170, 200});
    EXPECT_EQ(board->layer().image(), fullReadBack(board->drawableSize()));
}

// The pixels an undo read are of the old scale: after a change, redo draws the stroke instead,
// where it lies at the new scale.
TEST_F(PixelScale, ARedoAfterAScaleChangeDrawsTheStrokeAtTheNewScale) {
    drawLiveStrokes(*board); // the orange stroke, drawn last, is undone
    board->setPixelScale(2.0);
    // The corner of the orange stroke, in pixels of the new scale. The points added below are the
    // middles of its two segments.
    const QPoint onOrange(240 * 2, 120 * 2);
    ASSERT_EQ(shownBrightness(board->layer().image(), onOrange.x(), onOrange.y()), 0);
    board->redoLastUndo();
    EXPECT_TRUE(board->redoList().isEmpty());
    EXPECT_EQ(board->record().newPathArray->size(), 5u);
    // The record is newest first, so the redone stroke and its pen are back at the front.
    EXPECT_EQ(board->record().newPathColorArray->front(), 8);
    const QImage shown = board->layer().image();
    // The orange pen's colour (0.8, 0.52, 0.01) at its brush's strength.
    for (const QPoint at : {onOrange, QPoint(220 * 2, 90 * 2), QPoint(260 * 2, 90 * 2)}) {
        SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
        const QColor colour = shownColor(shown, at.x(), at.y());
        // Enough red to make the ratio below meaningful. The ratio green to red, 0.52 / 0.8 =
        // 0.65, does not depend on how strongly the brush covers the pixel.
        EXPECT_GT(colour.red(), 100);
        EXPECT_NEAR(colour.greenF() / colour.redF(), 0.52 / 0.8, 0.05);
        EXPECT_LT(colour.blue(), 10);
    }
}

// A start makes the board at the window's pixel scale at once instead of making it at 1 and
// scaling the blank board: the two boards look the same, pixel for pixel, before and after the
// same strokes, with the same sprite size.
TEST_F(PixelScale, ABoardMadeAtItsScaleIsTheOneMadeAtOneAndScaled) {
    for (const double scale : {1.5, 2.0}) {
        SCOPED_TRACE(scale);
        BoardEnvironment environment{&runLoop, &bundle, &scaledImages, sounds.loader(),
                                     &DocumentsDirectory::lookup};
        environment.pixelScale = scale;
        auto made = PaintingView::initWithCoder(std::move(environment));
        ASSERT_TRUE(made);
        made->setMainAppDelegate(&controller);
        auto scaled = boardAt(scale);
        // boardAt has just worked with the other board, so this one's context has to be made
        // current before the erase.
        made->setCurrentContext();
        made->erase();
        EXPECT_EQ(made->layer().image().size(), QSize(320, 480) * scale);
        EXPECT_EQ(made->layer().image(), scaled->layer().image()) << "the blank boards differ";
        // The board made at its scale comes last, so the point size read after the loop is its
        // own: 48 at scale 1.5.
        for (PaintingView* view : {scaled.get(), made.get()}) {
            drawLiveStrokes(*view);
            view->setPen(3);
        }
        EXPECT_EQ(glFloat(GL_POINT_SIZE), 32.0f * static_cast<float>(scale));
        EXPECT_EQ(made->layer().image(), scaled->layer().image()) << "the strokes differ";
    }
}
