#pragma once

// A line of text over the top of the board that tells the user something went wrong without
// stopping them: translucent, non-modal, gone when they press its small close control or the
// trouble is over. Touches on the line itself go through to the board, so a stroke can start
// under it.

#include <QLabel>

class QToolButton;

class NoticeLine : public QLabel {
    Q_OBJECT

public:
    explicit NoticeLine(QWidget* container);

    void showNotice(const QString& text);
    void hideNotice();

    // The close control, a sibling over the line's right end.
    QToolButton* closeButton() const { return close_; }

private:
    int balancedWidth() const;
    // Narrows the text's lines by inset pixels, half on each side.
    void setTextInset(int inset);

    QToolButton* close_;
};
