/*
 * Draws widgets with Fusion in one fixed dark palette and gives focused push buttons a ring in
 * place of Fusion's focus frame. polish() puts the palette from standardPalette() on each widget
 * it is given, while the two drawing overrides work as a pair: one adds the ring, the other drops
 * the frame. shared() hands out a single instance.
 */
#include "DarkStyle.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The panel's and its tooltips' colours (resources/ui/MurvaleWindow.ui).
constexpr QColor kWindow(44, 44, 50);
constexpr QColor kBase(36, 36, 42);
constexpr QColor kButton(62, 62, 70);
constexpr QColor kText(240, 240, 240);
constexpr QColor kDisabledText(130, 130, 138);
constexpr QColor kHighlight(84, 92, 128);

// False for a null widget too, as qobject_cast passes null through.
bool isButton(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

} // namespace

// QProxyStyle takes ownership of the Fusion style passed to it.
DarkStyle::DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("darkStyle"));
}

DarkStyle* DarkStyle::shared() {
    // The application object deletes the style as its child; the QPointer then turns null, and a
    // later call makes a new one instead of returning a dangling pointer.
    static QPointer<DarkStyle> style;
    if (!style) {
        style = new DarkStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

QPalette DarkStyle::standardPalette() const {
    QPalette palette(kButton, kWindow);
    palette.setColor(QPalette::Base, kBase);
    palette.setColor(QPalette::AlternateBase, kWindow.lighter(115));
    // lighter(150) multiplies the colour's HSV value by 1.5 and darker(130) divides it by 1.3, so
    // the button's 70 becomes 105 here and about 54 for Mid.
    palette.setColor(QPalette::Light, kButton.lighter(150));
    palette.setColor(QPalette::Midlight, kButton.lighter(120));
    palette.setColor(QPalette::Mid, kButton.darker(130));
    palette.setColor(QPalette::Dark, kWindow.darker(160));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, kText);
        // Has to follow the line above, which sets the role in all groups, Disabled included.
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, kWindow);
    palette.setColor(QPalette::PlaceholderText, kDisabledText);
    palette.setColor(QPalette::Highlight, kHighlight);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, kButton);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(140, 180, 255));
    palette.setColor(QPalette::LinkVisited, QColor(190, 160, 255));
    return palette;
}

void DarkStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    const QPalette dark = standardPalette();
    // Skipped when nothing differs, so polishing again sets off no further palette change.
    if (widget->palette() != dark)
        widget->setPalette(dark);
}

void DarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Tests for the whole button, not its bevel or label, so the ring is drawn once and on top of
    // both.
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    // Fusion shows a faint frame only after a key moved the focus; the ring shows whichever way
    // the button got it, as the panel's buttons do.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor::fromRgba(kRingColor), kRingWidth));
    painter->setBrush(Qt::NoBrush);
    // A pen covers half its width on each side of the path; at a width of 2, an inset of 1 keeps
    // the ring inside the rectangle.
    const qreal inset = kRingWidth / 2.0;
    painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset), 3, 3);
    painter->restore();
}

void DarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    // A button's focus is its ring (above), not a second frame inside it.
    if (element == PE_FrameFocusRect && isButton(widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
