#pragma once

// A line of text over the top of the board that tells the user something went wrong without
// stopping them: translucent, non-modal, gone when they click it or the trouble is over.

#include <QLabel>

class NoticeLine : public QLabel {
    Q_OBJECT

public:
    explicit NoticeLine(QWidget* container);

    void showNotice(const QString& text);
    void hideNotice();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
