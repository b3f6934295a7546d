#include "FolderMessage.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

FolderMessage::Made FolderMessage::make(QWidget* parent, const QString& title, const QString& text,
                                        const QString& folder) {
    Made made;
    made.message = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    made.message->setWindowModality(Qt::NonModal);
    made.message->setAttribute(Qt::WA_DeleteOnClose);
    // Its words can be selected, and so copied into a question or a report.
    made.message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // OK first, then "Show in folder": the order the desktop's button layout keeps for these
    // roles, in both messages alike.
    made.ok = made.message->addButton(tr("OK"), QMessageBox::RejectRole);
    made.message->setDefaultButton(made.ok);
    made.message->setEscapeButton(made.ok);
    // Only a folder that is there can be shown.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        made.showInFolder = made.message->addButton(tr("Show in folder"), QMessageBox::ActionRole);
    return made;
}
