#pragma once

// The board's pixels under the trail an undo's eraser is about to paint, read back from its
// framebuffer first, so that a redo can show the stroke again exactly as it was. They hold only
// while nothing else has drawn there; the board drops them whenever it is redrawn.

#include "Geometry.h"

#include <GLES/gl.h>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <vector>

class ErasedPixels {
public:
    ErasedPixels() = default;

    // The pixels of the bound framebuffer (drawablePixels in size, covering the 320 x 480 board)
    // under area, in board units, with a pixel more on every side; empty when area misses the
    // board or a texture of at most maxTextureSize could not hold them. Needs the context current.
    static ErasedPixels read(const Rect& area, QSize drawablePixels, GLint maxTextureSize);

    bool isEmpty() const { return pixels_.empty(); }
    std::size_t byteCount() const { return pixels_.size(); }
    // Whether they were read from a framebuffer of this size.
    bool fits(QSize drawablePixels) const { return drawable_ == drawablePixels; }

    // Draws them back where they were read and returns that area in board units; the GL state
    // it touches (blending, point sprites, texture, arrays) is left as it found it.
    Rect put() const;

private:
    GLuint upload(QSize textureSize) const;
    Rect drawQuad(QSize textureSize) const;

    QRect rect_; // in GL's pixels, bottom row first
    QSize drawable_;
    std::vector<std::uint8_t> pixels_; // RGBA, rows bottom-up as GL reads them
};
