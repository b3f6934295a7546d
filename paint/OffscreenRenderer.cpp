#include "OffscreenRenderer.h"

#include "Bundle.h"
#include "ExportSize.h"

#include <GLES/glext.h>
#include <algorithm>
#include <array>
#include <utility>

namespace {

struct BrushImage {
    const char* name;
    PixelLayout layout;
};
// The images of the halo's and the body's brushes, in the layouts the painter decodes them in.
constexpr std::array<BrushImage, 2> kGlowBrushImages{
    {{"glowspotHD3.png", PixelLayout::PremultipliedFirst},
     {"hardBrush64_7.png", PixelLayout::PremultipliedLast}}};

} // namespace

Expected<std::unique_ptr<OffscreenRenderer>> OffscreenRenderer::create(QSize pixels,
                                                                       const Bundle& bundle) {
    if (pixels.width() < 1 || pixels.height() < 1)
        return Failure::because(Failure::Reason::NoPixels);
    auto context = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1, EAGLContext::Use::Offscreen);
    if (!context)
        return Failure::because(Failure::Reason::NoGLContext);
    auto renderer = std::make_unique<OffscreenRenderer>(Key{}, pixels, bundle, std::move(context));
    if (std::optional<Failure> failure = renderer->setUp())
        return *failure;
    return renderer;
}

OffscreenRenderer::OffscreenRenderer(Key, QSize pixels, const Bundle& bundle,
                                     std::unique_ptr<EAGLContext> context)
    : size_(pixels), context_(std::move(context)), images_(bundle),
      painter_(&images_, {[this] { return context_.get(); },
                          [this] { return size_; },
                          [this] { return pixelScale(); },
                          {}}) {}

OffscreenRenderer::~OffscreenRenderer() {
    const EAGLContext::CurrentScope current(*context_);
    if (!current.isCurrent())
        return;
    const auto& gl = context_->oes();
    if (framebuffer_ != 0)
        gl.glDeleteFramebuffersOES(1, &framebuffer_);
    if (renderbuffer_ != 0)
        gl.glDeleteRenderbuffersOES(1, &renderbuffer_);
}

double OffscreenRenderer::pixelScale() const {
    return size_.width() / static_cast<double>(BoardPainter::kBoardWidth);
}

std::optional<Failure> OffscreenRenderer::setUp() {
    const EAGLContext::CurrentScope current(*context_);
    if (!current.isCurrent())
        return Failure::because(Failure::Reason::GLContextUnusable);
    if (std::optional<Failure> failure = makeFramebuffer())
        return failure;
    if (std::optional<Failure> failure = hasBrushImages())
        return failure;
    glViewport(0, 0, size_.width(), size_.height());
    painter_.readLimits();
    painter_.loadInitialBrush();
    painter_.setUpGLState();
    painter_.clearToBlack();
    return std::nullopt;
}

// The GL's framebuffer and viewport limits are checked first, so that a size it cannot draw
// gets its own reason.
std::optional<Failure> OffscreenRenderer::makeFramebuffer() {
    GLint maxRenderbuffer = 0;
    std::array<GLint, 2> maxViewport{};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE_OES, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport.data());
    const int maxWidth = std::min(maxRenderbuffer, maxViewport[0]);
    const int maxHeight = std::min(maxRenderbuffer, maxViewport[1]);
    if (size_.width() > maxWidth || size_.height() > maxHeight)
        return Failure::because(Failure::Reason::OverGLLimit,
                                {ExportSize::text(size_), ExportSize::text({maxWidth, maxHeight})});
    const auto& gl = context_->oes();
    gl.glGenRenderbuffersOES(1, &renderbuffer_);
    gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer_);
    gl.glGenFramebuffersOES(1, &framebuffer_);
    gl.glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer_);
    const bool made = context_->renderbufferStorage(GL_RENDERBUFFER_OES, GL_RGBA8_OES, size_);
    if (made)
        gl.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                        GL_RENDERBUFFER_OES, renderbuffer_);
    if (!made || gl.glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES) != GL_FRAMEBUFFER_COMPLETE_OES)
        return Failure::because(Failure::Reason::NoGLMemory, {ExportSize::text(size_)});
    return std::nullopt;
}

// Without its brushes the replay would draw with the wrong one and say nothing.
std::optional<Failure> OffscreenRenderer::hasBrushImages() {
    for (const BrushImage& image : kGlowBrushImages)
        if (!images_.imageNamed(image.name, image.layout))
            return Failure::because(Failure::Reason::NoBrushImage, {image.name});
    return std::nullopt;
}

void OffscreenRenderer::applyPen(std::int32_t pen, PenBrush brush) {
    penIndex_ = pen;
    painter_.applyPen(pen, brush);
}

void OffscreenRenderer::beginReplay(const DrawingSnapshot& snapshot, std::int32_t startPen) {
    strokes_ = snapshot.newPathArray().value_or(PathList{});
    colours_ = snapshot.newPathColorArray();
    drawn_ = 0;
    const EAGLContext::CurrentScope current(*context_);
    if (!current.isCurrent())
        return;
    painter_.clearToBlack();
    applyPen(startPen, PenBrush::Load);
}

bool OffscreenRenderer::drawNextStroke() {
    return drawNextStrokes(1) == 1;
}

std::size_t OffscreenRenderer::drawNextStrokes(std::size_t most) {
    const std::size_t count = std::min(most, strokes_.size() - drawn_);
    if (count == 0)
        return 0;
    const EAGLContext::CurrentScope current(*context_);
    if (!current.isCurrent())
        return 0;
    for (std::size_t i = 0; i < count; ++i)
        drawStroke();
    // The driver starts on the batch now, so that queued sprites do not pile up in memory.
    glFlush();
    return count;
}

// The oldest stroke not yet drawn, with its pen and the three glow passes.
void OffscreenRenderer::drawStroke() {
    // The newest stroke is at the front, so the oldest not yet drawn is this far from the back.
    const std::size_t index = strokes_.size() - 1 - drawn_;
    if (const auto pen = BoardPainter::penOfStroke(colours_, index))
        applyPen(*pen, PenBrush::Keep);
    painter_.drawGlowPasses(strokes_[index], sprites_, penIndex_ == kBluePen);
    ++drawn_;
}

bool OffscreenRenderer::readPixels(std::vector<std::uint8_t>& rgbaBottomUp) {
    const EAGLContext::CurrentScope current(*context_);
    return current.isCurrent() &&
           context_->readFramebufferPixels(QRect(QPoint(0, 0), size_), rgbaBottomUp);
}

QImage OffscreenRenderer::picture() {
    QImage image(size_, QImage::Format_RGBX8888);
    if (image.isNull())
        return {};
    const EAGLContext::CurrentScope current(*context_);
    // Rows of RGBX8888 are width * 4 bytes, as GL packs them, so GL reads straight into it.
    if (!current.isCurrent() ||
        !context_->readFramebufferPixels(QRect(QPoint(0, 0), size_), image.bits()))
        return {};
    // The framebuffer's alpha is blending's by-product; the board shows opaque colour.
    const qsizetype bytes = image.sizeInBytes();
    uchar* pixels = image.bits();
    for (qsizetype alpha = 3; alpha < bytes; alpha += 4)
        pixels[alpha] = 0xff;
    // GL rows run bottom-up; flip them for the image, in place.
    return std::move(image).mirrored();
}
