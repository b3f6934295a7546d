/*
 * Paints one gallery tile and writes its texts on demand. paint() clips to the rounded shape and
 * fills it, lets paintBody() draw the picture, sign or plus, lays the label strip over that, and
 * draws the edge last, outside the clip. Both painting helpers get the strip from labelFont() and
 * labelRect(), so the body's message ends where the strip begins. lines() and toolTip() run their
 * writer at the first call and keep the result until a new writer is set.
 */
#include "GalleryTile.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace {

constexpr qreal kCorner = 6;
constexpr int kSmallestLabelPixels = 12;
constexpr int kLabelLines = 2;
constexpr qreal kLabelMargin = 4;
constexpr qreal kFocusWidth = 2;
const QColor kTileColour(36, 36, 42);
const QColor kSignColour(150, 150, 160);
const QColor kEdgeColour(255, 255, 255, 60);

} // namespace

GalleryTile::GalleryTile(Kind kind, QStringList lines, std::filesystem::path folder, QString name)
    : kind_(kind), lines_(std::move(lines)), name_(std::move(name)), folder_(std::move(folder)) {
    // label() joins lines(), so lines_ must be initialised by now; a later setLines() leaves name_
    // as it is.
    if (name_.isEmpty())
        name_ = label();
}

QFont GalleryTile::labelFont(const QFont& base) {
    QFont font = base;
    // QFontInfo gives pixels even for a tooltip font set in points, where QFont::pixelSize() would
    // be -1.
    font.setPixelSize(std::max(kSmallestLabelPixels, QFontInfo(QToolTip::font()).pixelSize()));
    return font;
}

QRectF GalleryTile::labelRect(const QRectF& tile, const QFont& font) {
    // With a line spacing of 15 the strip is 2 * 15 + 4 = 34 high, whether the label has one line
    // or two.
    const qreal height = kLabelLines * QFontMetricsF(font).lineSpacing() + kLabelMargin;
    return {tile.left() + kLabelMargin, tile.bottom() - height, tile.width() - 2 * kLabelMargin,
            height};
}

QString GalleryTile::labelFor(const QString& name) {
    QString label = name;
    for (QChar& c : label) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = QChar::ReplacementCharacter;
            break;
        default:
            break;
        }
    }
    return label;
}

const QStringList& GalleryTile::lines() const {
    // An empty optional means not written yet, so an empty list is kept as a result and the writer
    // is not run again.
    if (!lines_)
        lines_ = writeLines_ ? writeLines_() : QStringList();
    return *lines_;
}

QString GalleryTile::toolTip() const {
    if (!toolTip_)
        toolTip_ = writeToolTip_ ? writeToolTip_() : QString();
    return *toolTip_;
}

void GalleryTile::setPicture(const QImage& picture) {
    picture_ = picture;
    // Either look makes hasPicture() true, so GalleryView does not ask again for a drawing that
    // cannot be shown.
    look_ = picture.isNull() ? Look::CannotBeShown : Look::Picture;
}

void GalleryTile::paint(QPainter& painter, const QRectF& rect, bool focused) const {
    painter.save();
    QPainterPath shape;
    shape.addRoundedRect(rect, kCorner, kCorner);
    painter.setClipPath(shape);
    painter.fillRect(rect, kTileColour);
    paintBody(painter, rect);
    if (kind_ != Kind::NewDrawing)
        paintLabel(painter, rect);
    painter.restore();
    // A faint edge keeps a black picture apart from the black page; the focus makes it white.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(focused ? QPen(Qt::white, kFocusWidth) : QPen(kEdgeColour, 1));
    // A pen straddles its path, so half its width is taken off each side to keep the edge inside
    // rect: 1 for the focus, 0.5 otherwise.
    const qreal inset = focused ? kFocusWidth / 2 : 0.5;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), kCorner, kCorner);
    painter.restore();
}

void GalleryTile::paintBody(QPainter& painter, const QRectF& rect) const {
    painter.setPen(kSignColour);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    // A new drawing takes the placeholder branch whatever look_ holds, which leads to the plus
    // below.
    switch (kind_ == Kind::NewDrawing ? Look::Placeholder : look_) {
    case Look::Picture: {
        // The picture holds the tile's device pixels; drawn into the tile it maps one to one.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, picture_);
        return;
    }
    case Look::CannotBeShown: {
        const QRectF label = labelRect(rect, labelFont(painter.font()));
        painter.drawText(
            QRectF(rect.left() + 6, rect.top(), rect.width() - 12, label.top() - rect.top()),
            Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("GalleryTile", "This drawing cannot be shown"));
        return;
    }
    case Look::Placeholder:
        break;
    }
    if (kind_ != Kind::NewDrawing)
        return; // the plain tile is the placeholder
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    // The plus reaches 14 below this centre and the text starts at 22, which leaves a gap between
    // them.
    const QPointF centre = rect.center() - QPointF(0, 10);
    painter.drawLine(centre - QPointF(14, 0), centre + QPointF(14, 0));
    painter.drawLine(centre - QPointF(0, 14), centre + QPointF(0, 14));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(rect.left(), centre.y() + 22, rect.width(), 20), Qt::AlignHCenter,
                     label());
}

void GalleryTile::paintLabel(QPainter& painter, const QRectF& rect) const {
    const QFont font = labelFont(painter.font());
    const QRectF area = labelRect(rect, font);
    painter.fillRect(QRectF(rect.left(), area.top(), rect.width(), rect.bottom() - area.top()),
                     QColor(0, 0, 0, 150));
    painter.setPen(Qt::white);
    // Set before the loop, because painter.fontMetrics() measures with the painter's current font.
    painter.setFont(font);
    // A date and a time fit their lines; only a name that is no date may be cut.
    QStringList shown;
    for (const QString& line : lines())
        shown.append(
            painter.fontMetrics().elidedText(line, Qt::ElideRight, static_cast<int>(area.width())));
    painter.drawText(area, Qt::AlignCenter, shown.join(QLatin1Char('\n')));
}
