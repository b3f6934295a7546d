/*
 * Checks how DrawingFiles saves a stroke record as two property lists, one for the strokes and one
 * for the pen colours, and how it reads them back. The tests build records with the helpers below,
 * save or write them into a TestDocuments directory, then inspect the reloaded record, the raw
 * file text, the directory's entries or the captured log. The order of the two files is the
 * recurring theme: strokes come first, and when they are absent or fail, the colours are left
 * alone. Comparing the whole set of directory entries also catches leftover temporary files.
 */
#include "DrawingFiles.h"

#include "DrawingVersions.h"
#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "PlistCodec.h"
#include "TestDocuments.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// Compared with the whole captured text, not searched for in it, so an attempt that logs the line
// twice fails as surely as one that logs nothing.
constexpr std::string_view kNotFound = "Documents directory not found!\n";

StrokeBytes strokeOf(std::initializer_list<Point> points) {
    const std::vector<Point> drawingOrder(points);
    return StrokeBytes::fromPoints(drawingOrder);
}

// Takes bit patterns instead of floats so that an exact NaN payload reaches the bytes without
// passing through float arithmetic. Each word is laid out low byte first: 0x7FC00000 becomes 00 00
// C0 7F.
StrokeBytes floatBits(std::initializer_list<std::uint32_t> words) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t word : words)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
    return StrokeBytes(std::move(bytes));
}

// A record with the awkward cases a drawing file must carry unchanged: an empty stroke, bytes
// that are not whole points, NaN and infinite coordinates, extreme pen numbers and colour
// entries left over past the path list.
StrokeRecord awkwardRecord() {
    // The 13-byte stroke holds one whole 8-byte point and five spare bytes. The four words after
    // it make two points, (NaN, +infinity) and (-infinity, NaN with a payload). Negative zero is
    // here because it equals zero as a float but differs in its bytes. Five strokes against eight
    // colours leave three colours without a stroke.
    StrokeRecord record;
    record.newPathArray = PathList{
        strokeOf({{10.0f, 20.0f}, {30.5f, 40.25f}, {-0.0f, 480.0f}}),
        StrokeBytes(),
        StrokeBytes(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
        floatBits({0x7FC00000, 0x7F800000, 0xFF800000, 0x7FA00001}),
        strokeOf({{std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}}),
    };
    record.newPathColorArray = ColorList{3,
                                         6,
                                         std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max(),
                                         -1,
                                         0,
                                         11,
                                         5};
    return record;
}

// 2,000 strokes of 100 points, each point distinct, as a long evening of drawing leaves them.
StrokeRecord largeRecord() {
    StrokeRecord record;
    // Both lists start out absent, so they must be created before anything is pushed through the
    // arrow operator.
    record.newPathArray.emplace();
    record.newPathColorArray.emplace();
    for (int stroke = 0; stroke < 2000; ++stroke) {
        std::vector<Point> points;
        // The fractional parts grow or shrink with i, so points stay distinct even where the
        // remainders repeat. Stroke 1, point 2 gives x = (7 + 26) % 320 + 0.25 = 33.25 and y = (11
        // + 6) % 480 + 1/3.
        for (int i = 0; i < 100; ++i)
            points.push_back(
                {static_cast<float>((stroke * 7 + i * 13) % 320) + 0.125f * static_cast<float>(i),
                 static_cast<float>((stroke * 11 + i * 3) % 480) +
                     1.0f / static_cast<float>(i + 1)});
        record.newPathArray->push_back(StrokeBytes::fromPoints(points));
        // Pens cycle through 1 to 8: stroke 7 gets 8 and stroke 8 starts again at 1.
        record.newPathColorArray->push_back(1 + stroke % 8);
    }
    return record;
}

// Compares bytes, not coordinates, because a NaN never equals itself and negative zero equals
// zero. The size assertion returns before the loop could index past the shorter list, but it
// leaves only this helper: the calling test carries on.
void expectSameBytes(const PathList& actual, const PathList& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        const auto a = actual[i].bytes();
        const auto e = expected[i].bytes();
        EXPECT_EQ(std::vector<std::uint8_t>(a.begin(), a.end()),
                  std::vector<std::uint8_t>(e.begin(), e.end()));
    }
}

TEST(DrawingFilesTest, SaveThenLoadGivesBackEqualLists) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    const StrokeRecord saved = awkwardRecord();
    files.saveDrawingToFile(saved, DrawingFiles::kDrawingFileName);

    StrokeRecord loaded;
    // The stroke in progress belongs to neither file. Giving it a value before the load shows that
    // loading replaces the two lists and leaves this one as it was.
    loaded.currentStrokeArray = {{1.0f, 2.0f}};
    files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);

    ASSERT_TRUE(loaded.newPathArray && loaded.newPathColorArray);
    expectSameBytes(*loaded.newPathArray, *saved.newPathArray);
    EXPECT_EQ(*loaded.newPathColorArray, *saved.newPathColorArray);
    EXPECT_EQ(loaded.currentStrokeArray, (std::deque<Point>{{1.0f, 2.0f}}));
    // 13 bytes divided by 8 per point is 1, so the five spare bytes survive in the data without
    // counting as a point.
    EXPECT_EQ((*loaded.newPathArray)[2].pointCount(), 1u);
    EXPECT_TRUE(std::isnan((*loaded.newPathArray)[3].pointAt(0).x));
    // Set equality, so a temporary file left behind by the save would fail here too.
    EXPECT_EQ(documents.entries(), (std::set<std::string>{"drawing0File", "pathColorFile"}));
}

TEST(DrawingFilesTest, LargeDrawingRoundTripsByteForByte) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    const StrokeRecord saved = largeRecord();
    files.saveDrawingToFile(saved, DrawingFiles::kDrawingFileName);

    StrokeRecord loaded;
    files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);

    ASSERT_TRUE(loaded.newPathArray && loaded.newPathColorArray);
    expectSameBytes(*loaded.newPathArray, *saved.newPathArray);
    EXPECT_EQ(*loaded.newPathColorArray, *saved.newPathColorArray);
}

TEST(DrawingFilesTest, WrittenFilesAreXmlPropertyListsOfOneArray) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    ASSERT_TRUE(files.writeApplicationDataToFile(ColorList{3, 6}, "pathColorFile"));

    const std::string text = documents.read("pathColorFile");
    // Only the start of the header is pinned, up to the public identifier. The body is searched
    // for below, so whatever stands between the two, or after the closing tag, may vary.
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist "
                                 "PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""))
        << text;
    EXPECT_NE(text.find("<plist version=\"1.0\">\n<array>\n\t<integer>3</integer>\n\t<integer>6"
                        "</integer>\n</array>\n</plist>"),
              std::string::npos)
        << text;
}

TEST(DrawingFilesTest, SavingAnAbsentPathListWritesNothing) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    StrokeRecord record;
    record.newPathColorArray = ColorList{4};

    // The colour list is present here, yet it must not be written either: an absent path list
    // stops the save before both files.
    files.saveDrawingToFile(record, DrawingFiles::kDrawingFileName);
    EXPECT_TRUE(documents.entries().empty());

    // The same save again, now over existing files. Their contents are plain words and not
    // property lists, so a rewrite of either one would show as changed text.
    documents.write("drawing0File", "old strokes");
    documents.write("pathColorFile", "old colours");
    files.saveDrawingToFile(record, DrawingFiles::kDrawingFileName);
    EXPECT_EQ(documents.read("drawing0File"), "old strokes");
    EXPECT_EQ(documents.read("pathColorFile"), "old colours");
    EXPECT_EQ(documents.entries().size(), 2u);
}

TEST(DrawingFilesTest, SavingAnEmptyPathListWritesAnEmptyArrayAndAllColours) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    StrokeRecord record;
    // Present but empty, unlike the absent list in the test above. This one counts as a drawing
    // with no strokes, so both files are written.
    record.newPathArray = PathList{};
    record.newPathColorArray = ColorList{3, 6, 9};

    files.saveDrawingToFile(record, DrawingFiles::kDrawingFileName);

    const std::optional<ApplicationData> paths =
        files.applicationDataFromFile(DrawingFiles::kDrawingFileName);
    ASSERT_TRUE(paths);
    EXPECT_TRUE(paths->elements.empty());
    StrokeRecord loaded;
    files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);
    // An absent list compares unequal to an empty one, so this also proves that loading keeps the
    // two cases apart.
    EXPECT_EQ(loaded.newPathArray, PathList{});
    EXPECT_EQ(loaded.newPathColorArray, (ColorList{3, 6, 9}));
}

TEST(DrawingFilesTest, AnAbsentColourListLeavesTheOldColourFile) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    documents.write("pathColorFile", "old colours");
    StrokeRecord record;
    record.newPathArray = PathList{strokeOf({{1, 2}, {3, 4}})};

    files.saveDrawingToFile(record, DrawingFiles::kDrawingFileName);

    EXPECT_EQ(documents.read("pathColorFile"), "old colours");
    const std::optional<ApplicationData> paths =
        files.applicationDataFromFile(DrawingFiles::kDrawingFileName);
    ASSERT_TRUE(paths);
    // Read through applicationDataFromFile, since loading the whole record would also try the
    // colour file, which is not a property list here.
    EXPECT_EQ(paths->toPathList(), *record.newPathArray);
}

TEST(DrawingFilesTest, SaveUsesTheGivenStrokeFileNameAndTheFixedColourFileName) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    files.saveDrawingToFile(awkwardRecord(), "otherDrawing");
    EXPECT_EQ(documents.entries(), (std::set<std::string>{"otherDrawing", "pathColorFile"}));
}

TEST(DrawingFilesTest, LoadingWithoutAStrokeFileMakesThePathListAbsentAndKeepsTheColours) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    // A readable colour file is put in place on purpose. If loading went on to it after the
    // missing stroke file, the record would end up with the single pen 7 instead of its eight old
    // colours.
    ASSERT_TRUE(files.writeApplicationDataToFile(ColorList{7}, "pathColorFile"));
    StrokeRecord record = awkwardRecord();

    files.loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);

    EXPECT_FALSE(record.newPathArray);
    EXPECT_EQ(record.newPathColorArray, awkwardRecord().newPathColorArray);
}

TEST(DrawingFilesTest, LoadingWithoutAColourFileMakesTheColourListAbsent) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    const PathList paths{strokeOf({{1, 2}, {3, 4}})};
    ASSERT_TRUE(files.writeApplicationDataToFile(paths, DrawingFiles::kDrawingFileName));
    StrokeRecord record = awkwardRecord();

    files.loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);

    EXPECT_EQ(record.newPathArray, paths);
    // The strokes have already been replaced by this point. Keeping the record's old colours would
    // pair them with strokes they were not drawn with, so the list becomes absent instead.
    EXPECT_FALSE(record.newPathColorArray);
}

TEST(DrawingFilesTest, WithoutDocumentsDirectoryEveryAttemptSaysSoAndFails) {
    const TestDocuments documents;
    for (const bool emptyPath : {false, true}) {
        SCOPED_TRACE(emptyPath ? "empty path" : "no directory");
        // The directory is supplied by a callable, which may return nothing or an empty path. The
        // empty path needs its own case because joining a file name to it gives a relative path,
        // which would land in the process's working directory.
        const DrawingFiles files([emptyPath]() -> std::optional<std::filesystem::path> {
            if (emptyPath)
                return std::filesystem::path();
            return std::nullopt;
        });
        const StrokeRecord saved = awkwardRecord();

        LogCapture log;
        EXPECT_FALSE(files.writeApplicationDataToFile(*saved.newPathArray, "drawing0File"));
        EXPECT_EQ(log.takeText(), kNotFound);
        EXPECT_FALSE(files.writeApplicationDataToFile(*saved.newPathColorArray, "pathColorFile"));
        EXPECT_EQ(log.takeText(), kNotFound);
        EXPECT_FALSE(files.applicationDataFromFile("drawing0File"));
        EXPECT_EQ(log.takeText(), kNotFound);

        StrokeRecord record = saved;
        // A save that fails must also leave the record in memory untouched, which the two
        // comparisons with the saved copy check.
        files.saveDrawingToFile(record, "drawing0File");
        // The stroke file failed, so the colour file is not attempted.
        EXPECT_EQ(log.takeText(), kNotFound);
        EXPECT_EQ(record.newPathArray, saved.newPathArray);
        EXPECT_EQ(record.newPathColorArray, saved.newPathColorArray);

        files.loadDrawingFromFile(record, "drawing0File");
        // One line and not two: after the stroke file fails to load, the colour file is not tried.
        // The path list becomes absent while the colours stay.
        EXPECT_EQ(log.takeText(), kNotFound);
        EXPECT_FALSE(record.newPathArray);
        EXPECT_EQ(record.newPathColorArray, saved.newPathColorArray);
    }
}

TEST(DrawingFilesTest, NamesThatCouldLeaveTheDocumentsDirectoryAreRefused) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    const std::filesystem::path outside = documents.path().parent_path() / "escaped";
    // The sibling directory has to exist. Without it, a write to "../escaped/drawing0File" would
    // fail merely for want of a directory, and the test would pass even if the name were accepted.
    std::filesystem::create_directory(outside);
    // The last name is given with its length, 12 letters plus a NUL plus "x" making 14, because a
    // view built from the bare literal would end at the NUL and become the valid name
    // "drawing0File".
    const std::string_view names[] = {"",
                                      ".",
                                      "..",
                                      "../escaped/drawing0File",
                                      "a/b",
                                      "/tmp/drawing0File",
                                      std::string_view("drawing0File\0x", 14)};
    for (const std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        const LogCapture log;
        EXPECT_FALSE(files.writeApplicationDataToFile(PathList{}, name));
        EXPECT_FALSE(files.writeApplicationDataToFile(ColorList{1}, name));
        EXPECT_FALSE(files.applicationDataFromFile(name));
        // A refused name is silent, unlike a missing documents directory, which logs a line on
        // every attempt.
        EXPECT_EQ(log.text(), "");
    }
    EXPECT_TRUE(documents.entries().empty());
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    std::filesystem::remove(outside);
}

TEST(DrawingFilesTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    const PathList large = *largeRecord().newPathArray;

    // The disk filling up: writes past 4 KiB fail, whoever runs the test.
    ASSERT_TRUE(files.writeApplicationDataToFile(PathList{strokeOf({{1, 2}})}, "drawing0File"));
    const std::string old = documents.read("drawing0File");
    {
        // The inner braces end the limit's lifetime here, so it does not reach the writes further
        // down. 2,000 strokes of 800 bytes each are far beyond 4096 bytes, so the write breaks off
        // part-way.
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(files.writeApplicationDataToFile(large, "drawing0File"));
    }
    EXPECT_EQ(documents.read("drawing0File"), old);
    EXPECT_EQ(documents.entries(), std::set<std::string>{"drawing0File"});

    // A directory in the target's place cannot be replaced by a file.
    std::filesystem::create_directory(documents.file("pathColorFile"));
    EXPECT_FALSE(files.writeApplicationDataToFile(ColorList{1, 2}, "pathColorFile"));
    EXPECT_TRUE(std::filesystem::is_directory(documents.file("pathColorFile")));
    EXPECT_EQ(documents.entries(), (std::set<std::string>{"drawing0File", "pathColorFile"}));

    // A documents directory that has gone away.
    const DrawingFiles gone([path = documents.file("gone")] { return std::optional(path); });
    // Here the callable does return a path, but nothing was ever created there, so the failure
    // comes from the write itself and not from the directory lookup.
    EXPECT_FALSE(gone.writeApplicationDataToFile(large, "drawing0File"));
}

// The disk filling up while the drawing grows: from the first save whose stroke file passes the
// limit, that write fails part-way and leaves the last stroke file that fitted, and the colour
// file is not written either, so the two files on disk still belong together.
TEST(DrawingFilesTest, SavesOfAGrowingDrawingOnAFullDiskKeepTheLastWholeStrokeFile) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    // Measures the encoded XML, the form that counts against the limit, not the raw stroke bytes.
    const auto xmlSize = [](int version) {
        return PlistCodec::toXml(DrawingVersions::paths(version))->text().size();
    };
    constexpr int kFirstTooLarge = 40;
    // The midpoint lets version 39 fit and stops version 40 without fixing any byte count. With
    // sizes of 1000 and 1100, for instance, the limit would be 1050. This relies on the encoded
    // drawings growing with the version.
    const std::size_t limit = (xmlSize(kFirstTooLarge - 1) + xmlSize(kFirstTooLarge)) / 2;
    // Even the largest colour list used under the limit fits, so a colour file that stays old can
    // only be due to the failed stroke file before it, never to its own size.
    ASSERT_LT(PlistCodec::toXml(DrawingVersions::colors(60))->text().size(), limit);

    for (int version = 1; version <= 60; ++version) {
        SCOPED_TRACE(version);
        const bool fits = version < kFirstTooLarge;
        bool wrote = false;
        {
            const FileSizeLimit full(limit);
            files.saveDrawingToFile(DrawingVersions::record(version),
                                    DrawingFiles::kDrawingFileName);
            // Writes the same strokes once more on their own, to get a result that can be compared
            // with the expected outcome.
            wrote = files.writeApplicationDataToFile(DrawingVersions::paths(version),
                                                     DrawingFiles::kDrawingFileName);
        }
        EXPECT_EQ(wrote, fits);
        StrokeRecord loaded;
        files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);
        // Once writes start failing, the expected drawing stays at version 39: at version 45, say,
        // both files must still hold version 39. New colours beside old strokes would fail the
        // next check.
        EXPECT_EQ(loaded.newPathArray, DrawingVersions::paths(fits ? version : kFirstTooLarge - 1));
        EXPECT_EQ(loaded.newPathColorArray,
                  DrawingVersions::colors(fits ? version : kFirstTooLarge - 1));
        // Checked on each pass, so a temporary file left by any of the 21 failing versions, 40 to
        // 60, is noticed at once.
        EXPECT_EQ(documents.entries(), (std::set<std::string>{"drawing0File", "pathColorFile"}));
    }

    // With room again, the next save writes both files.
    files.saveDrawingToFile(DrawingVersions::record(61), DrawingFiles::kDrawingFileName);
    StrokeRecord loaded;
    files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);
    EXPECT_EQ(loaded.newPathArray, DrawingVersions::paths(61));
    EXPECT_EQ(loaded.newPathColorArray, DrawingVersions::colors(61));
}

TEST(DrawingFilesTest, PythonPlistlibReadsTheWrittenFilesAlike) {
    if (std::system("python3 -c 'import plistlib' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 with plistlib is not installed";
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    const StrokeRecord record = awkwardRecord();
    files.saveDrawingToFile(record, DrawingFiles::kDrawingFileName);

    // The script prints one line per file, in argument order, with items separated by single
    // spaces: strokes as lowercase hex and pens as decimals. The expected text below is built in
    // that same form.
    const std::string command =
        "python3 -c 'import plistlib, sys\n"
        "for name in sys.argv[1:]:\n"
        "    with open(name, \"rb\") as f:\n"
        "        items = plistlib.load(f)\n"
        "    print(\" \".join(x.hex() if isinstance(x, bytes) else str(x) for x in items))' " +
        documents.file("drawing0File").string() + " " + documents.file("pathColorFile").string();
    // Owning the pipe this way closes it on every way out of the test, including a failed
    // assertion. The deleter is not run when popen returned null.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, got);

    std::string strokes;
    for (const StrokeBytes& stroke : *record.newPathArray) {
        // An empty stroke adds a separator and no digits, which shows as two spaces in a row, just
        // as Python's join prints it. Testing for an empty string to find the first item works
        // because the record's first stroke has bytes.
        strokes += strokes.empty() ? "" : " ";
        for (const std::uint8_t byte : stroke.bytes()) {
            // Two hex digits and the terminating NUL. The bytes 00 00 C0 7F come out as
            // "0000c07f".
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", byte);
            strokes += hex;
        }
    }
    std::string pens;
    for (const std::int32_t pen : *record.newPathColorArray) {
        pens += pens.empty() ? "" : " ";
        pens += std::to_string(pen);
    }
    EXPECT_EQ(output, strokes + "\n" + pens + "\n");
}

} // namespace
