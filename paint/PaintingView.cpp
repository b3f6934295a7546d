#include "PaintingView.h"

#include <GLES/gl.h>

SpriteBuffer PaintingView::renderLineBuffer_;
SpriteBuffer PaintingView::renderSketchLineBuffer_;

namespace {
constexpr Rect kBoardFrame{0.0f, 0.0f, 320.0f, 480.0f};
}

std::unique_ptr<PaintingView> PaintingView::create(QWidget* parent) {
    auto view = std::make_unique<PaintingView>(Key{}, parent);
    if (!view->initWithFramePixelFormatDepthFormatPreserveBackbuffer(kBoardFrame, GL_RGB565_OES, 0,
                                                                     true))
        return {};
    view->setCurrentContext();
    return view;
}

void PaintingView::drawSprites(SpriteBuffer& buffer, Point start, Point end) {
    const std::size_t count = buffer.layOutSegment(start, end);
    if (count == 0)
        return;
    glVertexPointer(2, GL_FLOAT, 0, buffer.data());
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(count));
}

void PaintingView::renderLineFromPointToPoint(Point start, Point end) {
    drawSprites(renderLineBuffer_, start, end);
}

void PaintingView::renderSketchLineFromPointToPoint(Point start, Point end) {
    drawSprites(renderSketchLineBuffer_, start, end);
    swapBuffers();
}

void PaintingView::erase() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    swapBuffers();
}
