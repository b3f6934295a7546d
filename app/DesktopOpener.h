#pragma once

// Opens a web page or a folder in the desktop's program for it (the website button, "Show in
// Folder") and, when the desktop cannot (no xdg-open, nothing that opens it), says so in an
// alert over the window, never only on standard error.

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <functional>

class DesktopOpener {
    Q_DECLARE_TR_FUNCTIONS(DesktopOpener)

public:
    // The desktop's opening of an address; false when it could not.
    using OpenURL = std::function<bool(const QUrl&)>;
    // Shows an alert with a title and a text.
    using Tell = std::function<void(const QString& title, const QString& text)>;

    DesktopOpener(OpenURL openURL, Tell tell);

    // False, and the user told, when it could not be opened.
    bool open(const QUrl& address) const;
    // What the user is told when the address could not be opened.
    static QString failureText(const QUrl& address);

private:
    OpenURL openURL_;
    Tell tell_;
};
