#include "SketchThumbnailMaker.h"

#include "DrawingFiles.h"
#include "PenTable.h"
#include "SegmentClipper.h"
#include "StrokeRecord.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kBoardWidth = 320;
constexpr qreal kBoardHeight = 480;
constexpr qreal kLineUnits = 3;

QColor colourOf(std::int32_t pen) {
    if (pen == kEraserPen)
        return Qt::black; // the eraser paints the board's black
    const std::optional<PenLook> look = penLook(pen);
    if (!look)
        return Qt::white;
    return QColor::fromRgbF(look->red, look->green, look->blue);
}

// Board units (origin bottom left, y up) to the picture's pixels (origin top left, y down). Only
// the segments' visible parts are drawn: a stroke read from a file may reach any float, which
// the painter's fixed-point rasterizer cannot take.
QPainterPath pathOf(const StrokeBytes& stroke, QSize pixels) {
    const qreal sx = pixels.width() / kBoardWidth;
    const qreal sy = pixels.height() / kBoardHeight;
    const auto mapped = [sx, sy](Point point) {
        return QPointF(point.x * sx, (kBoardHeight - point.y) * sy);
    };
    QPainterPath path;
    std::optional<Point> penAt;
    for (std::size_t i = 0; i + 1 < stroke.pointCount(); ++i) {
        const auto piece =
            clipSegment(stroke.pointAt(i), stroke.pointAt(i + 1), kVisibleSpriteArea);
        if (!piece) {
            penAt.reset();
            continue;
        }
        if (penAt != piece->first)
            path.moveTo(mapped(piece->first));
        path.lineTo(mapped(piece->second));
        penAt = piece->second;
    }
    return path;
}

// False when given up because the picture is no longer wanted.
bool drawStrokes(QImage& picture, const StrokeRecord& record, const std::atomic<bool>& wanted) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = std::max<qreal>(1, kLineUnits * picture.width() / kBoardWidth);
    const PathList& paths = *record.newPathArray;
    // Index 0 is the newest stroke; the oldest is drawn first.
    for (std::size_t i = paths.size(); i-- > 0;) {
        if (!wanted.load(std::memory_order_relaxed))
            return false;
        const ColorList* colours = record.newPathColorArray ? &*record.newPathColorArray : nullptr;
        const std::int32_t pen = colours && i < colours->size() ? (*colours)[i] : kWhitePen;
        painter.setPen(QPen(colourOf(pen), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(pathOf(paths[i], picture.size()));
    }
    return true;
}

} // namespace

QImage SketchThumbnailMaker::thumbnail(const std::filesystem::path& folder, QSize pixels,
                                       const std::atomic<bool>& wanted) const {
    if (pixels.isEmpty())
        return {};
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    if (folder.empty() || !hasStrokeFile(folder))
        return picture;
    const std::optional<StrokeRecord> drawing = readDrawing(folder);
    if (!drawing)
        return {};
    return drawStrokes(picture, *drawing, wanted) ? picture : QImage();
}
