/*
 * Tries the desktop's opener first; when it fails, or none was given, the address goes to the log
 * and a text chosen by failureText goes to the user. Without a Tell function the failure is still
 * logged and still returned as false.
 */
#include "DesktopOpener.h"

#include "Log.h"

#include <QDir>

DesktopOpener::DesktopOpener(OpenURL openURL, Tell tell)
    : openURL_(std::move(openURL)), tell_(std::move(tell)) {}

bool DesktopOpener::open(const QUrl& address) const {
    if (openURL_ && openURL_(address))
        return true;
    logLine("Cannot open " + address.toString().toStdString());
    if (tell_)
        tell_(tr("Not opened"), failureText(address));
    return false;
}

QString DesktopOpener::failureText(const QUrl& address) {
    if (address.isLocalFile())
        return tr("The folder %1 cannot be shown: no file manager could be started. Installing "
                  "the package xdg-utils may help.")
            .arg(QDir::toNativeSeparators(address.toLocalFile()));
    return tr("The page %1 cannot be opened: no web browser could be started. Installing the "
              "package xdg-utils may help.")
        .arg(address.toString());
}
