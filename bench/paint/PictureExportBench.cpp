// The picture export at its default 1280 x 1920 of a fixed 300-stroke drawing, written to a file,
// next to its bare peer in the same run: the same three glow passes drawn with GL calls written
// here into a framebuffer of that size (sprites laid out beforehand, brushes uploaded once), one
// glReadPixels and the PNG encode; and the export's drawing with its renderer kept. Repetitions
// run interleaved in random order.

#include "Bundle.h"
#include "EAGLContext.h"
#include "ImageCache.h"
#include "OffscreenRenderer.h"
#include "PenTable.h"
#include "PictureExport.h"
#include "SpriteBuffer.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1920;
constexpr float kScale = kWidth / 320.0f;
constexpr int kStrokes = 300;
constexpr int kPointsPerStroke = 4;

// Strokes of about 15 units in all directions over the whole board, pens cycling.
DrawingSnapshot fixedDrawing() {
    PathList paths;
    ColorList colours;
    for (int s = 0; s < kStrokes; ++s) {
        std::vector<Point> points;
        const float x = float((s * 37) % 300) + 10.0f;
        const float y = float((s * 53) % 460) + 10.0f;
        const float angle = float(s) * 0.7f;
        for (int i = 0; i < kPointsPerStroke; ++i)
            points.push_back({x + std::cos(angle) * 5.0f * float(i),
                              y + std::sin(angle) * 5.0f * float(i) + float(i % 2)});
        paths.push_back(StrokeBytes::fromPoints(points));
        const std::array<std::int32_t, 7> pens{1, 2, 3, 4, 6, 7, 8};
        colours.push_back(pens[std::size_t(s) % pens.size()]);
    }
    return DrawingSnapshot(std::move(paths), std::move(colours));
}

void BM_PictureExport1280x1920(benchmark::State& state) {
    const DrawingSnapshot drawing = fixedDrawing();
    const Bundle bundle = Bundle::mainBundle();
    const QTemporaryDir folder;
    const std::filesystem::path target =
        std::filesystem::path(folder.path().toStdString()) / "bench.png";
    PictureExport::Options options;
    options.size = {kWidth, kHeight};
    options.existing = PictureExport::Existing::Replace;
    for (auto _ : state) {
        const auto result = PictureExport::write(drawing, target, bundle, options);
        if (!result.is(PictureExport::Ended::Written))
            state.SkipWithError("the picture was not written");
    }
}
BENCHMARK(BM_PictureExport1280x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

// The export's drawing, read-back and encode with one renderer kept across iterations, as the
// peer keeps its context: what is left of the difference is the shared drawing code's own, and
// the rest of the export's is its set-up (a context, whose GL compiles its shaders anew, and the
// brushes) and the file written and flushed to the disk.
void BM_RendererReplayReadBackAndPNG1280x1920(benchmark::State& state) {
    const DrawingSnapshot drawing = fixedDrawing();
    Expected<std::unique_ptr<OffscreenRenderer>> made =
        OffscreenRenderer::create({kWidth, kHeight}, Bundle::mainBundle());
    if (made.failed()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    const std::unique_ptr<OffscreenRenderer> renderer = std::move(made).value();
    for (auto _ : state) {
        renderer->beginReplay(drawing);
        while (renderer->drawNextStroke()) {
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        renderer->picture().save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_RendererReplayReadBackAndPNG1280x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sprites of one stroke in one pass, as points or (beyond the GL's point sizes) as squares of
// two triangles with their texture coordinates.
struct PassSprites {
    std::vector<Point> points;
    std::vector<float> quadVertices;
    std::vector<float> quadTexCoords;
};

struct BarePass {
    float units;
    bool additive;
    bool glowBrush;
};
constexpr std::array<BarePass, 3> kPasses{
    {{64.0f, true, true}, {32.0f, false, false}, {16.0f, false, false}}};

void addSquare(PassSprites& sprites, Point centre, float half) {
    const std::array<std::array<float, 2>, 6> corners{
        {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
    const std::array<std::array<float, 2>, 6> texCoords{
        {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}}};
    for (std::size_t c = 0; c < corners.size(); ++c) {
        sprites.quadVertices.push_back(centre.x + corners[c][0] * half);
        sprites.quadVertices.push_back(centre.y + corners[c][1] * half);
        sprites.quadTexCoords.push_back(texCoords[c][0]);
        sprites.quadTexCoords.push_back(texCoords[c][1]);
    }
}

PassSprites layOut(const StrokeBytes& stroke, float units, bool asSquares) {
    PassSprites sprites;
    SpriteBuffer buffer;
    for (std::size_t i = 0; i + 1 < stroke.pointCount(); ++i) {
        const std::size_t count = buffer.layOutSegment(stroke.pointAt(i), stroke.pointAt(i + 1));
        for (std::size_t k = 0; k < count; ++k) {
            if (asSquares)
                addSquare(sprites, buffer.data()[k], units / 2.0f);
            else
                sprites.points.push_back(buffer.data()[k]);
        }
    }
    return sprites;
}

GLuint uploadTexture(ImageCache& images, const char* name, PixelLayout layout) {
    const auto image = images.imageNamed(name, layout);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

// A framebuffer of the export's size in a context of its own, with the board's fixed state.
struct BareTarget {
    BareTarget() {
        EAGLContext::setCurrentContext(context.get());
        const auto& gl = context->oes();
        gl.glGenRenderbuffersOES(1, &renderbuffer);
        gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
        gl.glRenderbufferStorageOES(GL_RENDERBUFFER_OES, GL_RGBA8_OES, kWidth, kHeight);
        gl.glGenFramebuffersOES(1, &framebuffer);
        gl.glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
        gl.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                        GL_RENDERBUFFER_OES, renderbuffer);
        glViewport(0, 0, kWidth, kHeight);
        glDisable(GL_DITHER);
        glMatrixMode(GL_PROJECTION);
        glOrthof(0, 320, 0, 480, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnable(GL_BLEND);
        glTexEnvf(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, GL_TRUE);
        glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, pointSizes.data());
        glowTexture = uploadTexture(images, "glowspotHD3.png", PixelLayout::PremultipliedFirst);
        penTexture = uploadTexture(images, "hardBrush64_7.png", PixelLayout::PremultipliedLast);
    }
    ~BareTarget() {
        const auto& gl = context->oes();
        glDeleteTextures(1, &glowTexture);
        glDeleteTextures(1, &penTexture);
        gl.glDeleteFramebuffersOES(1, &framebuffer);
        gl.glDeleteRenderbuffersOES(1, &renderbuffer);
        EAGLContext::setCurrentContext(nullptr);
    }
    bool asSquares(float units) const {
        return units * kScale < pointSizes[0] || units * kScale > pointSizes[1];
    }

    std::unique_ptr<EAGLContext> context = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    ImageCache images{Bundle::mainBundle()};
    GLuint renderbuffer = 0;
    GLuint framebuffer = 0;
    GLuint glowTexture = 0;
    GLuint penTexture = 0;
    std::array<GLfloat, 2> pointSizes{1.0f, 1.0f};
};

void drawPass(const PassSprites& sprites) {
    if (!sprites.points.empty()) {
        glEnable(GL_POINT_SPRITE_OES);
        glVertexPointer(2, GL_FLOAT, 0, sprites.points.data());
        glDrawArrays(GL_POINTS, 0, GLsizei(sprites.points.size()));
        return;
    }
    glDisable(GL_POINT_SPRITE_OES);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, sprites.quadVertices.data());
    glTexCoordPointer(2, GL_FLOAT, 0, sprites.quadTexCoords.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(sprites.quadVertices.size() / 2));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void BM_BareGLPasses1280x1920ReadBackAndPNG(benchmark::State& state) {
    const DrawingSnapshot drawing = fixedDrawing();
    BareTarget target;
    const PathList& paths = *drawing.newPathArray();
    const ColorList& colours = *drawing.newPathColorArray();
    // Oldest first, each stroke's three passes laid out beforehand.
    std::vector<std::array<PassSprites, 3>> strokes;
    std::vector<std::int32_t> pens;
    for (std::size_t i = paths.size(); i-- > 0;) {
        std::array<PassSprites, 3> passes;
        for (std::size_t p = 0; p < kPasses.size(); ++p)
            passes[p] = layOut(paths[i], kPasses[p].units, target.asSquares(kPasses[p].units));
        strokes.push_back(std::move(passes));
        pens.push_back(colours[i]);
    }
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        for (std::size_t s = 0; s < strokes.size(); ++s) {
            const PenLook look = *penLook(pens[s]);
            const bool blue = pens[s] == kBluePen;
            for (std::size_t p = 0; p < kPasses.size(); ++p) {
                const BarePass& pass = kPasses[p];
                if (p < 2)
                    glBindTexture(GL_TEXTURE_2D,
                                  pass.glowBrush ? target.glowTexture : target.penTexture);
                glBlendFunc(GL_SRC_ALPHA, pass.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
                glPointSize(pass.units * kScale);
                if (p == 0)
                    glColor4f(look.red, look.green, look.blue, blue ? 0.08f : 0.05f);
                else if (p == 1)
                    glColor4f(look.red, look.green, look.blue, blue ? 0.25f : 0.2f);
                else
                    glColor4f(0.9f, 0.9f, 0.9f, 0.9f);
                drawPass(strokes[s][p]);
            }
            glFlush();
        }
        QImage image(kWidth, kHeight, QImage::Format_RGBX8888);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        std::move(image).mirrored().save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_BareGLPasses1280x1920ReadBackAndPNG)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
