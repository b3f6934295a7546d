#pragma once

// What an export is asked to make: a picture or a replay video of a drawing, into which file, at
// which pixel size, and whether an existing file there may be replaced.

#include "DrawingSnapshot.h"

#include <QSize>
#include <QString>

struct ExportRequest {
    enum class Kind { Picture, ReplayVideo };

    Kind kind = Kind::Picture;
    QString path;
    QSize size;
    bool mayReplace = false;
    DrawingSnapshot drawing;
};
