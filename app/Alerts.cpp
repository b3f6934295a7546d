#include "Alerts.h"

#include "Log.h"

#include <QFileInfo>
#include <QPushButton>
#include <string>

Alerts::Alerts(QWidget* window, OpenURL openURL)
    : window_(window), openURL_(std::move(openURL)), context_(std::make_unique<QObject>()) {}

Alerts::~Alerts() = default;

void Alerts::show(const QString& title, const QString& text, const QString& folder) {
    auto* alert = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, window_);
    alert->setWindowModality(Qt::NonModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* ok = alert->addButton(tr("OK"), QMessageBox::RejectRole);
    alert->setDefaultButton(ok);
    // Only a folder that is there can be shown.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        QPushButton* show = alert->addButton(tr("Show in folder"), QMessageBox::ActionRole);
        QObject::connect(show, &QPushButton::clicked, context_.get(),
                         [this, folder] { showFolder(folder); });
    }
    QObject::connect(
        alert, &QMessageBox::buttonClicked, context_.get(),
        [alert, ok](QAbstractButton* button) { clicked(alert, button == ok ? 0 : 1); });
    current_ = alert;
    alert->show();
}

void Alerts::showFolder(const QString& folder) const {
    const bool opened = openURL_ && openURL_(QUrl::fromLocalFile(folder));
    if (!opened)
        logLine("Cannot open the folder " + folder.toStdString() + " in the file manager");
}

void Alerts::clicked(QMessageBox*, std::int32_t buttonIndex) {
    if (buttonIndex == 0 || buttonIndex == 1)
        logLine(std::to_string(buttonIndex));
}
