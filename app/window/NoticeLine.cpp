#include "NoticeLine.h"

#include <QMouseEvent>

namespace {

// Right of the tool panel, across the top of the board, in scene units.
constexpr int kLeft = 68;
constexpr int kTop = 8;
constexpr int kWidth = 244;

} // namespace

NoticeLine::NoticeLine(QWidget* container) : QLabel(container) {
    setObjectName("noticeLine");
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#noticeLine { background: rgba(40, 8, 8, 210); color: white; "
                  "border-radius: 6px; padding: 6px; }");
    setAccessibleName(tr("Notice"));
    hide();
}

void NoticeLine::showNotice(const QString& text) {
    setText(text);
    setToolTip(tr("Click to dismiss"));
    const int height = heightForWidth(kWidth);
    setGeometry(kLeft, kTop, kWidth, height > 0 ? height : sizeHint().height());
    show();
    raise();
}

void NoticeLine::hideNotice() {
    hide();
}

void NoticeLine::mousePressEvent(QMouseEvent* event) {
    hideNotice();
    event->accept();
}
