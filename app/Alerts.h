#pragma once

// The program's short messages: each an alert over the window that does not block it, with OK
// and, for a folder that is there, "Show in folder", which opens it in the file manager
// (FolderMessage makes them).

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

class Alerts {
public:
    // Opens an address in the desktop's program for it, and tells the user when it cannot.
    using OpenURL = std::function<bool(const QUrl&)>;

    // The alerts open over window, which owns them.
    Alerts(QWidget* window, OpenURL openURL);
    ~Alerts();
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    void show(const QString& title, const QString& text, const QString& folder = QString());
    // A button of the alert was clicked: OK is 0, "Show in folder" 1.
    static void clicked(QMessageBox* alert, std::int32_t buttonIndex);
    // The alert last opened, while it is open.
    QMessageBox* current() const { return current_; }

private:
    void showFolder(const QString& folder) const;

    QWidget* window_;
    OpenURL openURL_;
    QPointer<QMessageBox> current_;
    // The buttons' connections end with this object, whatever outlives it.
    std::unique_ptr<QObject> context_;
};
