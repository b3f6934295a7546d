/*
 * Checks what choosing a pen, running a glow pass or loading a brush does to the GL state of a
 * live board. The tests call setPen, setGlow or a loader, then compare what GL and the board
 * report with literal values or with an earlier reading. The look is GL state that a call may
 * change only in part, so several tests first choose a pen whose look differs from the one
 * expected. A replay under way matters too: an ordinary pen then changes colour and size but not
 * the brush.
 */
#include "BoardFixture.h"
#include "ShownColor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <functional>

namespace {

// The GL state a pen or glow pass leaves, read back from GL.
struct LookState {
    std::array<float, 4> colour;
    float pointSize;
    GLint blendSource;
    GLint blendDestination;
    // Unlike the fields above, which are context state, the filters belong to the texture bound
    // when they are read.
    GLint minFilter;
    GLint magFilter;
};

// Needs the board's context to be current. The filter queries ask whatever is bound to
// GL_TEXTURE_2D, so they describe the brush only while the brush is what is bound.
LookState readLook() {
    LookState state{};
    state.colour = glFloats4(GL_CURRENT_COLOR);
    state.pointSize = glFloat(GL_POINT_SIZE);
    state.blendSource = glInteger(GL_BLEND_SRC);
    state.blendDestination = glInteger(GL_BLEND_DST);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &state.minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &state.magFilter);
    return state;
}

// Compares with a tolerance of 1e-6, because colours read back as floats need not equal the
// literals bit for bit. A failure names the channel by index, so 3 is alpha.
void expectColour(const std::array<float, 4>& actual, std::array<float, 4> expected) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "channel " << i;
}

// GLint copies of the enums, so that the tables and the values read back from GL compare as one
// type.
constexpr GLint kOne = GL_ONE;
constexpr GLint kOneMinus = GL_ONE_MINUS_SRC_ALPHA;

// Probes the names 1 to 511, since GL has no query for how many textures exist. A name generated
// but never bound does not count, and a name of 512 or more would be missed, so the count holds
// only while names stay small.
int liveTextureCount() {
    int count = 0;
    for (GLuint name = 1; name < 512; ++name)
        count += glIsTexture(name) ? 1 : 0;
    return count;
}

} // namespace

class Pens : public BoardFixture {
protected:
    // A replay of one stroke under way, its first tick still to come.
    void startReplay() {
        // Two points make a stroke of one segment. The record has to hold the path before
        // redrawNewPath is called, as that is what gets replayed.
        const std::vector<Point> points{{10, 10}, {20, 20}};
        board->record().newPathArray = PathList{StrokeBytes::fromPoints(points)};
        board->redrawNewPath();
        ASSERT_TRUE(board->isReplaying());
    }
};

TEST_F(Pens, SetUpLeavesTheDrawingStateOfTheBoard) {
    // 11 is outside the pens 1 to 8 that set a look, so the index alone does not tell which look
    // is current.
    EXPECT_EQ(board->penIndex(), 11);
    EXPECT_TRUE(board->canDraw());
    EXPECT_FALSE(board->isEraser());
    EXPECT_FALSE(board->isReplaying());
    EXPECT_FALSE(board->record().newPathArray.has_value());
    EXPECT_FALSE(glIsEnabled(GL_DITHER));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_POINT_SPRITE_OES));
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    // With coordinate replacement each point sprite spans the whole brush image; without it a
    // sprite would take a single texture coordinate for all its pixels.
    GLint replace = 0;
    glGetTexEnviv(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, &replace);
    EXPECT_EQ(replace, GL_TRUE);
    // Modulating multiplies the brush texel by the current colour, which is how one brush image
    // can serve pens of several colours.
    GLint textureFunction = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &textureFunction);
    EXPECT_EQ(textureFunction, GL_MODULATE);
    // Column-major order: 0 and 5 hold the scales, 12 and 13 the translation. At x = 320 this
    // gives 320 * 2 / 320 - 1 = 1, the right edge, and x = 0 gives -1, so one unit is one board
    // point.
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_FLOAT_EQ(projection[0], 2.0f / 320);
    EXPECT_FLOAT_EQ(projection[5], 2.0f / 480);
    EXPECT_FLOAT_EQ(projection[12], -1.0f);
    EXPECT_FLOAT_EQ(projection[13], -1.0f);
    EXPECT_EQ(glInteger(GL_MATRIX_MODE), GL_MODELVIEW);
    // The pen brush replaced the initial one.
    const LookState look = readLook();
    EXPECT_EQ(look.minFilter, GL_NEAREST);
    EXPECT_EQ(look.magFilter, GL_LINEAR);
    EXPECT_EQ(look.blendDestination, kOne);
    EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), GLint(board->brushTexture()));
    // A single live texture means the replaced brush was deleted and not merely unbound.
    EXPECT_EQ(liveTextureCount(), 1);
    // Cleared to black and presented.
    EXPECT_EQ(shownBrightness(board->layer().image(), 160, 240), 0);
}

TEST_F(Pens, EachPenSetsItsWholeLook) {
    struct Row {
        std::int32_t pen;
        std::array<float, 4> colour;
        float size;
        GLint blendDestination;
        GLint minFilter, magFilter;
        bool eraser;
    };
    // Pens 1 to 4 and 6 are translucent and add to what is there: where the brush is opaque white,
    // one sprite of pen 3 adds 0.9 * 0.3 = 0.27 of red and a second one over it makes 0.54. Pens 7
    // and 8 are opaque and cover what is below, as the eraser does with black.
    const Row rows[] = {
        {1, {0.9f, 0.9f, 0.9f, 0.3f}, 32, kOne, GL_NEAREST, GL_LINEAR, false},
        {2, {0.9f, 0.9f, 0.0f, 0.3f}, 32, kOne, GL_NEAREST, GL_LINEAR, false},
        {3, {0.9f, 0.0f, 0.0f, 0.3f}, 32, kOne, GL_NEAREST, GL_LINEAR, false},
        {4, {0.0f, 0.0f, 0.9f, 0.3f}, 32, kOne, GL_NEAREST, GL_LINEAR, false},
        {5, {0.0f, 0.0f, 0.0f, 1.0f}, 8, kOneMinus, GL_NEAREST, GL_NEAREST, true},
        {6, {0.0f, 0.9f, 0.0f, 0.3f}, 32, kOne, GL_NEAREST, GL_LINEAR, false},
        {7, {0.86f, 0.544f, 0.677f, 1.0f}, 32, kOneMinus, GL_LINEAR, GL_LINEAR, false},
        {8, {0.8f, 0.52f, 0.01f, 1.0f}, 32, kOneMinus, GL_LINEAR, GL_LINEAR, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("pen " + std::to_string(row.pen));
        board->setPen(2); // a known look before each row
        board->setPen(row.pen);
        const LookState look = readLook();
        expectColour(look.colour, row.colour);
        EXPECT_EQ(look.pointSize, row.size);
        EXPECT_EQ(look.blendSource, GL_SRC_ALPHA);
        EXPECT_EQ(look.blendDestination, row.blendDestination);
        EXPECT_EQ(look.minFilter, row.minFilter);
        EXPECT_EQ(look.magFilter, row.magFilter);
        EXPECT_EQ(board->isEraser(), row.eraser);
        EXPECT_EQ(board->penIndex(), row.pen);
        EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), GLint(board->brushTexture()));
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        // The eraser leaves the stored colour of the pen before it in place, so its row has no
        // stored alpha to compare.
        if (!row.eraser) {
            EXPECT_EQ(board->currentA(), row.colour[3]);
        }
    }
}

TEST_F(Pens, EraserDoesNotStoreItsColourAndThePenAfterItIsWhole) {
    board->setPen(3);
    board->setPen(5);
    // GL's current colour is the eraser's opaque black by now, while the stored one is still pen
    // 3's.
    EXPECT_FLOAT_EQ(board->currentR(), 0.9f);
    EXPECT_FLOAT_EQ(board->currentA(), 0.3f);
    board->setPen(2);
    EXPECT_FALSE(board->isEraser());
    expectColour(glFloats4(GL_CURRENT_COLOR), {0.9f, 0.9f, 0.0f, 0.3f});
}

TEST_F(Pens, NumbersOutsideThePensOnlyRecordThemselves) {
    // Values on both sides of the range 1 to 8. 9 and 11 are passes to setGlow but mean nothing to
    // setPen.
    for (const std::int32_t pen : {0, -1, 9, 11, 1000}) {
        SCOPED_TRACE(pen);
        // Pen 7 minifies with GL_LINEAR and blends with GL_ONE_MINUS_SRC_ALPHA, unlike pens 1 to
        // 4, so a fall back to their look would show.
        board->setPen(7);
        const LookState before = readLook();
        const GLuint texture = board->brushTexture();
        board->setPen(pen);
        const LookState after = readLook();
        EXPECT_EQ(board->penIndex(), pen);
        expectColour(after.colour, before.colour);
        EXPECT_EQ(after.pointSize, before.pointSize);
        EXPECT_EQ(after.blendDestination, before.blendDestination);
        EXPECT_EQ(after.minFilter, before.minFilter);
        EXPECT_EQ(board->brushTexture(), texture);
        EXPECT_FALSE(board->isEraser());
    }
}

TEST_F(Pens, DuringAReplayAPenKeepsTheBoundBrushAndBlending) {
    // Pass 9 leaves size 64 and GL_LINEAR minification. Outside a replay pen 3 would set
    // GL_NEAREST, so the unchanged filter shows that no pen brush was loaded, while colour and
    // size 32 still change.
    board->setGlow(9);
    const GLuint texture = board->brushTexture();
    const LookState before = readLook();
    startReplay();
    board->setPen(3);
    const LookState after = readLook();
    expectColour(after.colour, {0.9f, 0.0f, 0.0f, 0.3f});
    EXPECT_EQ(after.pointSize, 32.0f);
    EXPECT_EQ(board->brushTexture(), texture);
    EXPECT_EQ(after.blendDestination, before.blendDestination);
    EXPECT_EQ(after.minFilter, before.minFilter);

    // The eraser loads its brush even then.
    board->setPen(5);
    EXPECT_NE(board->brushTexture(), texture);
    EXPECT_TRUE(board->isEraser());
    // The run loop is not advanced in this test, so without the cancel the replay would still be
    // waiting for its first tick at the end.
    board->cancelReplay();
}

TEST_F(Pens, GlowPassesKeepThePenColourAndSetTheirOwnLook) {
    struct Row {
        std::int32_t pen;
        std::int32_t pass;
        float alpha;
        float size;
        GLint blendDestination;
    };
    // Pen 4 gets the stronger alphas, 0.08 and 0.25, where the other pens tried get 0.05 and 0.2.
    // Pass 9 is the wide one and adds light; pass 10 is half as wide and blends over it.
    const Row rows[] = {
        {4, 9, 0.08f, 64, kOne},      {4, 10, 0.25f, 32, kOneMinus}, {7, 9, 0.05f, 64, kOne},
        {7, 10, 0.2f, 32, kOneMinus}, {2, 9, 0.05f, 64, kOne},       {2, 10, 0.2f, 32, kOneMinus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("pen " + std::to_string(row.pen) + " pass " + std::to_string(row.pass));
        board->setPen(5); // the eraser's look and flag must not survive a pass
        board->setPen(row.pen);
        board->setGlow(row.pass);
        const LookState look = readLook();
        EXPECT_FLOAT_EQ(board->currentA(), row.alpha);
        // Red, green and blue are taken from the board's stored colour, so this also checks that
        // GL and the stored colour agree after the pass.
        expectColour(look.colour,
                     {board->currentR(), board->currentG(), board->currentB(), row.alpha});
        EXPECT_EQ(look.pointSize, row.size);
        EXPECT_EQ(look.blendDestination, row.blendDestination);
        EXPECT_EQ(look.minFilter, GL_LINEAR);
        EXPECT_EQ(look.magFilter, GL_LINEAR);
        EXPECT_FALSE(board->isEraser());
    }
    // A pass straight after the eraser leaves no eraser behind either.
    board->setPen(5);
    board->setGlow(9);
    EXPECT_FALSE(board->isEraser());
}

TEST_F(Pens, CorePassKeepsTheBodyTextureAndCurrentAlpha) {
    board->setPen(4);
    board->setGlow(10);
    const GLuint bodyTexture = board->brushTexture();
    // Pass 11 gives GL a near-white of its own without storing it, so currentA still holds the
    // 0.25 that pass 10 set for pen 4. It keeps the bound brush and only halves the size, from 32
    // to 16.
    board->setGlow(11);
    const LookState look = readLook();
    expectColour(look.colour, {0.9f, 0.9f, 0.9f, 0.9f});
    EXPECT_FLOAT_EQ(board->currentA(), 0.25f);
    EXPECT_EQ(board->brushTexture(), bodyTexture);
    EXPECT_EQ(look.pointSize, 16.0f);
    EXPECT_EQ(look.blendDestination, kOneMinus);
    EXPECT_EQ(look.minFilter, GL_LINEAR);
}

TEST_F(Pens, OtherPassNumbersDoNothing) {
    board->setPen(3);
    const LookState before = readLook();
    // The passes are 9, 10 and 11; 8 and 12 are the neighbours just outside them.
    for (const std::int32_t pass : {0, 8, 12, -9}) {
        board->setGlow(pass);
        const LookState after = readLook();
        expectColour(after.colour, before.colour);
        EXPECT_EQ(after.pointSize, before.pointSize);
    }
}

TEST_F(Pens, LoadersSetFiltersBlendingAndClearTheEraserFlag) {
    struct Row {
        const char* name;
        void (PaintingView::*load)();
        GLint minFilter, magFilter, blendDestination;
    };
    // The eraser row differs from pen 5's look: the loader alone leaves GL_ONE blending and a
    // cleared flag. setPen(5) therefore has to end with both set its own way.
    const Row rows[] = {
        {"pen", &PaintingView::loadPenBrush, GL_NEAREST, GL_LINEAR, kOne},
        {"pen 5px", &PaintingView::loadPenBrush5px, GL_LINEAR, GL_LINEAR, kOneMinus},
        {"glow", &PaintingView::loadGlowBrush, GL_NEAREST, GL_LINEAR, kOne},
        {"eraser", &PaintingView::loadEraserBrush, GL_NEAREST, GL_NEAREST, kOne},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Raises the flag first; otherwise a loader that never touched it would pass as well.
        board->setPen(5);
        ASSERT_TRUE(board->isEraser());
        (board.get()->*row.load)();
        const LookState look = readLook();
        EXPECT_FALSE(board->isEraser());
        EXPECT_EQ(look.minFilter, row.minFilter);
        EXPECT_EQ(look.magFilter, row.magFilter);
        EXPECT_EQ(look.blendDestination, row.blendDestination);
        EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), GLint(board->brushTexture()));
    }
}

TEST_F(Pens, AHundredLoadsLeaveExactlyOneBrushTexture) {
    // 200 loads in all. If replaced brushes were kept, about that many names would be alive, still
    // within the 511 that liveTextureCount probes.
    for (int i = 0; i < 100; ++i) {
        board->loadPenBrush();
        board->loadGlowBrush();
    }
    EXPECT_EQ(liveTextureCount(), 1);
    EXPECT_TRUE(glIsTexture(board->brushTexture()));
}

TEST_F(Pens, GlowBrushIsUploadedAlphaFirst) {
    // A white premultiplied spot reads the same in either order, so look at the cached bytes'
    // order directly: alpha comes first.
    const auto first = images->imageNamed("glowspotHD3.png", PixelLayout::PremultipliedFirst);
    const auto last = images->imageNamed("glowspotHD3.png", PixelLayout::PremultipliedLast);
    ASSERT_TRUE(first && last);
    // Equal sizes are needed before the loop, which indexes both buffers with the same offsets.
    ASSERT_EQ(first->bytes.size(), last->bytes.size());
    // One step is one pixel of four bytes. Alpha moves from index 3 to index 0, and red from index
    // 0 to index 1.
    for (std::size_t i = 0; i < first->bytes.size(); i += 4) {
        ASSERT_EQ(first->bytes[i], last->bytes[i + 3]);
        ASSERT_EQ(first->bytes[i + 1], last->bytes[i]);
    }
}

TEST_F(Pens, AMissingOrUnusableGlowImageLeavesThePreviousBrushAndItsState) {
    struct Row {
        const char* name;
        std::function<void(const QString& path)> spoil;
    };
    const Row rows[] = {
        {"missing", [](const QString& path) { QFile::remove(path); }},
        {"not a PNG",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
             file.write("this is no picture");
         }},
        {"truncated",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::ReadWrite);
             // Keeps the start of the file, so it still looks like a PNG until its data ends
             // early.
             file.resize(file.size() / 2);
         }},
        {"wider than any texture",
         [](const QString& path) {
             // This is a valid PNG, so its width is what has to stop it.
             QImage wide(20000, 1, QImage::Format_RGBA8888);
             wide.fill(Qt::white);
             wide.save(path, "PNG");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bundle spoilt = bundleWithout("");
        row.spoil(QDir(spoilt.resourcePath()).filePath("glowspotHD3.png"));
        // The board is made anew on the spoilt bundle, after the file was changed, so the loader
        // below meets the bad image.
        board = makeBoard(spoilt);
        ASSERT_TRUE(board);
        // Pen 7 has GL_LINEAR minification and GL_ONE_MINUS_SRC_ALPHA blending where loadGlowBrush
        // sets GL_NEAREST and GL_ONE. A loader that set its state before noticing the failure
        // would be caught.
        board->setPen(7);
        const GLuint texture = board->brushTexture();
        const LookState before = readLook();
        board->loadGlowBrush();
        const LookState after = readLook();
        EXPECT_EQ(board->brushTexture(), texture);
        EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), GLint(texture));
        EXPECT_EQ(after.minFilter, before.minFilter);
        EXPECT_EQ(after.magFilter, before.magFilter);
        EXPECT_EQ(after.blendDestination, before.blendDestination);
    }
}

TEST_F(Pens, ABundleWithoutBrushesStillMakesABoard) {
    QTemporaryDir empty;
    board = makeBoard(Bundle(empty.path()));
    ASSERT_TRUE(board);
    // 0 is GL's name for no texture. The pen below still sets its colour, so that part of a look
    // does not depend on a brush.
    EXPECT_EQ(board->brushTexture(), 0u);
    board->setPen(2);
    expectColour(glFloats4(GL_CURRENT_COLOR), {0.9f, 0.9f, 0.0f, 0.3f});
}

TEST_F(Pens, BoardColours) {
    board->setBoardColorWithIndex(1);
    expectColour(glFloats4(GL_COLOR_CLEAR_VALUE), {0.15f, 0.25f, 0.15f, 1.0f});
    EXPECT_EQ(board->clearColorIndex(), 1);
    // Index 7 is recorded, yet the clear colour reads the same as after index 1.
    board->setBoardColorWithIndex(7);
    EXPECT_EQ(board->clearColorIndex(), 7);
    expectColour(glFloats4(GL_COLOR_CLEAR_VALUE), {0.15f, 0.25f, 0.15f, 1.0f});

    // Counted as a difference, because the board has already presented during set-up. Erasing
    // presents exactly once and leaves opaque black as the clear colour, not the colour set above.
    const auto presents = board->layer().presentCount();
    board->erase();
    EXPECT_EQ(board->layer().presentCount(), presents + 1);
    expectColour(glFloats4(GL_COLOR_CLEAR_VALUE), {0, 0, 0, 1});
    EXPECT_EQ(shownBrightness(board->layer().image(), 10, 10), 0);
}
