// The replay video of a drawing, decoded again with libavformat: one frame for the black board,
// the strokes for their frames, and the finished picture held for 2 s, at the size asked for; the
// first frame black, a frame early in the replay showing only the oldest stroke, and the last
// equal to the picture export within the codec's tolerance. A cancel or a failure leaves nothing
// in the folder, and an existing file stays unless it may be replaced.

#include "ReplayVideoExport.h"

#include "Bundle.h"
#include "DecodedVideo.h"
#include "PictureExport.h"
#include "ReplayFramePlan.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The size is 2:3 and as large as the 320 x 480 board, so a board unit is one pixel here. Board
// rows count from the bottom and image rows from the top: the stroke at y = 400 is found around
// image row 80.
constexpr QSize kSize{320, 480};

// Three strokes across the board in three pens, oldest at the top.
DrawingSnapshot threeStrokes() {
    PathList paths;
    ColorList colours;
    const float rows[] = {400, 240, 80}; // board units, y up: the oldest is the highest
    const std::int32_t pens[] = {3, 6, 4};
    for (std::size_t index = 0; index < 3; ++index) {
        const Point line[] = {{40, rows[index]}, {280, rows[index]}};
        // Both lists run from the newest stroke to the oldest, so each stroke and its pen go in at
        // the front together. If only one list were filled that way, the strokes would get each
        // other's pens.
        paths.push_front(StrokeBytes::fromPoints(line));
        colours.push_front(pens[index]);
    }
    return DrawingSnapshot(paths, colours);
}

// The brightest channel value in a band of rows around a top-down row, over the stroke's span.
int brightestAround(const std::vector<std::uint8_t>& rgba, QSize size, int row) {
    // Twelve rows are searched, from row - 6 to row + 5, cut at the picture's edges. The columns
    // 60 to 259 lie inside the strokes' 40 to 280, which keeps their ends out, and alpha is
    // skipped because an opaque black pixel would count as bright.
    int brightest = 0;
    for (int y = std::max(0, row - 6); y < std::min(size.height(), row + 6); ++y)
        for (int x = 60; x < 260; ++x)
            for (int channel = 0; channel < 3; ++channel)
                brightest = std::max<int>(
                    brightest,
                    rgba[(static_cast<std::size_t>(y) * size.width() + x) * 4 + channel]);
    return brightest;
}

double meanDifference(const std::vector<std::uint8_t>& rgba, const QImage& picture) {
    // This format stores its bytes as R, G, B, A, the order of the decoded frame, so the channels
    // can be compared by index. The frame must have at least the picture's width and height, since
    // the picture's size drives the loops.
    const QImage expected = picture.convertToFormat(QImage::Format_RGBA8888);
    double sum = 0;
    std::size_t count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const uchar* line = expected.constScanLine(y);
        for (int x = 0; x < expected.width(); ++x)
            for (int channel = 0; channel < 3; ++channel, ++count)
                sum += std::abs(
                    int(line[x * 4 + channel]) -
                    int(rgba[(static_cast<std::size_t>(y) * expected.width() + x) * 4 + channel]));
    }
    // A picture that could not be loaded has no pixels; it gives 255, the largest difference there
    // can be, so the comparison fails rather than passing on nothing.
    return count ? sum / static_cast<double>(count) : 255;
}

class ReplayVideoExportTest : public testing::Test {
protected:
    std::filesystem::path file(const char* name) const {
        // The name may hold a subfolder, as in "none/replay.webm"; nothing is created here.
        return std::filesystem::path(folder.path().toStdString()) / name;
    }
    QStringList folderFiles() const {
        // Hidden files and links leading nowhere are listed too, so a temporary file left under a
        // dotted name would show up.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // Runs one export of the three strokes to its end and keeps the last progress and the
    // encoder's peak queue length for the test. The cancel flag is raised from inside the progress
    // call whose count equals cancelAfter; the default of -1 matches no frame count. A caller that
    // passes its own flag makes cancelAfter useless, because the job then watches that flag
    // instead.
    ExportJob::Outcome exportTo(const std::filesystem::path& target,
                                ReplayVideoExport::Options options = {kSize},
                                const std::atomic<bool>* cancel = nullptr,
                                std::int64_t cancelAfter = -1) {
        ReplayVideoExport job(threeStrokes(), target, options, Bundle::mainBundle());
        std::atomic<bool> cancelled{false};
        const ExportJob::Outcome outcome = job.run(
            [&](std::int64_t done, std::int64_t total) {
                EXPECT_LE(done, total);
                if (done == cancelAfter)
                    cancelled = true;
                lastProgress = {done, total};
            },
            cancel ? *cancel : cancelled);
        peakQueued = job.timings().encoder.peakQueued;
        return outcome;
    }

    QTemporaryDir folder{QDir::homePath() + "/videos-XXXXXX"};
    // A first value of -1 after a run means that the progress callback was never called.
    std::pair<std::int64_t, std::int64_t> lastProgress{-1, -1};
    std::size_t peakQueued = 0;
};

TEST_F(ReplayVideoExportTest, TheVideoPlaysTheReplayThenHoldsThePicture) {
    const std::filesystem::path picturePath = file("picture.png");
    PictureExport::Options pictureOptions;
    // The same size as the video, so the two can be compared pixel by pixel.
    pictureOptions.size = kSize;
    ASSERT_TRUE(
        PictureExport::write(threeStrokes(), picturePath, Bundle::mainBundle(), pictureOptions)
            .is(PictureExport::Ended::Written));
    const QImage picture(QString::fromStdString(picturePath.string()));
    const ReplayFramePlan plan(3);
    // Early in the replay: the oldest stroke only.
    const int early = static_cast<int>(plan.framesPerStroke() / 2 + 1);
    ASSERT_EQ(plan.strokesShownIn(early), 1);

    for (const char* name : {"replay.webm", "replay.mp4"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(exportTo(file(name)).is(ExportJob::Ended::Done));
        // The last progress call has to report the full count, so both numbers equal the planned
        // frames.
        EXPECT_EQ(lastProgress, std::make_pair(plan.frameCount(), plan.frameCount()));
        EXPECT_LE(peakQueued, VideoEncoder::kQueueCapacity) << "memory stays a few frames";
        struct stat status {};
        ASSERT_EQ(::stat(file(name).c_str(), &status), 0);
        // The mask can only be read by setting it, so it is put back at once. A mask of 022, for
        // example, makes the expected mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "as the user's other new files";
        const DecodedVideo video = DecodedVideo::read(file(name).string(), {early});
        ASSERT_TRUE(video.isRead) << video.error;
        EXPECT_EQ(video.frameCount, plan.frameCount());
        EXPECT_EQ(QSize(video.width, video.height), kSize);
        EXPECT_NEAR(video.durationSeconds,
                    static_cast<double>(plan.frameCount()) / ReplayFramePlan::kFramesPerSecond,
                    0.1);

        // Rows 240 and 80 are where the second and the oldest stroke will appear. The limit is 12
        // rather than 0 because lossy coding may lift black slightly.
        EXPECT_LE(brightestAround(video.firstFrame, kSize, 240), 12) << "the first frame is black";
        EXPECT_LE(brightestAround(video.firstFrame, kSize, 80), 12);
        ASSERT_EQ(video.keptFrames.count(early), 1u);
        const std::vector<std::uint8_t>& mid = video.keptFrames.at(early);
        // Board rows 400, 240 and 80 are image rows 80, 240 and 400, so the oldest stroke is the
        // top one.
        EXPECT_GT(brightestAround(mid, kSize, 80), 60) << "the oldest stroke shows";
        EXPECT_LT(brightestAround(mid, kSize, 240), 24) << "the second does not yet";
        EXPECT_LT(brightestAround(mid, kSize, 400), 24) << "nor the newest";
        // The mean over all channels is used because single pixels at a stroke's edge may differ
        // much more after lossy coding.
        EXPECT_LT(meanDifference(video.lastFrame, picture), 4.0)
            << "the last frame is the finished picture";
    }
}

TEST_F(ReplayVideoExportTest, ACancelLeavesNothing) {
    // The flag goes up during the call for frame 30, and the job has to see it before it reports
    // frame 31.
    const ExportJob::Outcome outcome = exportTo(file("cancelled.webm"), {kSize}, nullptr, 30);
    EXPECT_TRUE(outcome.is(ExportJob::Ended::Cancelled));
    EXPECT_EQ(lastProgress.first, 30) << "it stopped at the next frame";
    EXPECT_TRUE(folderFiles().isEmpty()) << folderFiles().join(' ').toStdString();
}

struct FailureRow {
    const char* name;
    std::string file;
    QSize size;
    Failure::Reason reason;
    // The errno value behind the failure, or 0 when the request itself was refused.
    int error;
};

TEST_F(ReplayVideoExportTest, FailuresSayWhyAndLeaveNothing) {
    using Reason = Failure::Reason;
    // Each row breaks one rule only. 100 x 150 and 322 x 483 both have the board's 2:3 shape, so
    // the first fails for being small and the second for its odd height, while 400 x 400 fails for
    // its shape.
    const FailureRow rows[] = {
        {"an unknown extension", "replay.avi", kSize, Reason::NotAVideoName, 0},
        {"a size of another shape", "replay.webm", QSize(400, 400), Reason::SizeOutOfRange, 0},
        {"a size too small", "replay.webm", QSize(100, 150), Reason::SizeOutOfRange, 0},
        {"an odd height", "replay.webm", QSize(322, 483), Reason::VideoSizeOdd, 0},
        {"a folder that is not there", "none/replay.webm", kSize, Reason::FolderMissing, ENOENT},
        {"a file where the folder would be", "plain/replay.webm", kSize, Reason::FolderMissing,
         ENOTDIR},
    };
    {
        // A regular file named "plain" makes a path below it fail with ENOTDIR. It is also the one
        // file that may be in the folder after each row.
        std::FILE* plain = std::fopen(file("plain").c_str(), "w");
        ASSERT_TRUE(plain);
        std::fclose(plain);
    }
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        const ExportJob::Outcome outcome = exportTo(file(row.file.c_str()), {row.size});
        ASSERT_TRUE(outcome.failed());
        EXPECT_EQ(outcome.error()->reason(), row.reason);
        EXPECT_EQ(outcome.error()->error(), row.error);
        EXPECT_EQ(outcome.error()->path(), file(row.file.c_str()).string());
        EXPECT_EQ(folderFiles(), QStringList{"plain"});
    }
}

TEST_F(ReplayVideoExportTest, AnExistingFileStaysUnlessItMayBeReplaced) {
    const std::filesystem::path target = file("mine.mp4");
    {
        std::FILE* mine = std::fopen(target.c_str(), "w");
        ASSERT_TRUE(mine);
        std::fputs("mine", mine);
        std::fclose(mine);
    }
    const ExportJob::Outcome kept = exportTo(target);
    ASSERT_TRUE(kept.failed());
    EXPECT_EQ(kept.error()->reason(), Failure::Reason::FileExists);
    EXPECT_EQ(kept.error()->path(), target.string());
    // Four bytes is the length of "mine", so the refused export has not truncated or rewritten the
    // file.
    EXPECT_EQ(std::filesystem::file_size(target), 4u);

    // The second option allows replacing. The text "mine" could not be decoded as a video, so a
    // successful read shows that the new file took its place.
    const ExportJob::Outcome replaced = exportTo(target, {kSize, true});
    EXPECT_TRUE(replaced.is(ExportJob::Ended::Done));
    EXPECT_TRUE(DecodedVideo::read(target.string()).isRead);
    EXPECT_EQ(folderFiles(), QStringList{"mine.mp4"});
}

TEST_F(ReplayVideoExportTest, ALinkLeadingNowhereIsRefusedBeforeAnyFrame) {
    const std::filesystem::path target = file("linked.webm");
    // A plain existence check follows the link and finds nothing, so the export has to notice the
    // link itself.
    std::filesystem::create_symlink(file("nowhere.webm"), target);
    lastProgress = {-1, -1};
    const ExportJob::Outcome kept = exportTo(target);
    ASSERT_TRUE(kept.failed());
    EXPECT_EQ(kept.error()->reason(), Failure::Reason::FileExists);
    EXPECT_EQ(kept.error()->path(), target.string());
    EXPECT_EQ(lastProgress.first, -1) << "no frame was encoded";
    // The link must survive, and no file may have been created through it at the place it names.
    EXPECT_TRUE(std::filesystem::is_symlink(target));
    EXPECT_FALSE(std::filesystem::exists(file("nowhere.webm")));
}

} // namespace
