#pragma once

// Lets Escape cancel the running export from anywhere in the window. It takes the key only when
// no widget of the window wants it first (the gallery takes Escape to go back) and ahead of the
// window's own Escape (leaving fullscreen); a dialog or menu that is open has the keys itself.

#include <QObject>
#include <functional>

class QWidget;

class ExportCancelKey : public QObject {
    Q_OBJECT

public:
    // Watches window for as long as both live.
    ExportCancelKey(QWidget* window, std::function<bool()> isExporting,
                    std::function<void()> cancel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> isExporting_;
    std::function<void()> cancel_;
};
