/*
 * Checks what a temporary file leaves in its folder and which permissions it has, looking from
 * outside through directory listings, file contents and stat. A file is created for a target name,
 * written, then renamed or shared; destroying the object clears away a temporary that was not
 * renamed. The calls return an error code, so false means success.
 */
#include "TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The file closes on return, so the bytes are in place for the next step. A failed open ends this
// helper, not the calling test.
void putFile(const std::filesystem::path& at, const QByteArray& bytes) {
    QFile file(QString::fromStdString(at.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty, just like one with no content.
QByteArray contents(const std::filesystem::path& at) {
    QFile file(QString::fromStdString(at.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The rename itself never replaces: a file made at the name after the check stays.
TEST(TemporaryFile, ARenameToANewTargetNeverReplacesAFileMadeMeanwhile) {
    const QTemporaryDir folder;
    const std::filesystem::path directory(folder.path().toStdString());
    // Lists the folder afresh at each call, hidden files included, so that a left-over temporary
    // would show.
    const auto entries = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };
    const auto at = directory / "late.png";
    std::error_code error;
    auto file = TemporaryFile::create(at, error);
    ASSERT_TRUE(file) << error.message();
    ASSERT_FALSE(file->write("new"));
    putFile(at, "made meanwhile");
    EXPECT_EQ(file->renameToNewTarget(), std::errc::file_exists);
    EXPECT_EQ(contents(at), "made meanwhile");
    file.reset();
    EXPECT_EQ(entries(), QStringList{"late.png"}) << "the temporary goes";

    auto second = TemporaryFile::create(directory / "fresh.png", error);
    ASSERT_TRUE(second);
    ASSERT_FALSE(second->write("fresh"));
    EXPECT_FALSE(second->renameToNewTarget());
    // After a successful rename, destroying the object must leave the target alone.
    second.reset();
    EXPECT_EQ(contents(directory / "fresh.png"), "fresh");
}

// A temporary is private; a file to be shared gets what the user's umask gives any new file.
TEST(TemporaryFile, ASharedFileTakesTheUsersUmask) {
    const QTemporaryDir folder;
    const std::filesystem::path directory(folder.path().toStdString());
    // umask can be read only by setting it. It belongs to the whole process, hence the restore at
    // the end.
    const mode_t before = ::umask(022);
    // Each expected mode is 0666 without the bits of the mask: 027 leaves 0640.
    for (const auto& [mask, expected] :
         {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}, {002, 0664}, {027, 0640}}) {
        SCOPED_TRACE(mask);
        ::umask(mask);
        std::error_code error;
        auto file = TemporaryFile::create(directory / "shared.png", error);
        ASSERT_TRUE(file) << error.message();
        struct stat status {};
        ASSERT_EQ(::stat(file->path().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_FALSE(file->shareAsUserFile());
        ASSERT_EQ(::stat(file->path().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, expected);
    }
    ::umask(before);
}
