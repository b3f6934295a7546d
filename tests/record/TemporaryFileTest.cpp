#include "TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void putFile(const std::filesystem::path& at, const QByteArray& bytes) {
    QFile file(QString::fromStdString(at.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contents(const std::filesystem::path& at) {
    QFile file(QString::fromStdString(at.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The rename itself never replaces: a file made at the name after the check stays.
TEST(TemporaryFile, ARenameToANewTargetNeverReplacesAFileMadeMeanwhile) {
    const QTemporaryDir folder;
    const std::filesystem::path directory(folder.path().toStdString());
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
    second.reset();
    EXPECT_EQ(contents(directory / "fresh.png"), "fresh");
}
