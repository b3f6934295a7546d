#include "DocumentsDirectory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

std::optional<std::filesystem::path> DocumentsDirectory::lookup() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty() || !QDir().mkpath(location))
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(location).toStdString());
}
