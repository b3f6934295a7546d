#pragma once

// Chooses a file in the export dialog as a user would: types its path and presses Save.

#include "ExportDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

inline void chooseExportFile(ExportDialog* dialog, const QString& path) {
    ASSERT_TRUE(dialog);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(name && buttons);
    name->setText(path);
    buttons->button(QDialogButtonBox::Save)->click();
    QCoreApplication::processEvents();
}
