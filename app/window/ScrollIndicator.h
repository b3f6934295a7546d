#pragma once

// A thin white scroll indicator laid over a scroll area's right edge: it shows where the content
// is scrolled to while it moves, and can be flashed to hint that the content scrolls.

#include <QWidget>

class QPropertyAnimation;
class QScrollArea;

class ScrollIndicator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    static constexpr int kWidth = 3;
    static constexpr int kFadeMilliseconds = 600;

    explicit ScrollIndicator(QScrollArea* area);

    void setInsets(int top, int bottom, int right);
    int rightInset() const { return right_; }
    // Shows the indicator at full strength, then fades it out.
    void flash();
    int flashCount() const { return flashes_; }
    qreal opacity() const { return opacity_; }
    void setOpacity(qreal opacity);
    QRect indicatorRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* area_;
    QPropertyAnimation* fade_;
    qreal opacity_ = 0.0;
    int top_ = 0;
    int bottom_ = 0;
    int right_ = 0;
    int flashes_ = 0;
};
