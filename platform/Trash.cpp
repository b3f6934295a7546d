#include "Trash.h"

#include "Log.h"

#include <QFile>
#include <QString>

std::error_code Trash::moveToTrash(const std::filesystem::path& path) {
    QFile item(QString::fromStdString(path.string()));
    if (item.moveToTrash())
        return {};
    logLine("Cannot move " + path.string() + " to the trash: " + item.errorString().toStdString());
    return std::make_error_code(std::errc::operation_not_permitted);
}
