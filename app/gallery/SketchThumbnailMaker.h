#pragma once

// A thumbnail maker that reads the pair with the board's own guards and draws each stroke as a
// plain line in its pen's colour on black: the gallery's stand-in until the offscreen glow
// renderer draws the finished glow picture.

#include "ThumbnailMaker.h"

class SketchThumbnailMaker : public ThumbnailMaker {
public:
    QImage thumbnail(const std::filesystem::path& folder, QSize pixels,
                     const std::atomic<bool>& wanted) const override;
};
