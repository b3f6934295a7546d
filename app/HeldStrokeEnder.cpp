#include "HeldStrokeEnder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// A window that takes the pointer from the board until it closes.
bool takesThePointer(const QObject* watched) {
    if (!watched->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    return widget->isWindow() && (widget->windowType() == Qt::Popup || widget->isModal());
}

} // namespace

HeldStrokeEnder::HeldStrokeEnder(std::function<void()> endStroke, QObject* parent)
    : QObject(parent), endStroke_(std::move(endStroke)) {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldStrokeEnder::~HeldStrokeEnder() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldStrokeEnder::eventFilter(QObject* watched, QEvent* event) {
    // A shortcut's event reaches its shortcut or action just before the command runs.
    const bool isCommand = event->type() == QEvent::Shortcut ||
                           (event->type() == QEvent::Show && takesThePointer(watched));
    if (isCommand && endStroke_)
        endStroke_();
    return QObject::eventFilter(watched, event);
}
