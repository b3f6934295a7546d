#include "NoticeLine.h"

#include <QToolButton>

namespace {

// Right of the tool panel, across the top of the board, in scene units.
constexpr int kLeft = 68;
constexpr int kTop = 8;
constexpr int kWidth = 244;
// The close control in the line's top right corner; the text keeps clear of it.
constexpr int kCloseSize = 20;
constexpr int kCloseInset = 3;
// The text's padding inside the line.
constexpr int kPadding = 6;

} // namespace

NoticeLine::NoticeLine(QWidget* container) : QLabel(container), close_(new QToolButton(container)) {
    setObjectName("noticeLine");
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_StyledBackground);
    // The board under the line goes on taking strokes; only the close control takes a press.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextInset(0);
    setAccessibleName(tr("Notice"));
    close_->setObjectName("noticeCloseButton");
    close_->setText(QStringLiteral("×"));
    close_->setToolTip(tr("Dismiss this notice"));
    close_->setAccessibleName(tr("Dismiss this notice"));
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setAutoRaise(true);
    close_->setStyleSheet(
        "#noticeCloseButton { color: white; background: transparent; border: none; "
        "font-size: 15px; } #noticeCloseButton:pressed { background: "
        "rgba(255, 255, 255, 60); border-radius: 4px; }");
    connect(close_, &QToolButton::clicked, this, &NoticeLine::hideNotice);
    hide();
    close_->hide();
}

void NoticeLine::showNotice(const QString& text) {
    setText(text);
    setTextInset(0);
    // The text as narrow as its lines allow, centred in the line across the board.
    setTextInset(kWidth - balancedWidth());
    const int height = heightForWidth(kWidth);
    setGeometry(kLeft, kTop, kWidth, height > 0 ? height : sizeHint().height());
    close_->setGeometry(kLeft + kWidth - kCloseSize - kCloseInset, kTop + kCloseInset, kCloseSize,
                        kCloseSize);
    show();
    raise();
    close_->show();
    close_->raise();
}

int NoticeLine::balancedWidth() const {
    // The narrowest width that takes no more lines than the whole width does, so the last line
    // is as long as the others rather than a lone word.
    const int lines = heightForWidth(kWidth);
    int narrow = kCloseSize * 3;
    int wide = kWidth;
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (heightForWidth(middle) > lines)
            narrow = middle + 1;
        else
            wide = middle;
    }
    return wide;
}

void NoticeLine::setTextInset(int inset) {
    // The text keeps clear of the close control on the right, and inset more on both sides.
    const int left = kPadding + inset - inset / 2;
    const int right = kCloseSize + kCloseInset + inset / 2;
    setStyleSheet(QString("#noticeLine { background: rgba(40, 8, 8, 210); color: white; "
                          "border-radius: 6px; padding: %1px %2px %1px %3px; }")
                      .arg(kPadding)
                      .arg(right)
                      .arg(left));
}

void NoticeLine::hideNotice() {
    hide();
    close_->hide();
}
