// Gallery thumbnails drawn with the glow: at the asked pixels, the finished glow of each stroke
// (a light colourless core inside the pen's colour, black away from it), a black picture for a
// folder without a drawing, and nothing for a damaged drawing.

#include "GlowThumbnailMaker.h"

#include "Bundle.h"
#include "DrawingFiles.h"
#include "DrawingSnapshot.h"
#include "OffscreenRenderer.h"
#include "PenTable.h"
#include "SketchThumbnailMaker.h"

#include <QColor>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::atomic<bool> kWanted{true};

// One yellow stroke across the board at y = 240 units (the middle row of the picture).
void writeLine(const fs::path& folder) {
    StrokeRecord record;
    const std::vector<Point> points = {{40, 240}, {160, 240}, {280, 240}};
    record.newPathArray = PathList{StrokeBytes::fromPoints(points)};
    record.newPathColorArray = ColorList{2};
    DrawingFiles([folder] {
        return std::optional(folder);
    }).saveDrawingToFile(record, DrawingFiles::kDrawingFileName);
}

// Strokes whose ends lie 1e28 units and more off the board, as a file may hold them: both makers
// draw them where they cross the board (clipping them once rounded their ends 2^42 units away).
TEST(GlowThumbnailMaker, BothMakersDrawFarStrokesWhereTheyCrossTheBoard) {
    const GlowThumbnailMaker glow(Bundle::mainBundle());
    const SketchThumbnailMaker sketch;
    const struct {
        const char* name;
        Point from, to;
        QPoint lit; // in the 192 x 288 picture, top down
    } strokes[] = {
        {"down from far above", {100, 3.3e28f}, {100, -3.3e31f}, {60, 144}},
        {"across from far left", {-1e30f, 240}, {1e30f, 240}, {96, 144}},
    };
    for (const auto& stroke : strokes) {
        QTemporaryDir root;
        const fs::path folder = root.path().toStdString();
        StrokeRecord record;
        record.newPathArray =
            PathList{StrokeBytes::fromPoints(std::vector{stroke.from, stroke.to})};
        record.newPathColorArray = ColorList{2};
        DrawingFiles([folder] {
            return std::optional(folder);
        }).saveDrawingToFile(record, DrawingFiles::kDrawingFileName);
        for (const auto& [makerName, maker] :
             {std::pair<const char*, const ThumbnailMaker*>{"glow", &glow}, {"sketch", &sketch}}) {
            SCOPED_TRACE(std::string(stroke.name) + ", " + makerName);
            const QImage picture = maker->thumbnail(folder, {192, 288}, kWanted);
            ASSERT_EQ(picture.size(), QSize(192, 288));
            EXPECT_GT(QColor(picture.pixel(stroke.lit)).value(), 60);
        }
    }
}

TEST(GlowThumbnailMaker, DrawsTheFinishedGlowAtTheAskedPixels) {
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    writeLine(folder);
    const GlowThumbnailMaker maker(Bundle::mainBundle());
    const struct {
        const char* name;
        QSize pixels;
    } rows[] = {{"at 1", {96, 144}}, {"at 2.5", {240, 360}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage picture = maker.thumbnail(folder, row.pixels, kWanted);
        ASSERT_EQ(picture.size(), row.pixels);
        const int middle = row.pixels.height() / 2;
        const QColor core(picture.pixel(row.pixels.width() / 2, middle));
        EXPECT_GT(core.value(), 140) << core.name().toStdString();
        EXPECT_LT(core.saturation(), 80) << core.name().toStdString();
        // Beside the core, the yellow pen's glow: red and green alike, little blue.
        const int beside = std::max(2, row.pixels.height() / 60);
        const QColor glow(picture.pixel(row.pixels.width() / 2, middle + beside));
        EXPECT_GT(glow.red(), 60) << glow.name().toStdString();
        EXPECT_NEAR(glow.red(), glow.green(), 40) << glow.name().toStdString();
        EXPECT_LT(glow.blue(), glow.red()) << glow.name().toStdString();
        EXPECT_EQ(QColor(picture.pixel(2, 2)), QColor(Qt::black));
        EXPECT_EQ(QColor(picture.pixel(row.pixels.width() / 2, row.pixels.height() - 3)),
                  QColor(Qt::black));
    }
}

// A drawing of more strokes than the maker hands the driver at once, pens cycling: the thumbnail
// is, pixel for pixel, the finished picture drawn stroke by stroke at the same size.
TEST(GlowThumbnailMaker, IsThePictureDrawnStrokeByStroke) {
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    StrokeRecord record;
    record.newPathArray.emplace();
    record.newPathColorArray.emplace();
    for (int s = 0; s < 150; ++s) {
        const float x = static_cast<float>((s * 37) % 220) + 50.0f;
        const float y = static_cast<float>((s * 53) % 380) + 50.0f;
        const std::vector<Point> points = {{x, y}, {x + 30, y + 10}, {x + 50, y - 20}};
        record.newPathArray->push_front(StrokeBytes::fromPoints(points));
        record.newPathColorArray->push_front(1 + s % 8);
    }
    DrawingFiles([folder] {
        return std::optional(folder);
    }).saveDrawingToFile(record, DrawingFiles::kDrawingFileName);
    const QSize pixels(96, 144);
    Expected<std::unique_ptr<OffscreenRenderer>> made =
        OffscreenRenderer::create(pixels, Bundle::mainBundle());
    ASSERT_TRUE(made.hasValue());
    const std::unique_ptr<OffscreenRenderer> renderer = std::move(made).value();
    renderer->beginReplay(DrawingSnapshot(record));
    while (renderer->drawNextStroke()) {
    }
    const QImage strokeByStroke = renderer->picture();
    ASSERT_FALSE(strokeByStroke.isNull());
    const QImage thumbnail =
        GlowThumbnailMaker(Bundle::mainBundle()).thumbnail(folder, pixels, kWanted);
    EXPECT_EQ(thumbnail, strokeByStroke);
}

TEST(GlowThumbnailMaker, AFolderWithoutADrawingIsBlackAndADamagedOneCannotBeShown) {
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    const GlowThumbnailMaker maker(Bundle::mainBundle());
    const QImage empty = maker.thumbnail(folder, {96, 144}, kWanted);
    ASSERT_EQ(empty.size(), QSize(96, 144));
    EXPECT_EQ(QColor(empty.pixel(48, 72)), QColor(Qt::black));
    std::ofstream(folder / "drawing0File") << "<plist><array><data>";
    EXPECT_TRUE(maker.thumbnail(folder, {96, 144}, kWanted).isNull());
}

} // namespace

namespace {

TEST(GlowThumbnailMaker, APictureNoLongerWantedIsGivenUp) {
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    writeLine(folder);
    const std::atomic<bool> unwanted{false};
    EXPECT_TRUE(
        GlowThumbnailMaker(Bundle::mainBundle()).thumbnail(folder, {96, 144}, unwanted).isNull());
}

} // namespace
