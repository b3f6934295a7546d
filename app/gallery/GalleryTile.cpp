#include "GalleryTile.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace {

constexpr qreal kCorner = 6;
constexpr qreal kLabelHeight = 18;
constexpr qreal kFocusWidth = 2;
const QColor kTileColour(36, 36, 42);
const QColor kSignColour(150, 150, 160);
const QColor kEdgeColour(255, 255, 255, 60);

} // namespace

GalleryTile::GalleryTile(Kind kind, QString label, std::filesystem::path folder)
    : kind_(kind), label_(std::move(label)), folder_(std::move(folder)) {}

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

void GalleryTile::setPicture(const QImage& picture) {
    picture_ = picture;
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
    const qreal inset = focused ? kFocusWidth / 2 : 0.5;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), kCorner, kCorner);
    painter.restore();
}

void GalleryTile::paintBody(QPainter& painter, const QRectF& rect) const {
    painter.setPen(kSignColour);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    switch (kind_ == Kind::NewDrawing ? Look::Placeholder : look_) {
    case Look::Picture: {
        // The picture holds the tile's device pixels; drawn into the tile it maps one to one.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, picture_);
        return;
    }
    case Look::CannotBeShown:
        painter.drawText(
            rect.adjusted(6, 0, -6, -kLabelHeight), Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("GalleryTile", "This drawing cannot be shown"));
        return;
    case Look::Placeholder:
        break;
    }
    if (kind_ != Kind::NewDrawing)
        return; // the plain tile is the placeholder
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = rect.center() - QPointF(0, 10);
    painter.drawLine(centre - QPointF(14, 0), centre + QPointF(14, 0));
    painter.drawLine(centre - QPointF(0, 14), centre + QPointF(0, 14));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(rect.left(), centre.y() + 22, rect.width(), 20), Qt::AlignHCenter,
                     label_);
}

void GalleryTile::paintLabel(QPainter& painter, const QRectF& rect) const {
    const QRectF strip(rect.left(), rect.bottom() - kLabelHeight, rect.width(), kLabelHeight);
    painter.fillRect(strip, QColor(0, 0, 0, 150));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(label_, Qt::ElideRight,
                                                      static_cast<int>(strip.width() - 8)));
}
