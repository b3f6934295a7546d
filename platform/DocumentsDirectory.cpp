/*
 * Names the application's data folder through Qt and makes it when missing. lookup does both at
 * once; lookupFromAnyThread asks Qt for the name straight away and returns a closure that owns the
 * path and uses the file system alone, so the folder is made when the closure runs.
 */
#include "DocumentsDirectory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString DocumentsDirectory::location() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<std::filesystem::path> DocumentsDirectory::lookup() {
    const QString folder = location();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

DocumentsDirectory::Lookup DocumentsDirectory::lookupFromAnyThread() {
    const QString folder = location();
    if (folder.isEmpty())
        return [] { return std::optional<std::filesystem::path>(); };
    return [path = std::filesystem::path(QFile::encodeName(folder).toStdString())] {
        std::error_code error;
        // A folder that already exists sets no error, so the closure can be called repeatedly.
        std::filesystem::create_directories(path, error);
        if (error || !std::filesystem::is_directory(path, error))
            return std::optional<std::filesystem::path>();
        return std::optional<std::filesystem::path>(path);
    };
}
