#pragma once

// The colour a presented board image shows over the black behind the board: its premultiplied
// colour bytes as they are, alpha aside.

#include <QColor>
#include <QImage>

inline QColor shownColor(const QImage& image, int x, int y) {
    const uchar* pixel = image.constScanLine(y) + x * 4;
    return QColor(pixel[0], pixel[1], pixel[2]);
}

inline int shownBrightness(const QImage& image, int x, int y) {
    const QColor colour = shownColor(image, x, y);
    return colour.red() + colour.green() + colour.blue();
}
