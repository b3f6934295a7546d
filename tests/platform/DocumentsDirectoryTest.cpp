/*
 * Checks that DocumentsDirectory names the application data folder, creates it when it is gone,
 * and reports absence when it cannot. The tests work on the same real folder on disk, so those
 * that depend on its state first remove it or put a file in its place. The last one runs
 * DrawingFiles through the lookup to show that drawings land there.
 */
#include "DocumentsDirectory.h"

#include "DrawingFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <thread>

namespace {

QString appDataLocation() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

TEST(DocumentsDirectoryTest, IsTheApplicationDataFolderMadeOnFirstUse) {
    const QString location = appDataLocation();
    // Stands before the recursive delete, so a location outside the home folder ends the test
    // before anything is removed.
    ASSERT_TRUE(location.startsWith(QDir::homePath())) << location.toStdString();
    EXPECT_TRUE(location.endsWith("/Murvale/Murvale")) << location.toStdString();
    QDir(location).removeRecursively();

    const std::optional<std::filesystem::path> path = DocumentsDirectory::lookup();

    ASSERT_TRUE(path);
    EXPECT_EQ(*path, std::filesystem::path(QFile::encodeName(location).toStdString()));
    EXPECT_TRUE(std::filesystem::is_directory(*path));
    EXPECT_EQ(DocumentsDirectory::lookup(), path);
}

TEST(DocumentsDirectoryTest, IsAbsentWhenTheFolderCannotBeMade) {
    const QString location = appDataLocation();
    QDir(location).removeRecursively();
    // The parent has to exist for the blocking file to be created. A plain file under the folder's
    // own name then makes creating the folder impossible.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(location).path()));
    QFile blocker(location);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(DocumentsDirectory::lookup());
    EXPECT_FALSE(DocumentsDirectory::lookupFromAnyThread()());
    // Clears the way for later tests, whose lookups must be able to create the folder again.
    QFile::remove(location);
}

TEST(DocumentsDirectoryTest, TheAnyThreadLookupNamesTheSameFolderAndRemakesIt) {
    const DocumentsDirectory::Lookup lookup = DocumentsDirectory::lookupFromAnyThread();
    // Removed after the lookup was obtained, so the call on the worker has to make the folder
    // itself.
    QDir(appDataLocation()).removeRecursively();
    std::optional<std::filesystem::path> fromWorker;
    std::thread worker([&] { fromWorker = lookup(); });
    // The worker writes fromWorker by reference; joining first makes it valid to read below.
    worker.join();
    ASSERT_TRUE(fromWorker);
    EXPECT_TRUE(std::filesystem::is_directory(*fromWorker));
    EXPECT_EQ(fromWorker, DocumentsDirectory::lookup());
}

TEST(DocumentsDirectoryTest, HoldsTheDrawingFiles) {
    const DrawingFiles files(&DocumentsDirectory::lookup);
    StrokeRecord record;
    const std::vector<Point> points{{1.0f, 2.0f}, {3.0f, 4.0f}};
    record.newPathArray = PathList{StrokeBytes::fromPoints(points)};
    record.newPathColorArray = ColorList{3};

    // One save writes two files, the paths and their colours, which is why both names are checked
    // below.
    files.saveDrawingToFile(record, DrawingFiles::kDrawingFileName);
    StrokeRecord loaded;
    files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);

    const QDir documents(appDataLocation());
    EXPECT_TRUE(documents.exists("drawing0File"));
    EXPECT_TRUE(documents.exists("pathColorFile"));
    EXPECT_EQ(loaded.newPathArray, record.newPathArray);
    EXPECT_EQ(loaded.newPathColorArray, record.newPathColorArray);
}

} // namespace
