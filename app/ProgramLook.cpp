#include "ProgramLook.h"

#include "DarkStyle.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace {

// Qt's dialogs that stand for the desktop's own.
bool isDesktopDialog(const QWidget* widget) {
    return qobject_cast<const QFileDialog*>(widget) != nullptr ||
           qobject_cast<const QAbstractPrintDialog*>(widget) != nullptr;
}

bool isPopup(const QWidget* widget) {
    return qobject_cast<const QMenu*>(widget) != nullptr ||
           qobject_cast<const QMessageBox*>(widget) != nullptr;
}

} // namespace

ProgramLook::ProgramLook(QWidget* window) : window_(window) {
    for (QWidget* child : window_->findChildren<QWidget*>())
        if (covers(child))
            apply(child);
    // Widgets made later take the look as they are polished, before their first show; those made
    // inside a widget that has it inherit it at once, through the window's style sheet.
    qApp->installEventFilter(this);
}

ProgramLook::~ProgramLook() {
    qApp->removeEventFilter(this);
}

bool ProgramLook::covers(const QWidget* widget) const {
    // The window itself keeps the application's style, so that the dialogs opened over it (its
    // children) inherit that one rather than the program's. A menu or alert is the program's
    // when it opens over the window (Qt makes menus of its own too, to read their palette).
    if (widget == window_)
        return false;
    bool popup = false;
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (isDesktopDialog(at))
            return false;
        if (at == window_)
            return popup || window_->isAncestorOf(widget);
        popup = popup || isPopup(at);
    }
    return false;
}

void ProgramLook::apply(QWidget* widget) {
    // The style gives the widget its palette as it polishes it (see DarkStyle::polish).
    if (!widget->testAttribute(Qt::WA_SetStyle))
        widget->setStyle(DarkStyle::shared());
}

bool ProgramLook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (covers(widget))
            apply(widget);
    }
    return QObject::eventFilter(watched, event);
}
