#include "OffscreenRenderer.h"

#include "BoardFixture.h"
#include "ExportSize.h"
#include "ImageCompare.h"
#include "PictureExport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

namespace {

StrokeBytes line(Point from, Point to, int points) {
    std::vector<Point> drawingOrder;
    for (int i = 0; i < points; ++i) {
        const float t = points > 1 ? float(i) / float(points - 1) : 0.0f;
        drawingOrder.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    return StrokeBytes::fromPoints(drawingOrder);
}

// Strokes of every kind of look, newest first, crossing one another and the board's edges; the
// oldest has no colour entry, so it keeps the pen the replay starts with.
DrawingSnapshot mixedDrawing() {
    PathList paths{line({-20, 20}, {340, 460}, 9),   line({40, 440}, {280, 300}, 12),
                   line({160, 100}, {160, 420}, 30), line({20, 240}, {300, 250}, 25),
                   line({60, 60}, {260, 140}, 7),    line({100, 380}, {100.4f, 380.2f}, 2),
                   line({200, 200}, {230, 90}, 5)};
    ColorList colours{7, 4, 1, 5, 8, 3};
    return DrawingSnapshot(std::move(paths), std::move(colours));
}

// Thousands of segments from corner to corner of the area sprites are drawn in.
StrokeBytes cornerToCorner(int points) {
    std::vector<Point> drawingOrder;
    for (int i = 0; i < points; ++i)
        drawingOrder.push_back(i % 2 == 0 ? Point{-32, -32} : Point{352, 512});
    return StrokeBytes::fromPoints(drawingOrder);
}

std::unique_ptr<OffscreenRenderer> rendererOf(QSize size, const Bundle& bundle) {
    Expected<std::unique_ptr<OffscreenRenderer>> made = OffscreenRenderer::create(size, bundle);
    EXPECT_TRUE(made.hasValue()) << static_cast<int>(made.error()->reason());
    return made.hasValue() ? std::move(made).value() : nullptr;
}

QImage exported(QSize size, const Bundle& bundle, const DrawingSnapshot& drawing,
                std::int32_t startPen) {
    auto renderer = rendererOf(size, bundle);
    if (!renderer)
        return {};
    renderer->beginReplay(drawing, startPen);
    while (renderer->drawNextStroke()) {
    }
    return renderer->picture();
}

// The squares one sprite of each glow pass covers, in pixels: a single short stroke.
DrawingSnapshot oneSpot() {
    return DrawingSnapshot(PathList{line({160, 240}, {160.5f, 240}, 2)}, ColorList{2});
}

} // namespace

class OffscreenRendering : public BoardFixture {
protected:
    // The board's own replay of the drawing with the user's pen, run to its end on the manual
    // run loop, as the screen then shows it.
    QImage boardReplay(const DrawingSnapshot& drawing, std::int32_t userPen) {
        board->storeUserPenIndex(userPen);
        board->setPen(userPen);
        board->record().newPathArray = drawing.newPathArray();
        board->record().newPathColorArray = drawing.newPathColorArray();
        board->redrawNewPath();
        runLoop.advanceBy(0.2 + 0.02 * double(drawing.newPathArray()->size()));
        EXPECT_FALSE(board->isReplaying());
        return board->layer().image();
    }
};

// Both draw with the same painter, GL and 8-bit RGBA storage at the same size, so nothing may
// differ: the tolerance is zero.
TEST_F(OffscreenRendering, AtTheBoardsSizeEqualsTheBoardsReplayPixelForPixel) {
    const DrawingSnapshot drawing = mixedDrawing();
    const QImage atBoard = boardReplay(drawing, 6);
    const QImage picture = exported({320, 480}, bundle, drawing, 6);
    ASSERT_EQ(picture.size(), atBoard.size());
    const Difference d = difference(picture, atBoard, 0);
    EXPECT_EQ(d.mean, 0.0);
    EXPECT_EQ(d.fractionOver, 0.0);
    EXPECT_GT(litArea(atBoard).width(), 250) << "something was drawn";
}

// Twice the pixels draw the same look sharper: a 2 x 2 average is close to the board's, as the
// board's own picture at two pixels a point is.
TEST_F(OffscreenRendering, AtTwiceTheSizeDownscalesToTheBoardsReplay) {
    const DrawingSnapshot drawing = mixedDrawing();
    const QImage atBoard = boardReplay(drawing, 6);
    const QImage picture = exported({640, 960}, bundle, drawing, 6);
    ASSERT_EQ(picture.size(), atBoard.size() * 2);
    const Difference d = difference(boxDownscaled(picture, 2), atBoard, 48);
    EXPECT_LT(d.mean, 1.5);
    EXPECT_LT(d.fractionOver, 0.005);
}

TEST_F(OffscreenRendering, AtTheLargestSizeSpritesAreDrawnAtThatDensityAsSquaresBeyondPoints) {
    const QImage small = exported({320, 480}, bundle, oneSpot(), 2);
    auto renderer = rendererOf({3840, 5760}, bundle);
    ASSERT_TRUE(renderer);
    EXPECT_DOUBLE_EQ(renderer->pixelScale(), 12.0);
    renderer->beginReplay(oneSpot(), 2);
    ASSERT_TRUE(renderer->drawNextStroke());
    // The core's 16 units are 192 pixels; the halo's 768 are beyond any point size llvmpipe draws.
    EXPECT_FLOAT_EQ(renderer->painter().spritePixels(), 192.0f);
    ASSERT_LT(renderer->painter().pointSizeRange()[1], 768.0f);
    const QImage large = renderer->picture();
    ASSERT_EQ(large.size(), QSize(3840, 5760));
    const QRect smallArea = litArea(small);
    const QRect largeArea = litArea(large);
    ASSERT_GT(smallArea.width(), 30);
    // A clamped point would light at most its largest size; the halo's square lights 12 times the
    // board's footprint, give or take the soft edge's last pixel at each scale.
    EXPECT_NEAR(largeArea.width(), 12 * smallArea.width(), 24);
    EXPECT_NEAR(largeArea.height(), 12 * smallArea.height(), 24);
    EXPECT_NEAR(largeArea.center().x(), 1920, 12);
}

TEST_F(OffscreenRendering, DrawsStrokeByStrokeOldestFirstAndReadsBackBottomRowFirst) {
    auto renderer = rendererOf({320, 480}, bundle);
    ASSERT_TRUE(renderer);
    // Newest first: the top stroke is the newer one.
    renderer->beginReplay(DrawingSnapshot(
        PathList{line({40, 400}, {280, 400}, 10), line({40, 80}, {280, 80}, 10)}, ColorList{3, 4}));
    EXPECT_EQ(renderer->strokeCount(), 2u);
    std::vector<std::uint8_t> pixels;
    const auto litAt = [&](int y) {
        EXPECT_TRUE(renderer->readPixels(pixels));
        EXPECT_EQ(pixels.size(), std::size_t(320) * 480 * 4);
        const std::uint8_t* pixel = pixels.data() + (std::size_t(y) * 320 + 160) * 4;
        return pixel[0] + pixel[1] + pixel[2] > 0;
    };
    EXPECT_FALSE(litAt(80)) << "a black board first";
    ASSERT_TRUE(renderer->drawNextStroke());
    EXPECT_EQ(renderer->strokesDrawn(), 1u);
    EXPECT_TRUE(litAt(80)) << "GL's row 80 from the bottom: the oldest stroke";
    EXPECT_FALSE(litAt(400));
    ASSERT_TRUE(renderer->drawNextStroke());
    EXPECT_TRUE(litAt(400));
    EXPECT_FALSE(renderer->drawNextStroke());
    EXPECT_EQ(renderer->strokesDrawn(), 2u);
}

TEST_F(OffscreenRendering, RefusesWhatTheGLOrTheBundleCannotDoWithItsReason) {
    // The largest the GL draws, as the board's context (the same driver) reads it.
    std::array<GLint, 2> viewport{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport.data());
    const GLint renderbuffer = glInteger(GL_MAX_RENDERBUFFER_SIZE_OES);
    const std::string largest = ExportSize::text(
        {std::min(renderbuffer, viewport[0]), std::min(renderbuffer, viewport[1])});
    struct Row {
        const char* name;
        QSize size;
        const char* missing; // the brush image the bundle lacks, if any
        Failure::Reason reason;
        std::vector<std::string> details;
    };
    const Row rows[] = {
        {"no pixels", {0, 480}, nullptr, Failure::Reason::NoPixels, {}},
        {"beyond the GL's framebuffers",
         {320, 1 << 20},
         nullptr,
         Failure::Reason::OverGLLimit,
         {"320 \u00d7 1048576", largest}},
        {"no glow brush",
         {320, 480},
         "glowspotHD3.png",
         Failure::Reason::NoBrushImage,
         {"glowspotHD3.png"}},
        {"no body brush",
         {320, 480},
         "hardBrush64_7.png",
         Failure::Reason::NoBrushImage,
         {"hardBrush64_7.png"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bundle from = bundle;
        if (row.missing) {
            // The one copy serves every row: what an earlier row left out comes back.
            from = bundleWithout(row.missing);
            QFile::remove(bundleCopy.filePath(row.missing));
        }
        const Expected<std::unique_ptr<OffscreenRenderer>> made =
            OffscreenRenderer::create(row.size, from);
        ASSERT_TRUE(made.failed());
        EXPECT_EQ(made.error()->reason(), row.reason);
        EXPECT_EQ(made.error()->details(), row.details);
    }
}

// The export on a thread of its own, with its own context, while the board's is current on
// this one.
TEST_F(OffscreenRendering, OnAnotherThreadLeavesTheBoardsContextStateAndPixelsAlone) {
    board->setPen(3);
    board->renderSketchLineFromPointToPoint({20, 20}, {300, 460});
    const auto pixelsBefore = readFramebuffer(320, 480);
    const auto colourBefore = glFloats4(GL_CURRENT_COLOR);
    const GLint textureBefore = glInteger(GL_TEXTURE_BINDING_2D);
    const GLint blendBefore = glInteger(GL_BLEND_DST);
    const GLfloat sizeBefore = glFloat(GL_POINT_SIZE);
    const QImage shownBefore = board->layer().image();

    const QTemporaryDir folder;
    const std::filesystem::path target =
        std::filesystem::path(folder.path().toStdString()) / "picture.png";
    std::optional<Expected<PictureExport::Ended>> result;
    std::thread worker([&] { result = PictureExport::write(mixedDrawing(), target, bundle, {}); });
    worker.join();

    ASSERT_TRUE(result && result->is(PictureExport::Ended::Written));
    EXPECT_EQ(QImage(QString::fromStdString(target.string())).size(), QSize(1280, 1920));
    EXPECT_TRUE(board->isCurrentContext());
    EXPECT_EQ(glFloats4(GL_CURRENT_COLOR), colourBefore);
    EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), textureBefore);
    EXPECT_EQ(glInteger(GL_BLEND_DST), blendBefore);
    EXPECT_EQ(glFloat(GL_POINT_SIZE), sizeBefore);
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING_OES), GLint(board->framebuffer()));
    EXPECT_TRUE(readFramebuffer(320, 480) == pixelsBefore);
    EXPECT_EQ(board->layer().image(), shownBefore);
    EXPECT_EQ(board->penIndex(), 3);
}

// Each pass stays within the board's sprite budget, so strokes of millions of board-crossing
// segments end, with memory for one frame and one pass's sprites.
TEST_F(OffscreenRendering, AHostileDrawingEnds) {
    auto renderer = rendererOf({320, 480}, bundle);
    ASSERT_TRUE(renderer);
    PathList paths;
    for (int i = 0; i < 4; ++i)
        paths.push_back(cornerToCorner(1 << 20));
    renderer->beginReplay(DrawingSnapshot(std::move(paths), ColorList{99, -1}));
    while (renderer->drawNextStroke()) {
    }
    EXPECT_EQ(renderer->strokesDrawn(), 4u);
    EXPECT_FALSE(renderer->picture().isNull());
}
