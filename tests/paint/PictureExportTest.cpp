/*
 * Exports a small drawing to PNG files in a temporary folder and checks both the result and what
 * is left on disk. The tests fill in the options, call PictureExport::write, then look at the
 * returned outcome, the folder's entries and the file's contents. A finished picture is compared
 * with a direct replay through OffscreenRenderer. Cancelled and failed exports must leave the
 * folder as it was, so its listing is checked along with the reason.
 */
#include "PictureExport.h"

#include "Bundle.h"
#include "FileModes.h"
#include "OffscreenRenderer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {

// Three points: both ends and their midpoint. From {40, 400} to {280, 420} the middle one is {160,
// 410}.
StrokeBytes line(Point from, Point to) {
    const std::vector<Point> points{from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to};
    return StrokeBytes::fromPoints(points);
}

// Newest stroke first, so the last path is drawn first. The progress test relies on there being
// exactly three.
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

    Expected<PictureExport::Ended> write(const std::filesystem::path& to,
                                         PictureExport::Options options) {
        return PictureExport::write(threeStrokes(), to, bundle, options);
    }

    // The folder's entries: the written file and nothing else (no temporary).
    QStringList entries() const {
        // Hidden and system entries are included so that a leftover temporary with a dot name
        // would show. Folders are not listed, so tests that make one check it separately.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    static void putFile(const std::filesystem::path& at, const QByteArray& bytes) {
        QFile file(QString::fromStdString(at.string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Gives an empty array when the file cannot be opened, so a missing file fails a comparison
    // with the expected text.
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
    ASSERT_TRUE(result.is(PictureExport::Ended::Written));
    // One call after each stroke, counting from 1; there is no call for 0 of 3.
    EXPECT_EQ(told, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(entries(), QStringList{"glow.png"});
    struct stat status {};
    ASSERT_EQ(::stat(target("glow.png").c_str(), &status), 0);
    // umask can only be read by setting it, so it is set to 0 and put straight back. It belongs to
    // the whole process, so no other thread should create files in between. With a mask of 022 the
    // expected mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "as the user's other new files";

    // The reference picture is made at the same size from the same strokes, so the file has to
    // match it exactly.
    Expected<std::unique_ptr<OffscreenRenderer>> made =
        OffscreenRenderer::create({640, 960}, bundle);
    ASSERT_TRUE(made.hasValue());
    const std::unique_ptr<OffscreenRenderer> renderer = std::move(made).value();
    renderer->beginReplay(threeStrokes());
    while (renderer->drawNextStroke()) {
    }
    // Naming the format makes Qt read the file as a PNG whatever its suffix. The loaded image may
    // have another pixel format, hence the conversion before comparing.
    const QImage written(QString::fromStdString(target("glow.png").string()), "PNG");
    ASSERT_EQ(written.size(), QSize(640, 960));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGBX8888), renderer->picture());
}

TEST_F(PictureExporting, AnExistingFileIsReplacedOnlyWhenTheUserChoseTo) {
    const auto existing = target("mine.png");
    putFile(existing, "the user's own");
    PictureExport::Options options;
    options.size = {320, 480};
    // The existing option is not set yet, so this also shows that keeping the file is the default.
    const auto kept = write(existing, options);
    ASSERT_TRUE(kept.failed());
    EXPECT_EQ(kept.error()->reason(), Failure::Reason::FileExists);
    EXPECT_EQ(kept.error()->path(), existing.string());
    EXPECT_EQ(contents(existing), "the user's own");
    EXPECT_EQ(entries(), QStringList{"mine.png"});

    options.existing = PictureExport::Existing::Replace;
    const auto replaced = write(existing, options);
    ASSERT_TRUE(replaced.is(PictureExport::Ended::Written));
    EXPECT_EQ(QImage(QString::fromStdString(existing.string()), "PNG").size(), QSize(320, 480));
    EXPECT_EQ(entries(), QStringList{"mine.png"});
}

TEST_F(PictureExporting, ACancelLeavesNoFileAndNoTemporary) {
    std::atomic<bool> cancel{false};
    PictureExport::Options options;
    options.size = {320, 480};
    options.cancel = &cancel;
    // Asks for the cancel after the first of three strokes. A second call would set the flag back
    // to false, so an export that did not notice it in time would end as Written and fail the
    // test.
    options.progress = [&](std::size_t done, std::size_t) { cancel = done == 1; };
    EXPECT_TRUE(write(target("cancelled.png"), options).is(PictureExport::Ended::Cancelled));
    EXPECT_TRUE(entries().isEmpty());
}

// Each failure says why, about the target, and leaves nothing behind in the folder but what was
// there before.
TEST_F(PictureExporting, AFailureGivesItsReasonAndLeavesNoFileAndNoTemporary) {
    using Reason = Failure::Reason;
    struct Row {
        const char* name;
        const char* file;
        QSize size;
        Bundle from;
        PictureExport::Existing existing;
        Reason reason;
        // The errno value behind the failure, or 0 where the export refused without a system call
        // failing.
        int error;
        QStringList left;
    };
    const auto keep = PictureExport::Existing::Keep;
    // The board's shape is 2 to 3. 321 x 480 breaks it, as 321 * 3 = 963 but 480 * 2 = 960. 3842 x
    // 5763 keeps it, both products being 11526, so only its range can be the reason.
    const Row rows[] = {
        {"a size not of the board's shape",
         "odd.png",
         {321, 480},
         bundle,
         keep,
         Reason::SizeNotBoardShape,
         0,
         {}},
        {"a size beyond the largest",
         "huge.png",
         {3842, 5763},
         bundle,
         keep,
         Reason::SizeOutOfRange,
         0,
         {}},
        {"no brush images",
         "dark.png",
         {320, 480},
         Bundle(QString()),
         keep,
         Reason::NoBrushImage,
         0,
         {}},
        {"a name that is taken",
         "taken.png",
         {320, 480},
         bundle,
         keep,
         Reason::FileExists,
         EEXIST,
         {"taken.png"}},
        {"a folder where the file would go, replaced",
         "folder.png",
         {320, 480},
         bundle,
         PictureExport::Existing::Replace,
         Reason::Other,
         EISDIR,
         {}},
        {"a folder that is not there",
         "gone/picture.png",
         {320, 480},
         bundle,
         keep,
         Reason::FolderMissing,
         ENOENT,
         {"taken.png"}},
    };
    // Both obstacles stand in the folder for all rows, so each failure is also checked for leaving
    // them untouched.
    putFile(target("taken.png"), "the user's own");
    std::filesystem::create_directory(target("folder.png"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PictureExport::Options options;
        options.size = row.size;
        options.existing = row.existing;
        const auto written =
            PictureExport::write(threeStrokes(), target(row.file), row.from, options);
        ASSERT_TRUE(written.failed());
        EXPECT_EQ(written.error()->reason(), row.reason);
        EXPECT_EQ(written.error()->error(), row.error);
        EXPECT_EQ(written.error()->path(), target(row.file).string());
        EXPECT_EQ(entries(), QStringList{"taken.png"});
        // The listing above leaves folders out, so a temporary put inside this one has to be
        // looked for here.
        EXPECT_TRUE(std::filesystem::is_empty(target("folder.png")));
    }
    EXPECT_EQ(contents(target("taken.png")), "the user's own");
}

TEST_F(PictureExporting, AFolderThatCannotBeWrittenIsToldAndGetsNothing) {
    const auto locked = std::filesystem::path(folder.path().toStdString()) / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    // Constructed before the worker starts and alive until after it is joined, so the export runs
    // on a thread begun under it.
    const FileModesEnforcedForNewThreads enforced;
    // Starts empty, so the check after the join also shows that the worker stored a result.
    std::optional<Expected<PictureExport::Ended>> result;
    std::thread worker([&] {
        PictureExport::Options options;
        options.size = {320, 480};
        result = write(locked / "picture.png", options);
    });
    // The worker writes result without a lock, so it may be read only after the join. The folder's
    // mode is put back before the ASSERT, which would return early on a failure.
    worker.join();
    ::chmod(locked.c_str(), 0755);
    ASSERT_TRUE(result && result->failed());
    EXPECT_EQ(result->error()->reason(), Failure::Reason::NotPermitted);
    EXPECT_EQ(result->error()->error(), EACCES);
    EXPECT_EQ(result->error()->path(), (locked / "picture.png").string());
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}
