#include "PictureExport.h"

#include "Bundle.h"
#include "FileModes.h"
#include "OffscreenRenderer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

StrokeBytes line(Point from, Point to) {
    const std::vector<Point> points{from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to};
    return StrokeBytes::fromPoints(points);
}

DrawingSnapshot threeStrokes() {
    return DrawingSnapshot(PathList{line({40, 400}, {280, 420}), line({60, 240}, {250, 200}),
                                    line({40, 80}, {280, 60})},
                           ColorList{7, 4, 2});
}

} // namespace

class PictureExporting : public testing::Test {
protected:
    std::filesystem::path target(const char* name) const {
        return std::filesystem::path(folder.path().toStdString()) / name;
    }

    PictureExport::Result write(const std::filesystem::path& to, PictureExport::Options options) {
        return PictureExport::write(threeStrokes(), to, bundle, options);
    }

    // The folder's entries: the written file and nothing else (no temporary).
    QStringList entries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    static void putFile(const std::filesystem::path& at, const QByteArray& bytes) {
        QFile file(QString::fromStdString(at.string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray contents(const std::filesystem::path& at) {
        QFile file(QString::fromStdString(at.string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Bundle bundle = Bundle::mainBundle();
    QTemporaryDir folder;
};

TEST_F(PictureExporting, WritesTheFinishedPictureAtTheSizeAskedTellingItsProgress) {
    std::vector<std::pair<std::size_t, std::size_t>> told;
    PictureExport::Options options;
    options.size = {640, 960};
    options.progress = [&](std::size_t done, std::size_t total) { told.emplace_back(done, total); };
    const auto result = write(target("glow.png"), options);
    ASSERT_EQ(result.outcome, PictureExport::Outcome::Written) << result.error;
    EXPECT_EQ(told, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(entries(), QStringList{"glow.png"});
    struct stat status {};
    ASSERT_EQ(::stat(target("glow.png").c_str(), &status), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "as the user's other new files";

    std::string error;
    auto renderer = OffscreenRenderer::create({640, 960}, bundle, error);
    ASSERT_TRUE(renderer) << error;
    renderer->beginReplay(threeStrokes());
    while (renderer->drawNextStroke()) {
    }
    const QImage written(QString::fromStdString(target("glow.png").string()), "PNG");
    ASSERT_EQ(written.size(), QSize(640, 960));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGBX8888), renderer->picture());
}

TEST_F(PictureExporting, AnExistingFileIsReplacedOnlyWhenTheUserChoseTo) {
    const auto existing = target("mine.png");
    putFile(existing, "the user's own");
    PictureExport::Options options;
    options.size = {320, 480};
    const auto kept = write(existing, options);
    EXPECT_EQ(kept.outcome, PictureExport::Outcome::Failed);
    EXPECT_NE(kept.error.find("\u201cmine.png\u201d"), std::string::npos) << kept.error;
    EXPECT_NE(kept.error.find("already exists"), std::string::npos) << kept.error;
    EXPECT_EQ(contents(existing), "the user's own");
    EXPECT_EQ(entries(), QStringList{"mine.png"});

    options.existing = PictureExport::Existing::Replace;
    const auto replaced = write(existing, options);
    ASSERT_EQ(replaced.outcome, PictureExport::Outcome::Written) << replaced.error;
    EXPECT_EQ(QImage(QString::fromStdString(existing.string()), "PNG").size(), QSize(320, 480));
    EXPECT_EQ(entries(), QStringList{"mine.png"});
}

TEST_F(PictureExporting, ACancelOrAFailureLeavesNoFileAndNoTemporary) {
    std::atomic<bool> cancel{false};
    PictureExport::Options options;
    options.size = {320, 480};
    options.cancel = &cancel;
    options.progress = [&](std::size_t done, std::size_t) { cancel = done == 1; };
    EXPECT_EQ(write(target("cancelled.png"), options).outcome, PictureExport::Outcome::Cancelled);
    EXPECT_TRUE(entries().isEmpty());

    options = {};
    options.size = {321, 480};
    const auto badSize = write(target("odd.png"), options);
    EXPECT_EQ(badSize.outcome, PictureExport::Outcome::Failed);
    EXPECT_NE(badSize.error.find("\u201codd.png\u201d"), std::string::npos) << badSize.error;
    EXPECT_TRUE(entries().isEmpty());

    options.size = {320, 480};
    const auto noBrush =
        PictureExport::write(threeStrokes(), target("dark.png"), Bundle(QString()), options);
    EXPECT_EQ(noBrush.outcome, PictureExport::Outcome::Failed);
    EXPECT_NE(noBrush.error.find("brush"), std::string::npos) << noBrush.error;
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(PictureExporting, AFolderThatCannotBeWrittenIsToldAndGetsNothing) {
    const auto locked = std::filesystem::path(folder.path().toStdString()) / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    const FileModesEnforcedForNewThreads enforced;
    PictureExport::Result result;
    std::thread worker([&] {
        PictureExport::Options options;
        options.size = {320, 480};
        result = write(locked / "picture.png", options);
    });
    worker.join();
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(result.outcome, PictureExport::Outcome::Failed);
    EXPECT_NE(result.error.find("\u201cpicture.png\u201d"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("ermission"), std::string::npos) << result.error;
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}
