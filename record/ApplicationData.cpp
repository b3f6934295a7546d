/*
 * Turns elements into strokes or pens, substituting rather than skipping on a mismatch: data, 7
 * and a string give pens 0, 7, 0.
 */
#include "ApplicationData.h"

PathList ApplicationData::toPathList() const {
    PathList paths;
    for (const Element& element : elements) {
        const auto* stroke = std::get_if<StrokeBytes>(&element);
        paths.push_back(stroke ? *stroke : StrokeBytes());
    }
    return paths;
}

ColorList ApplicationData::toColorList() const {
    ColorList colors;
    for (const Element& element : elements) {
        const auto* pen = std::get_if<std::int32_t>(&element);
        colors.push_back(pen ? *pen : 0);
    }
    return colors;
}
