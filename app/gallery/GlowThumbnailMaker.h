#pragma once

// A thumbnail maker that draws a drawing's finished glow picture, as the board shows it after a
// replay, at the thumbnail's pixels in a GL context of its own on the calling thread. The pair is
// read with the board's own guards: a drawing that cannot be read cannot be shown. Where no GL
// context can be had, the plain sketch stands in, so the gallery still shows every drawing.

#include "Bundle.h"
#include "SketchThumbnailMaker.h"
#include "ThumbnailMaker.h"

class GlowThumbnailMaker : public ThumbnailMaker {
public:
    explicit GlowThumbnailMaker(Bundle bundle);

    QImage thumbnail(const std::filesystem::path& folder, QSize pixels,
                     const std::atomic<bool>& wanted) const override;

private:
    Bundle bundle_;
    SketchThumbnailMaker sketch_;
};
