/*
 * Writes dragged pictures as PNG files into one subfolder of the cache, and deletes that subfolder
 * whole. write refuses to work when a symbolic link stands in the subfolder's place, and makes the
 * folder when it is missing.
 */
#include "DragFiles.h"

#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString DragFiles::folder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : QDir(cache).filePath(kFolderName);
}

QString DragFiles::fileName(const QString& name) {
    QString safe;
    // Separators are replaced before leading dots are removed: "../a" becomes ".._a" and then
    // "_a.png".
    for (const QChar c : name)
        safe.append(c == '/' || c == '\\' || !c.isPrint() ? QChar('_') : c);
    while (safe.startsWith('.'))
        safe.remove(0, 1);
    // Trimming serves the test alone: a name of spaces gets the default, while " a" keeps its
    // space.
    if (safe.trimmed().isEmpty())
        safe = QStringLiteral("Murvale drawing");
    return safe + QStringLiteral(".png");
}

std::optional<QString> DragFiles::write(const QString& name, const QByteArray& png) {
    const QString dragFolder = folder();
    if (dragFolder.isEmpty() || QFileInfo(dragFolder).isSymLink() || !QDir().mkpath(dragFolder)) {
        logLine("The drag's picture file cannot be made: no cache folder");
        return std::nullopt;
    }
    // QSaveFile renames the finished file over the name itself, never writing through a link.
    QSaveFile file(QDir(dragFolder).filePath(fileName(name)));
    // The new file takes the name at commit, so after a failed open or a short write an earlier
    // drag's file of that name is still whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        logLine("The drag's picture file cannot be written: " + file.errorString().toStdString());
        return std::nullopt;
    }
    return file.fileName();
}

void DragFiles::removeAll() {
    const QString dragFolder = folder();
    if (dragFolder.isEmpty())
        return;
    // A link put in the folder's place is removed itself; what it points at is left alone.
    if (QFileInfo(dragFolder).isSymLink()) {
        QFile::remove(dragFolder);
        return;
    }
    QDir(dragFolder).removeRecursively();
}
