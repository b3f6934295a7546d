/*
 * Turns resource names into paths of files inside one folder, and can test whether that folder is
 * readable. The folder comes from the environment override or from the executable's position, and
 * is kept as an absolute clean path. Lookups by name and type end in pathForResource, which asks
 * the disk each time, so a file added later is found.
 */
#include "Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

// Qt leaves absoluteFilePath undefined for an empty path, so that case is settled first and stays
// empty.
QString absoluteCleanPath(const QString& path) {
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A file name that stays inside the folder it is looked up in.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains(QChar(u'\0'));
}

QString executableDir() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot tell; Linux can.
    return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath();
}

} // namespace

Bundle::Bundle(const QString& resourcePath) : resourcePath_(absoluteCleanPath(resourcePath)) {}

Bundle Bundle::mainBundle() {
    return locate(qEnvironmentVariable("MURVALE_RESOURCES"), executableDir());
}

Bundle Bundle::locate(const QString& overridePath, const QString& executableDir) {
    if (!overridePath.isEmpty())
        return Bundle(overridePath);
    const QDir dir(executableDir);
    // For an executable in /opt/app/bin this is /opt/app/bin/../resources, which the constructor
    // cleans to /opt/app/resources.
    const QString buildTree = dir.filePath("../resources");
    if (QFileInfo(buildTree).isDir())
        return Bundle(buildTree);
    return Bundle(dir.filePath("../share/murvale/resources"));
}

std::optional<QString> Bundle::pathForResourceOfType(const QString& name,
                                                     const QString& type) const {
    // The parts are checked before joining: an empty name with type "png" would become ".png",
    // which pathForResource accepts.
    if (!isPlainFileName(name) || type.contains('/') || type.contains(QChar(u'\0')))
        return std::nullopt;
    return pathForResource(type.isEmpty() ? name : name + '.' + type);
}

std::optional<QString> Bundle::pathForResource(const QString& fileName) const {
    if (resourcePath_.isEmpty() || !isPlainFileName(fileName))
        return std::nullopt;
    const QString path = QDir(resourcePath_).filePath(fileName);
    // isFile follows links, so a link to a regular file is found, while a folder of that name is
    // not.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

std::optional<QString> Bundle::firstUnreadable() const {
    const QByteArray folder = QFile::encodeName(resourcePath_);
    std::error_code error;
    // Listing needs read permission and opening the entries needs search permission. An empty path
    // gives back an empty string that is still a present value, so callers must test the optional,
    // not the text.
    if (folder.isEmpty() || !std::filesystem::is_directory(folder.constData(), error) ||
        ::access(folder.constData(), R_OK | X_OK) != 0)
        return resourcePath_;
    std::filesystem::directory_iterator entries(folder.constData(), error);
    if (error)
        return resourcePath_;
    for (const auto& entry : entries) {
        if (entry.is_directory(error))
            continue;
        // Not blocking, so that a FIFO among them cannot hold the start.
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return QFile::decodeName(entry.path().c_str());
        ::close(fd);
    }
    return std::nullopt;
}
