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
using Problem = std::optional<Failure>;
using Reason = Failure::Reason;

// Guards the search for a free name against a folder filled with one second's names.
constexpr int kMaximumCopiesPerName = 10000;
constexpr int kTemporaryNameAttempts = 100;

Problem encodePng(const QImage& image, QByteArray& png) {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return Failure::because(Reason::NotEncoded, {writer.errorString().toStdString()});
    return {};
}

Problem makeFolder(const QString& folder) {
    if (folder.isEmpty())
        return Failure::because(Reason::NoFolderName);
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && !std::filesystem::is_directory(path, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        return Failure::because(Reason::FolderNotMade, {}, error.value());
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
Problem storeTemporary(const QString& folder, const QByteArray& bytes, QByteArray& path) {
    const int fd = openTemporary(QFile::encodeName(folder), path);
    if (fd < 0)
        return Failure::fromFileErrno(errno);
    int error = writeAndSync(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0)
        return {};
    ::unlink(path.constData());
    return Failure::fromFileErrno(error);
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
Problem publish(const QByteArray& temporary, const QString& folder, const QString& stamp,
                QByteArray& stored) {
    for (int copy = 1; copy <= kMaximumCopiesPerName; ++copy) {
        stored = QFile::encodeName(folder + QLatin1Char('/') + pictureName(stamp, copy));
        if (renameNoReplace(temporary, stored))
            return {};
        if (errno != EEXIST)
            return Failure::fromFileErrno(errno);
    }
    return Failure::because(Reason::NoFreeName, {stamp.toStdString()});
}

// Flushes the folder's entry for the new name, so the picture survives a crash under its name.
Problem syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Failure::fromFileErrno(errno);
    // EINVAL: this file system has nothing to flush for a folder.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    if (error != 0)
        return Failure::fromFileErrno(error);
    return {};
}

// The stored picture's path.
Expected<QString> storePicture(const QImage& image, const QString& folder, const QString& stamp) {
    QByteArray png;
    if (Problem failure = encodePng(image, png))
        return *failure;
    if (Problem failure = makeFolder(folder))
        return *failure;
    QByteArray temporary;
    if (Problem failure = storeTemporary(folder, png, temporary))
        return *failure;
    QByteArray stored;
    if (Problem failure = publish(temporary, folder, stamp, stored)) {
        ::unlink(temporary.constData());
        return *failure;
    }
    if (Problem failure = syncFolder(folder)) {
        // Not known to be on the disk, so not kept as if it were.
        ::unlink(stored.constData());
        return *failure;
    }
    return QFile::decodeName(stored);
}

// The failure, about the album's folder.
Expected<QString> aboutFolder(Expected<QString> stored, const QString& folder) {
    if (const std::optional<Failure> failure = stored.error())
        return failure->at(QFile::encodeName(folder).toStdString());
    return stored;
}

} // namespace

PhotoAlbum::PhotoAlbum(QString folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)), context_(std::make_unique<QObject>()),
      workers_(std::make_unique<QThreadPool>()) {}

PhotoAlbum::~PhotoAlbum() {
    workers_->waitForDone();
}

QString PhotoAlbum::defaultFolder() {
    return picturesFolder() + QStringLiteral("/Murvale");
}

QString PhotoAlbum::picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() + QStringLiteral("/Pictures") : pictures;
}

void PhotoAlbum::writeImageToSavedPhotosAlbum(QImage image, Completion completion) {
    ++pending_;
    if (image.isNull()) {
        finishLater(std::move(image), std::move(completion),
                    aboutFolder(Failure::because(Reason::EmptyPicture), folder_));
        return;
    }
    // Named after the moment it was handed over, not the moment a worker gets to it.
    const QDateTime time = clock_ ? clock_() : QDateTime::currentDateTime();
    const QString stamp = time.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    workers_->start([this, image = std::move(image), completion = std::move(completion),
                     folder = folder_, stamp]() mutable {
        Expected<QString> stored = aboutFolder(storePicture(image, folder, stamp), folder);
        finishLater(std::move(image), std::move(completion), std::move(stored));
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
void PhotoAlbum::finishLater(QImage image, Completion completion, Expected<QString> stored) {
    QMetaObject::invokeMethod(
        context_.get(),
        [this, image = std::move(image), completion = std::move(completion),
         stored = std::move(stored)] { finish(image, completion, stored); },
        Qt::QueuedConnection);
}

void PhotoAlbum::finish(const QImage& image, const Completion& completion,
                        const Expected<QString>& stored) {
    --pending_;
    // The completion may destroy the album, so nothing of it is touched afterwards.
    if (completion)
        completion(image, stored);
}
