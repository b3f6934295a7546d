/*
 * Opens each message through FolderMessage and ties its buttons to context_, so destroying Alerts
 * cuts the connections before a click could reach a dead this.
 */
#include "Alerts.h"

#include "FolderMessage.h"
#include "Log.h"

#include <QPushButton>
#include <string>

Alerts::Alerts(QWidget* window, OpenURL openURL)
    : window_(window), openURL_(std::move(openURL)), context_(std::make_unique<QObject>()) {}

Alerts::~Alerts() = default;

void Alerts::show(const QString& title, const QString& text, const QString& folder) {
    const FolderMessage::Made made = FolderMessage::make(window_, title, text, folder);
    QMessageBox* alert = made.message;
    QPushButton* ok = made.ok;
    // Null when the message has no folder button; then only the buttonClicked connection is made.
    if (made.showInFolder)
        QObject::connect(made.showInFolder, &QPushButton::clicked, context_.get(),
                         [this, folder] { showFolder(folder); });
    QObject::connect(
        alert, &QMessageBox::buttonClicked, context_.get(),
        [alert, ok](QAbstractButton* button) { clicked(alert, button == ok ? 0 : 1); });
    // A QPointer, so it turns null by itself once the alert is deleted.
    current_ = alert;
    alert->show();
}

void Alerts::showFolder(const QString& folder) const {
    if (openURL_)
        openURL_(QUrl::fromLocalFile(folder));
}

void Alerts::clicked(QMessageBox*, std::int32_t buttonIndex) {
    if (buttonIndex == 0 || buttonIndex == 1)
        logLine(std::to_string(buttonIndex));
}
