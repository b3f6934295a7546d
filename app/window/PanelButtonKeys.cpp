#include "PanelButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

bool isActivationKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
            key.key() == Qt::Key_Enter);
}

} // namespace

void PanelButtonKeys::watch(QAbstractButton* button) {
    button->installEventFilter(this);
}

bool PanelButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!isKey || !button)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isActivationKey(*key))
        return QObject::eventFilter(watched, event);
    // Accepting the override keeps the window's shortcut from taking the key first.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // The button presses itself on Space; Return and Enter are its keys only inside a dialog.
    if (key->key() == Qt::Key_Space || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    button->click();
    return true;
}
