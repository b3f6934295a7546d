#pragma once

// What an export is asked to make: a picture or a replay video of a drawing, into which file, at
// which pixel size, and whether an existing file there may be replaced.

#include "DrawingSnapshot.h"
#include "PenTable.h"

#include <QSize>
#include <QString>
#include <cstdint>

struct ExportRequest {
    enum class Kind { Picture, ReplayVideo };

    Kind kind = Kind::Picture;
    QString path;
    QSize size;
    bool mayReplace = false;
    DrawingSnapshot drawing;
    // The pen of strokes without a colour entry, until one has (the board's user's pen).
    std::int32_t startPen = kWhitePen;
};
