#pragma once

// A picture laid over a view at an opacity, for the transition's fade. It paints with the
// painter's own opacity rather than a graphics effect, which draws wrongly (or not at all) when
// the window shows its scene through a scaled painter.

#include <QPixmap>
#include <QWidget>

class FadeOverlay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    FadeOverlay(const QPixmap& picture, QWidget* parent);

    const QPixmap& picture() const { return picture_; }
    qreal opacity() const { return opacity_; }
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    qreal opacity_ = 1;
};
