// The video encoder writes files that decode to the frames pushed, in both containers, and that
// ffprobe reads alike; it refuses what it cannot encode with a reason, reports a full disk, keeps
// its queue bounded and stops at once when cancelled.

#include "VideoEncoder.h"

#include "ChildProcess.h"
#include "DecodedVideo.h"
#include "FileModes.h"
#include "FileSizeLimit.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sys/stat.h>

namespace {

using Container = VideoEncoder::Container;

constexpr int kWidth = 192;
constexpr int kHeight = 144;
constexpr int kFramesPerSecond = 30;
constexpr int kSquareSide = 24;
constexpr int kSquareSpacing = 32;
constexpr int kSquares = 7;
// The held frames repeat the full picture, so the last decoded frame can be compared with all the
// squares drawn. In total 1 + 7 + 10 = 18 frames, or 0.6 seconds at 30 per second.
constexpr int kHeldFrames = 10;
// One black frame, one per square, then the finished picture held.
constexpr int kFrameCount = 1 + kSquares + kHeldFrames;

// Lossy coding at the encoder's quality settings (measured: 0.6 levels on average, 12 at most
// inside a square, 1 in black): over the whole picture the average channel differs by at most
// 2 levels of 255, and inside each square (its edges, where chroma is shared with the black
// around it, left out) by at most 24; black stays within 4.
constexpr double kMeanTolerance = 2.0;
constexpr int kSquareTolerance = 24;
constexpr int kBlackTolerance = 4;

struct Rgb {
    std::uint8_t r, g, b;
};
// Needs one entry per square. The array has kSquares elements, so a missing entry would be filled
// with zeros and its square would vanish into the black background.
constexpr Rgb kPenColours[kSquares] = {{255, 255, 255}, {255, 255, 0}, {255, 0, 0},  {0, 0, 255},
                                       {0, 255, 0},     {255, 0, 255}, {255, 128, 0}};

// The square's top-left corner, in rows from the top; the first squares sit at the top, so a
// picture flipped the wrong way round shows at once.
std::pair<int, int> squareCorner(int index) {
    // Six columns fit (192 / 32), so squares 0 to 5 fill the first row and square 6 starts the
    // second at (8, 40). The last column starts at 168 and ends exactly at the width of 192, so a
    // wider square or margin would run over into the next row of pixels.
    const int columns = kWidth / kSquareSpacing;
    return {8 + index % columns * kSquareSpacing, 8 + index / columns * kSquareSpacing};
}

// RGBA rows, top row first, with the first count squares drawn.
std::vector<std::uint8_t> pictureWithSquares(int count) {
    // Zeroed bytes with every fourth set to 255 make opaque black. The drawing below leaves alpha
    // alone. The count must not exceed kSquares, as it indexes the colours.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    for (int square = 0; square < count; ++square) {
        const auto [left, top] = squareCorner(square);
        for (int y = top; y < top + kSquareSide; ++y)
            for (int x = left; x < left + kSquareSide; ++x) {
                std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                pixel[0] = kPenColours[square].r;
                pixel[1] = kPenColours[square].g;
                pixel[2] = kPenColours[square].b;
            }
    }
    return rgba;
}

// As glReadPixels gives it: the bottom row first.
VideoFrame bottomUp(const std::vector<std::uint8_t>& topDown, int width, int height) {
    // Copies whole rows from the last to the first. The input must hold width × height × 4 bytes:
    // at 192 × 144 a row is 768 bytes, and the first one copied starts at byte 143 × 768 = 109824.
    VideoFrame frame{width, height, {}};
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    frame.rgba.reserve(topDown.size());
    for (int row = height - 1; row >= 0; --row)
        frame.rgba.insert(frame.rgba.end(), topDown.begin() + static_cast<long>(row * stride),
                          topDown.begin() + static_cast<long>((row + 1) * stride));
    return frame;
}

// Random bytes barely compress, which makes the encoder slow and its output large; the queue,
// cancel and size limit tests need both. The same seed gives the same picture on each run. Seeds 0
// and 1 give equal pictures, because this generator replaces a seed of 0 with 1.
VideoFrame noise(int width, int height, unsigned seed) {
    std::minstd_rand random(seed);
    VideoFrame frame{width, height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::uint8_t& byte : frame.rgba)
        byte = static_cast<std::uint8_t>(random());
    return frame;
}

// Made before the pushes, so that handing each over costs next to nothing.
std::vector<VideoFrame> noiseFrames(int count) {
    // Each frame is 640 × 480 × 4 = 1228800 bytes, so twelve take about 15 MB.
    std::vector<VideoFrame> frames;
    for (int frame = 0; frame < count; ++frame)
        frames.push_back(noise(640, 480, static_cast<unsigned>(frame)));
    return frames;
}

// Averages over red, green and blue only; alpha would pull the mean down. The subtraction is done
// in int, so it cannot wrap around. Both pictures must have the same size and not be empty, which
// the caller has to check first.
double meanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3)
            sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size() / 4 * 3);
}

// Catches what the mean hides. If the blue square were missing, 576 pixels would be off by 255 in
// one channel: 146880 / 82944 is about 1.8, still under kMeanTolerance. With 4 pixels left out on
// each side, the inner 16 × 16 of each square is compared.
int largestDifferenceInSquares(const std::vector<std::uint8_t>& a,
                               const std::vector<std::uint8_t>& b) {
    constexpr int kEdge = 4;
    int largest = 0;
    for (int square = 0; square < kSquares; ++square) {
        const auto [left, top] = squareCorner(square);
        for (int y = top + kEdge; y < top + kSquareSide - kEdge; ++y)
            for (int x = left + kEdge; x < left + kSquareSide - kEdge; ++x)
                for (int channel = 0; channel < 3; ++channel) {
                    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4 +
                                          static_cast<std::size_t>(channel);
                    largest = std::max(largest, std::abs(a[i] - b[i]));
                }
    }
    return largest;
}

// Alpha is skipped because an opaque picture would otherwise always give 255. An empty picture
// gives 0.
int brightestChannel(const std::vector<std::uint8_t>& rgba) {
    int brightest = 0;
    for (std::size_t i = 0; i < rgba.size(); ++i)
        if (i % 4 != 3)
            brightest = std::max<int>(brightest, rgba[i]);
    return brightest;
}

// The names of an MP4 file's top-level boxes, in order.
std::vector<std::string> topLevelBoxes(const std::filesystem::path& path) {
    // Each box starts with a 4-byte big-endian size, which counts the header too, and a 4-byte
    // name, so adding the size leads to the next box. If the file does not exist, file_size throws
    // and the test fails.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> boxes;
    const auto fileSize = static_cast<std::uint64_t>(std::filesystem::file_size(path));
    std::uint64_t offset = 0;
    while (offset + 8 <= fileSize) {
        // Zeroed, because the read comes up short when fewer than 16 bytes remain in the file.
        unsigned char header[16] = {};
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(reinterpret_cast<char*>(header), 16);
        std::uint64_t size = 0;
        for (int i = 0; i < 4; ++i)
            size = size << 8 | header[i];
        // A size of 1 means that the real size is in the 8 bytes after the name. The 1 itself
        // needs no clearing: eight shifts by 8 bits push it out of the 64-bit value.
        if (size == 1)
            for (int i = 8; i < 16; ++i)
                size = size << 8 | header[i];
        boxes.emplace_back(reinterpret_cast<char*>(header) + 4, 4);
        // A size of 0 means the box reaches to the end of the file, and 1 to 7 cannot hold a
        // header. Stopping here also prevents an endless loop on size 0.
        if (size < 8)
            break;
        offset += size;
    }
    return boxes;
}

class VideoEncoderTest : public testing::Test {
protected:
    std::filesystem::path pathFor(const std::string& name) const {
        return std::filesystem::path(folder_.path().toStdString()) / name;
    }

    // Pushes the replay of the squares and finishes; the file's path, or nothing on failure.
    std::filesystem::path encodeSquares(Container container) {
        const auto path = pathFor(container == Container::WebM ? "squares.webm" : "squares.mp4");
        std::string error;
        auto encoder =
            VideoEncoder::open(path, container, kWidth, kHeight, kFramesPerSecond, error);
        // EXPECT and an early return, since ASSERT can only be used in functions returning void.
        // Callers get an empty path, which then fails to open.
        EXPECT_TRUE(encoder) << error;
        if (!encoder)
            return {};
        // Frame 0 is black, frames 1 to 7 each add a square, and frames 8 to 17 repeat the full
        // picture.
        for (int frame = 0; frame < kFrameCount; ++frame)
            EXPECT_TRUE(encoder->push(
                bottomUp(pictureWithSquares(std::min(frame, kSquares)), kWidth, kHeight)))
                << encoder->error();
        EXPECT_TRUE(encoder->finish(error)) << error;
        // Read after finish, when the queued frames have been written and the count is final.
        EXPECT_EQ(encoder->stats().framesWritten, kFrameCount);
        return path;
    }

    QTemporaryDir folder_;
};

class VideoEncoderContainerTest : public VideoEncoderTest,
                                  public testing::WithParamInterface<Container> {};

// These become part of the test names, where googletest accepts only letters, digits and
// underscores.
std::string containerName(const testing::TestParamInfo<Container>& info) {
    return info.param == Container::WebM ? "WebM" : "MP4";
}

INSTANTIATE_TEST_SUITE_P(BothContainers, VideoEncoderContainerTest,
                         testing::Values(Container::WebM, Container::MP4), containerName);

// Only the text of the path matters; none of these files exist. In ".webm" the whole name is a
// hidden file's name without an extension, and a trailing slash leaves no file name at all.
TEST(VideoEncoderPathTest, ChoosesTheContainerByTheExtensionInAnyCase) {
    const struct {
        const char* path;
        std::optional<Container> container;
    } rows[] = {
        {"replay.webm", Container::WebM},   {"/tmp/Replay.WEBM", Container::WebM},
        {"replay.mp4", Container::MP4},     {"a b/replay.Mp4", Container::MP4},
        {"replay.avi", std::nullopt},       {"replay", std::nullopt},
        {"replay.webm.part", std::nullopt}, {".webm", std::nullopt},
        {"replay.mp4/", std::nullopt},      {"replay.mkv", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(VideoEncoder::containerForPath(row.path), row.container);
    }
}

TEST_P(VideoEncoderContainerTest, DecodesToTheFramesPushed) {
    const auto path = encodeSquares(GetParam());
    const DecodedVideo video = DecodedVideo::read(path.string());
    ASSERT_TRUE(video.isRead) << video.error;
    EXPECT_EQ(video.codec, GetParam() == Container::WebM ? AV_CODEC_ID_VP9 : AV_CODEC_ID_H264);
    EXPECT_EQ(video.width, kWidth);
    EXPECT_EQ(video.height, kHeight);
    EXPECT_EQ(video.pixelFormat, AV_PIX_FMT_YUV420P);
    EXPECT_EQ(video.colorSpace, AVCOL_SPC_BT709);
    EXPECT_EQ(video.colorRange, AVCOL_RANGE_MPEG);
    EXPECT_EQ(video.frameCount, kFrameCount);
    // 18 / 30 = 0.6 seconds. One frame lasts about 0.033, so the tolerance allows for rounded
    // timestamps but not for a lost or extra frame.
    EXPECT_NEAR(video.durationSeconds, double(kFrameCount) / kFramesPerSecond, 0.002);
    EXPECT_LE(brightestChannel(video.firstFrame), kBlackTolerance);
    const auto picture = pictureWithSquares(kSquares);
    // Must stop the test on a mismatch, since the comparisons below index both pictures by the
    // same positions.
    ASSERT_EQ(video.lastFrame.size(), picture.size());
    EXPECT_LE(meanDifference(video.lastFrame, picture), kMeanTolerance);
    EXPECT_LE(largestDifferenceInSquares(video.lastFrame, picture), kSquareTolerance);
}

TEST_P(VideoEncoderContainerTest, FfprobeReadsTheSameVideo) {
    const auto path = encodeSquares(GetParam());
    // With -count_frames ffprobe decodes the stream and counts, so nb_read_frames does not depend
    // on what the file's header claims. The output is one key=value pair per line.
    ChildProcess ffprobe(MURVALE_FFPROBE,
                         {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,width,height,pix_fmt,nb_read_frames:format=duration",
                          "-of", "default=noprint_wrappers=1", path.string()});
    ASSERT_TRUE(ffprobe.isStarted());
    std::map<std::string, std::string> entries;
    while (const auto line = ffprobe.readLine())
        entries[line->substr(0, line->find('='))] = line->substr(line->find('=') + 1);
    EXPECT_EQ(ffprobe.wait(), ChildProcess::exitedWith(0));
    EXPECT_EQ(entries["codec_name"], GetParam() == Container::WebM ? "vp9" : "h264");
    EXPECT_EQ(entries["width"], std::to_string(kWidth));
    EXPECT_EQ(entries["height"], std::to_string(kHeight));
    EXPECT_EQ(entries["pix_fmt"], "yuv420p");
    EXPECT_EQ(entries["nb_read_frames"], std::to_string(kFrameCount));
    // Looking up a missing key with [] would insert an empty string, and std::stod throws on that.
    ASSERT_TRUE(entries.contains("duration"));
    EXPECT_NEAR(std::stod(entries["duration"]), double(kFrameCount) / kFramesPerSecond, 0.002);
}

TEST_F(VideoEncoderTest, PutsTheMp4IndexBeforeTheFrames) {
    const auto boxes = topLevelBoxes(encodeSquares(Container::MP4));
    const auto moov = std::find(boxes.begin(), boxes.end(), "moov");
    const auto mdat = std::find(boxes.begin(), boxes.end(), "mdat");
    ASSERT_NE(moov, boxes.end());
    // Needed for the order check: a missing mdat would be end(), which lies after moov and would
    // pass.
    ASSERT_NE(mdat, boxes.end());
    EXPECT_LT(moov, mdat);
}

// Each row breaks one rule and keeps the other values acceptable; 4098 is even, so it tests the
// size limit and not the parity. Odd sizes do not suit 4:2:0 video, where 2 × 2 pixels share their
// chroma. The refusal must come before a file is created.
TEST_F(VideoEncoderTest, RefusesSizesAndRatesItCannotEncode) {
    const struct {
        const char* name;
        int width, height, framesPerSecond;
    } rows[] = {
        {"zero width", 0, 1080, 30},
        {"zero height", 720, 0, 30},
        {"negative", -2, 4, 30},
        {"odd width", 721, 1080, 30},
        {"odd height", 720, 1081, 30},
        {"too wide", 4098, 16, 30},
        {"no frames per second", 720, 1080, 0},
        {"too many frames", 720, 1080, 1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        const auto path = pathFor("refused.mp4");
        EXPECT_FALSE(VideoEncoder::open(path, Container::MP4, row.width, row.height,
                                        row.framesPerSecond, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST_F(VideoEncoderTest, RefusesFoldersItCannotWriteTo) {
    const auto readOnly = pathFor("read-only");
    std::filesystem::create_directory(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    const struct {
        const char* name;
        std::filesystem::path path;
        const char* reason;
    } rows[] = {
        {"read-only folder", readOnly / "replay.webm", "Permission denied"},
        {"missing folder", pathFor("missing") / "replay.mp4", "No such file or directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        // Root passes ordinary permission checks, so without this wrapper the read-only row could
        // not fail when the tests run as root.
        ASSERT_TRUE(runWithFileModesEnforced([&] {
            const auto container = *VideoEncoder::containerForPath(row.path);
            EXPECT_FALSE(VideoEncoder::open(row.path, container, 64, 64, 30, error));
        }));
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
        EXPECT_NE(error.find(row.path.string()), std::string::npos) << error;
    }
}

TEST_P(VideoEncoderContainerTest, ReportsTheFileSizeLimitAsAFailure) {
    const auto path = pathFor(GetParam() == Container::WebM ? "full.webm" : "full.mp4");
    // Declared before the encoder and so destroyed after it: the limit still holds while the
    // encoder closes its file.
    const FileSizeLimit limit(64 * 1024);
    std::string error;
    auto encoder = VideoEncoder::open(path, GetParam(), 320, 240, kFramesPerSecond, error);
    ASSERT_TRUE(encoder) << error;
    int pushed = 0;
    // Encoding runs behind the pushes, so the failure may show in a push or only in finish. The
    // loop accepts either and stops at 60 frames; only finish is required to fail.
    while (pushed < 60 && encoder->push(noise(320, 240, static_cast<unsigned>(pushed))))
        ++pushed;
    EXPECT_FALSE(encoder->finish(error));
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(encoder->error(), error);
    EXPECT_FALSE(encoder->push(noise(320, 240, 1)));
}

TEST_F(VideoEncoderTest, RefusesAFrameOfAnotherSize) {
    std::string error;
    auto encoder = VideoEncoder::open(pathFor("sizes.webm"), Container::WebM, 64, 48, 30, error);
    ASSERT_TRUE(encoder) << error;
    // The first frame has the right number of bytes, 48 × 64 × 4 = 12288, but swapped sides. The
    // second has the right sides but only 100 bytes.
    const VideoFrame frames[] = {noise(48, 64, 1), {64, 48, std::vector<std::uint8_t>(100)}};
    for (const VideoFrame& frame : frames) {
        EXPECT_FALSE(encoder->push(frame));
        EXPECT_NE(encoder->error().find("64 × 48"), std::string::npos) << encoder->error();
    }
    // A refused frame ends the whole video, and finish repeats the reason.
    EXPECT_FALSE(encoder->finish(error));
    EXPECT_EQ(error, encoder->error());
}

// A consumer slower than the producer: noise at this size takes far longer to encode than to
// hand over, so the queue fills and push waits, yet it never holds more than its capacity.
TEST_F(VideoEncoderTest, PushWaitsWhileTheQueueIsFull) {
    std::string error;
    auto encoder = VideoEncoder::open(pathFor("queue.mp4"), Container::MP4, 640, 480, 30, error);
    ASSERT_TRUE(encoder) << error;
    // Must stay above kQueueCapacity, or the queue could never fill and no push would have to
    // wait.
    constexpr int kPushes = 12;
    for (VideoFrame& frame : noiseFrames(kPushes))
        ASSERT_TRUE(encoder->push(std::move(frame)));
    ASSERT_TRUE(encoder->finish(error)) << error;
    const VideoEncoder::Stats stats = encoder->stats();
    EXPECT_EQ(stats.peakQueued, VideoEncoder::kQueueCapacity);
    EXPECT_GT(stats.blockedPushes, 0);
    EXPECT_GT(stats.pushBlocked.count(), 0);
    EXPECT_EQ(stats.framesPushed, kPushes);
    EXPECT_EQ(stats.framesWritten, kPushes);
    EXPECT_EQ(stats.framesDropped, 0);
}

TEST_F(VideoEncoderTest, CancelDropsTheQueuedFramesAndClosesTheFile) {
    const auto path = pathFor("cancelled.webm");
    std::string error;
    auto encoder = VideoEncoder::open(path, Container::WebM, 640, 480, 30, error);
    ASSERT_TRUE(encoder) << error;
    constexpr int kPushes = 8;
    for (VideoFrame& frame : noiseFrames(kPushes))
        ASSERT_TRUE(encoder->push(std::move(frame)));
    encoder->cancel();
    const VideoEncoder::Stats stats = encoder->stats();
    // Every pushed frame is accounted for as either written or dropped, including the one being
    // encoded when cancel came.
    EXPECT_EQ(stats.framesWritten + stats.framesDropped, kPushes);
    EXPECT_GT(stats.framesDropped, 0);
    EXPECT_FALSE(encoder->push(noise(640, 480, 1)));
    EXPECT_EQ(encoder->error(), "The video was cancelled.");
    EXPECT_FALSE(encoder->finish(error));
    EXPECT_EQ(error, "The video was cancelled.");
    // A finish after cancel must not write anything more.
    EXPECT_EQ(encoder->stats().framesWritten, stats.framesWritten);
    // remove returns true only if the file was there: cancelling closes the file but leaves
    // deleting it to the caller.
    EXPECT_TRUE(std::filesystem::remove(path));
}

} // namespace
