#include "FirstFrameWatcher.h"

#include "Log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <string>

FirstFrameWatcher::FirstFrameWatcher(QWidget* window) : QObject(window), window_(window) {
    // The window itself may not paint where its children cover it: the first paint of any of
    // them counts.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Qt paints a window only once it is exposed, and flushes the painted frame to the screen
    // right after the paint events; a queued call runs after that flush.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->window() == window_) {
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, &FirstFrameWatcher::frameShown);
    }
    return false;
}

void FirstFrameWatcher::frameShown() {
    const QByteArray marker = qgetenv(kMarkerVariable);
    if (!marker.isEmpty()) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        logLine("first frame " +
                std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    }
    emit firstFrameShown();
    if (marker == "quit")
        QCoreApplication::quit();
}
