#pragma once

// Qt's Fusion style in the panel's colours for the program's own widgets and popups: a dark
// palette, and a white ring round the button that has the keyboard focus, however it got it.

#include <QPalette>
#include <QProxyStyle>

class DarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    DarkStyle();

    // The one instance, owned by the application, so it outlives every widget that uses it.
    static DarkStyle* shared();

    QPalette standardPalette() const override;
    // Gives the widget the dark palette. Under a style sheet, which stops palettes passing from
    // parent to child, every widget needs its own; the sheet's colours then go on top of it.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // The focus ring's colour and width in pixels of the widget.
    static constexpr QRgb kRingColor = 0xffffffff;
    static constexpr int kRingWidth = 2;
};
