#pragma once

// Lets a panel button that has the keyboard focus take Space and Return (or Enter) ahead of the
// window's shortcuts, so that these keys press the button; other keys stay the window's.

#include <QObject>

class QAbstractButton;

class PanelButtonKeys : public QObject {
    Q_OBJECT

public:
    explicit PanelButtonKeys(QObject* parent = nullptr) : QObject(parent) {}

    // Watches the button for as long as both live.
    void watch(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
