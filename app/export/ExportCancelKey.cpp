/*
 * Filters the window's events and turns a plain Escape into a cancel while an export runs; other
 * events go on to the base class.
 */
#include "ExportCancelKey.h"

#include <QKeyEvent>
#include <QWidget>

ExportCancelKey::ExportCancelKey(QWidget* window, std::function<bool()> isExporting,
                                 std::function<void()> cancel)
    : QObject(window), isExporting_(std::move(isExporting)), cancel_(std::move(cancel)) {
    window->installEventFilter(this);
}

bool ExportCancelKey::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!isKey || !isExporting_ || !isExporting_())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is ignored, but Shift, Ctrl or Alt with Escape lets the key pass.
    if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // Accepting the override keeps the window's shortcuts from taking the key first.
    event->accept();
    // One press can arrive as an override and then as a key press; only the second cancels.
    if (event->type() == QEvent::KeyPress && cancel_)
        cancel_();
    return true;
}
