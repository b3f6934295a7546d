#include "PhotoAlbum.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// Empty when a step succeeded, otherwise the reason the save fails.
using Failure = std::optional<QString>;

// Guards the search for a free name against a folder filled with one second's names.
constexpr int kMaximumCopiesPerName = 10000;
constexpr int kTemporaryNameAttempts = 100;

QString systemReason(int error) {
    return QString::fromStdString(std::error_code(error, std::system_category()).message());
}

QString writeFailure(const QString& folder, int error) {
    if (error == ENOSPC || error == EDQUOT)
        return QCoreApplication::translate("PhotoAlbum", "The disk is full");
    return QCoreApplication::translate("PhotoAlbum", "The picture cannot be written to %1: %2")
        .arg(folder, systemReason(error));
}

Failure encodePng(const QImage& image, QByteArray& png) {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return QCoreApplication::translate("PhotoAlbum", "The picture cannot be encoded as PNG: %1")
            .arg(writer.errorString());
    return {};
}

Failure makeFolder(const QString& folder) {
    if (folder.isEmpty())
        return QCoreApplication::translate("PhotoAlbum",
                                           "The folder cannot be made: it has no name");
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && !std::filesystem::is_directory(path, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        return QCoreApplication::translate("PhotoAlbum", "The folder %1 cannot be made: %2")
            .arg(folder, QString::fromStdString(error.message()));
    return {};
}

// A new hidden file in the folder that no other save uses; -1 with errno set on failure. Its
// mode follows the umask like any file the user makes.
int openTemporary(const QByteArray& folder, QByteArray& path) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        path = folder + "/.Murvale-" +
               QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".part";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// 0 when every byte is written and flushed to the disk, otherwise the errno of the failure.
int writeAndSync(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        data += written;
        left -= written;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Writes the bytes into a temporary file of the folder, which is removed again on failure.
Failure storeTemporary(const QString& folder, const QByteArray& bytes, QByteArray& path) {
    const int fd = openTemporary(QFile::encodeName(folder), path);
    if (fd < 0)
        return writeFailure(folder, errno);
    int error = writeAndSync(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0)
        return {};
    ::unlink(path.constData());
    return writeFailure(folder, error);
}

// Gives the file a new name unless that name is taken (errno EEXIST), never replacing anything.
bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system cannot rename without replacing; a hard link never replaces either.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

QString pictureName(const QString& stamp, int copy) {
    if (copy == 1)
        return QStringLiteral("Murvale %1.png").arg(stamp);
    return QStringLiteral("Murvale %1 %2.png").arg(stamp).arg(copy);
}

// Moves the temporary file to the first free picture name of the stamp.
Failure publish(const QByteArray& temporary, const QString& folder, const QString& stamp,
                QByteArray& stored) {
    for (int copy = 1; copy <= kMaximumCopiesPerName; ++copy) {
        stored = QFile::encodeName(folder + QLatin1Char('/') + pictureName(stamp, copy));
        if (renameNoReplace(temporary, stored))
            return {};
        if (errno != EEXIST)
            return writeFailure(folder, errno);
    }
    return QCoreApplication::translate("PhotoAlbum", "The folder %1 has no free name left for %2")
        .arg(folder, stamp);
}

// Flushes the folder's entry for the new name, so the picture survives a crash under its name.
Failure syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return writeFailure(folder, errno);
    // EINVAL: this file system has nothing to flush for a folder.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    if (error != 0)
        return writeFailure(folder, error);
    return {};
}

// On success, file is the stored picture's path.
Failure storePicture(const QImage& image, const QString& folder, const QString& stamp,
                     QString& file) {
    QByteArray png;
    if (Failure failure = encodePng(image, png))
        return failure;
    if (Failure failure = makeFolder(folder))
        return failure;
    QByteArray temporary;
    if (Failure failure = storeTemporary(folder, png, temporary))
        return failure;
    QByteArray stored;
    if (Failure failure = publish(temporary, folder, stamp, stored)) {
        ::unlink(temporary.constData());
        return failure;
    }
    if (Failure failure = syncFolder(folder)) {
        // Not known to be on the disk, so not kept as if it were.
        ::unlink(stored.constData());
        return failure;
    }
    file = QFile::decodeName(stored);
    return {};
}

} // namespace

PhotoAlbum::PhotoAlbum(QString folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)), context_(std::make_unique<QObject>()),
      workers_(std::make_unique<QThreadPool>()) {}

PhotoAlbum::~PhotoAlbum() {
    workers_->waitForDone();
}

QString PhotoAlbum::defaultFolder() {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::homePath() + QStringLiteral("/Pictures");
    return pictures + QStringLiteral("/Murvale");
}

void PhotoAlbum::writeImageToSavedPhotosAlbum(QImage image, Completion completion) {
    ++pending_;
    if (image.isNull()) {
        finishLater(std::move(image), std::move(completion),
                    QCoreApplication::translate("PhotoAlbum", "The picture is empty"));
        return;
    }
    // Named after the moment it was handed over, not the moment a worker gets to it.
    const QDateTime time = clock_ ? clock_() : QDateTime::currentDateTime();
    const QString stamp = time.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    workers_->start([this, image = std::move(image), completion = std::move(completion),
                     folder = folder_, stamp]() mutable {
        QString file;
        Failure failure = storePicture(image, folder, stamp, file);
        finishLater(std::move(image), std::move(completion), std::move(failure), std::move(file));
    });
}

bool PhotoAlbum::waitForPending(std::chrono::milliseconds bound) {
    const QDeadlineTimer deadline(bound);
    while (pending_ > 0) {
        workers_->waitForDone(
            static_cast<int>(std::min<qint64>(deadline.remainingTime(), INT_MAX)));
        QCoreApplication::sendPostedEvents(context_.get(), QEvent::MetaCall);
        if (deadline.hasExpired())
            break;
    }
    return pending_ == 0;
}

// Runs on any thread; the album outlives every worker, and a completion still queued when the
// album goes is dropped with the context.
void PhotoAlbum::finishLater(QImage image, Completion completion, std::optional<QString> error,
                             QString file) {
    QMetaObject::invokeMethod(
        context_.get(),
        [this, image = std::move(image), completion = std::move(completion),
         error = std::move(error),
         file = std::move(file)] { finish(image, completion, error, file); },
        Qt::QueuedConnection);
}

void PhotoAlbum::finish(const QImage& image, const Completion& completion,
                        const std::optional<QString>& error, const QString& file) {
    --pending_;
    // The completion may destroy the album, so nothing of it is touched afterwards.
    if (completion)
        completion(image, error, file);
}
