/*
 * Moves one path to the trash through Qt; a refusal's reason is logged, and the caller gets EPERM
 * whatever it was.
 */
#include "Trash.h"

#include "Log.h"

#include <QFile>
#include <QString>

std::optional<Failure> Trash::moveToTrash(const std::filesystem::path& path) {
    QFile item(QString::fromStdString(path.string()));
    if (item.moveToTrash())
        return std::nullopt;
    logLine("Cannot move " + path.string() + " to the trash: " + item.errorString().toStdString());
    return Failure::fromErrno(EPERM);
}
