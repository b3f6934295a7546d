// The drawing files against a documents directory that others tampered with: intent records that
// name other files or things that are not temporaries are dropped with one log line and the save
// goes on; links, pipes and folders in the files' places are neither followed nor waited on;
// a drawing that cannot be read is kept before the first save over it.

#include "DrawingSaver.h"
#include "DrawingVersions.h"
#include "HostileFolder.h"
#include "LogCapture.h"
#include "PairIntent.h"
#include "PlistCodec.h"
#include "PlistLimits.h"
#include "TestDocuments.h"
#include "WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The exact text expected in the stroke file, so that a test can compare whole files and not just
// what a loader accepts.
std::string strokeXml(int version) {
    return std::string(PlistCodec::toXml(DrawingVersions::paths(version))->text());
}

// Each pair is the temporary first, then the target it would replace. Using PairIntent's own
// encoder means the rows differ from a genuine record in the names they hold and in what stands
// under those names.
std::string intentOf(std::string firstTemporary, std::string firstTarget,
                     std::string secondTemporary, std::string secondTarget) {
    return PairIntent({{std::move(firstTemporary), std::move(firstTarget)},
                       {std::move(secondTemporary), std::move(secondTarget)}})
        .encoded();
}

struct IntentRow {
    const char* name;
    // Runs after version 3 and the notes file are written, so a row may link to notes. A plain
    // function pointer is enough because the lambdas capture nothing.
    void (*prepare)(const TestDocuments& documents);
};

// Each row spoils one half of the pair and leaves the other plausible, so the record has to be
// judged as a whole. In the first row, carrying out just the good half would put "junk" in
// drawing0File, and the load would no longer give version 3.
const IntentRow kIntentRows[] = {
    {"a target that is not a drawing file",
     [](const TestDocuments& d) {
         // The temporary is an ordinary file with a well-formed name, so only the target gives the
         // record away. If it were carried out, notes would read "junk".
         d.write(".notes.AAAAAA", "junk");
         d.write(".drawing0File.BBBBBB", "junk");
         d.write(PairIntent::kFileName,
                 intentOf(".notes.AAAAAA", "notes", ".drawing0File.BBBBBB", "drawing0File"));
     }},
    {"a target that is a folder",
     [](const TestDocuments& d) {
         // A file cannot be renamed over a folder, so carrying out this record would stop halfway,
         // with one target replaced and the other not.
         std::filesystem::create_directory(d.file("drawings"));
         d.write(".drawing0File.CCCCCC", "junk");
         d.write(".drawings.DDDDDD", "junk");
         d.write(PairIntent::kFileName,
                 intentOf(".drawing0File.CCCCCC", "drawing0File", ".drawings.DDDDDD", "drawings"));
     }},
    {"a temporary that is another file's second name",
     [](const TestDocuments& d) {
         // A hard link is a regular file under a fitting name; its link count of 2 is what sets it
         // apart. Moved into place, it would make drawing0File and notes one and the same file.
         std::filesystem::create_hard_link(d.file("notes"), d.file(".drawing0File.EEEEEE"));
         d.write(".pathColorFile.FFFFFF", "junk");
         d.write(PairIntent::kFileName, intentOf(".drawing0File.EEEEEE", "drawing0File",
                                                 ".pathColorFile.FFFFFF", "pathColorFile"));
     }},
    {"a temporary that is a link",
     [](const TestDocuments& d) {
         // A rename moves the link itself, so drawing0File would become a link to the user's
         // notes.
         std::filesystem::create_symlink(d.file("notes"), d.file(".drawing0File.GGGGGG"));
         d.write(".pathColorFile.HHHHHH", "junk");
         d.write(PairIntent::kFileName, intentOf(".drawing0File.GGGGGG", "drawing0File",
                                                 ".pathColorFile.HHHHHH", "pathColorFile"));
     }},
    {"a temporary named unlike mkstemp's",
     [](const TestDocuments& d) {
         // The suffix has six characters, as mkstemp's does, so length alone does not rule it out.
         // The newline could also split a log message in two, and the test counts lines.
         d.write(".drawing0File.-\n-..-", "junk");
         d.write(".pathColorFile.IIIIII", "junk");
         d.write(PairIntent::kFileName, intentOf(".drawing0File.-\n-..-", "drawing0File",
                                                 ".pathColorFile.IIIIII", "pathColorFile"));
     }},
};

TEST(HostileFilesTest, AnIntentRecordNamingAnythingButThePairsTemporariesIsDroppedOnce) {
    for (const IntentRow& row : kIntentRows) {
        SCOPED_TRACE(row.name);
        const TestDocuments documents;
        const DrawingFiles files = documents.drawingFiles();
        // A complete pair has to be there first, so that the load below can show that the record
        // changed nothing.
        ASSERT_TRUE(
            files.saveDrawingToFile(DrawingVersions::record(3), "drawing0File").is(Saved::Both));
        documents.write("notes", "the user's notes");
        row.prepare(documents);

        // Starts after the setup, so only messages from the load and the two saves are counted.
        const LogCapture capture;
        StrokeRecord loaded;
        files.loadDrawingFromFile(loaded, "drawing0File");
        EXPECT_EQ(loaded.newPathArray, DrawingVersions::paths(3)) << "read as it was";
        EXPECT_TRUE(
            files.saveDrawingToFile(DrawingVersions::record(5), "drawing0File").is(Saved::Both));
        // The second save shows that the record is really gone: if it were still found, another
        // log line would break the count below.
        EXPECT_TRUE(
            files.saveDrawingToFile(DrawingVersions::record(6), "drawing0File").is(Saved::Both));
        EXPECT_EQ(documents.read("drawing0File"), strokeXml(6));
        // Catches a rename over notes as well as a write through the hard link or the symbolic
        // link.
        EXPECT_EQ(documents.read("notes"), "the user's notes");
        EXPECT_FALSE(std::filesystem::exists(documents.file(PairIntent::kFileName)));
        // Stops the test here on a wrong count, because the next line reads the first entry.
        ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
        EXPECT_NE(capture.lines()[0].find("intent record"), std::string::npos);
    }
}

// What stands where a file of the pair should be.
enum class Standing { Pipe, LinkOutside, Folder };

struct PlaceRow {
    const char* name;
    // Name inside the documents folder of the entry that is removed after a good save and replaced
    // by what standing says.
    const char* file;
    Standing standing;
};

// Besides the drawing's two files, the rows cover the lock file and the intent record, which
// loads, keeps and saves may open too.
const PlaceRow kPlaceRows[] = {
    {"the stroke file is a pipe", "drawing0File", Standing::Pipe},
    {"the colour file is a pipe", "pathColorFile", Standing::Pipe},
    {"the stroke file links outside", "drawing0File", Standing::LinkOutside},
    {"the colour file links outside", "pathColorFile", Standing::LinkOutside},
    {"the colour file is a folder", "pathColorFile", Standing::Folder},
    {"the lock file is a pipe", ".drawingPair.lock", Standing::Pipe},
    {"the intent record is a pipe", ".drawingPair.intent", Standing::Pipe},
};

TEST(HostileFilesTest, LinksPipesAndFoldersInTheFilesPlacesAreNeverFollowedOrWaitedOn) {
    for (const PlaceRow& row : kPlaceRows) {
        SCOPED_TRACE(row.name);
        const TestDocuments documents;
        // The decoys lie beside the documents folder, not in it, so a link to them leads out of
        // the folder the drawing files own.
        const Decoys decoys(documents.path().parent_path() /
                            ("outside " + documents.path().filename().string()));
        const DrawingFiles files = documents.drawingFiles();
        ASSERT_TRUE(
            files.saveDrawingToFile(DrawingVersions::record(3), "drawing0File").is(Saved::Both));
        // Removing a name that does not exist is not an error, so this also works for the intent
        // record when the save has left none behind.
        std::filesystem::remove(documents.file(row.file));
        // Set only in the pipe rows, and declared out here so that the guard lives through all the
        // calls below.
        std::unique_ptr<PipeGuard> pipe;
        if (row.standing == Standing::Pipe)
            pipe = std::make_unique<PipeGuard>(documents.file(row.file));
        if (row.standing == Standing::LinkOutside)
            std::filesystem::create_symlink(decoys.file(), documents.file(row.file));
        if (row.standing == Standing::Folder)
            std::filesystem::create_directory(documents.file(row.file));

        const LogCapture capture;
        StrokeRecord loaded;
        // What these calls return differs by row and is not checked. The test asks only that they
        // come back and leave the decoys alone. Keeping runs both before and after the save, as
        // the save may replace what stood there.
        files.loadDrawingFromFile(loaded, "drawing0File");
        (void)files.keepDrawing("drawing0File");
        (void)files.saveDrawingToFile(DrawingVersions::record(5), "drawing0File");
        (void)files.keepDrawing("drawing0File");
        // Shows that the link's target can be read, so a call that followed the link would have
        // reached it.
        EXPECT_EQ(WholeFile::read(decoys.file(), 1024).status, WholeFile::ReadStatus::Read);
        if (pipe) {
            // Opening a pipe normally blocks until the other end is opened, so a plain open would
            // hang here; the guard tells whether that happened.
            EXPECT_TRUE(pipe->release()) << "a read, keep or save waited on the pipe";
        }
        EXPECT_TRUE(decoys.isUnchanged());
    }
}

TEST(HostileFilesTest, WholeFileReadsNameWhatIsNotARegularFile) {
    const TestDocuments documents;
    // The link leads to a readable regular file, so the status expected for it can only come from
    // judging the link itself and not its target.
    documents.write("real", "bytes");
    std::filesystem::create_symlink(documents.file("real"), documents.file("link"));
    std::filesystem::create_directory(documents.file("folder"));
    const PipeGuard pipe(documents.file("pipe"));
    for (const char* name : {"link", "folder", "pipe"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WholeFile::read(documents.file(name), 1024).status,
                  WholeFile::ReadStatus::NotRegularFile);
    }
    // A missing file gets a status of its own, so callers can tell it from something that stands
    // in the way.
    EXPECT_EQ(WholeFile::read(documents.file("missing"), 1024).status,
              WholeFile::ReadStatus::Unreadable);
    EXPECT_FALSE(pipe.hadToUnblock());
}

// The board could not load these, so the saver keeps them before its first save replaces them.
TEST(HostileFilesTest, TheFirstSaveKeepsADrawingThatCannotBeRead) {
    const struct {
        const char* name;
        std::string bytes;
        // Length to stretch the file to after writing; 0 leaves the bytes as written.
        std::uintmax_t size;
    } rows[] = {
        {"random bytes", "\x93\x01\xfe garbage \x00\x7f", 0},
        {"over the size limit", "<?xml version=\"1.0\"?>", PlistLimits::kMaxFileBytes + 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TestDocuments documents;
        documents.write("drawing0File", row.bytes);
        // Growing a file this way fills it with zero bytes, so the oversized row, one byte past
        // the limit, needs no buffer of that size.
        if (row.size)
            std::filesystem::resize_file(documents.file("drawing0File"), row.size);
        // Taken before the saver starts, because the first save replaces the file.
        const std::uintmax_t size = std::filesystem::file_size(documents.file("drawing0File"));
        {
            DrawingSaver saver(documents.drawingFiles(), "drawing0File", nullptr);
            // No keep is asked for, so the one expected here comes from the saver finding a
            // drawing it cannot read.
            const DrawingSaver::Outcome first =
                saver.saveAndWait(DrawingSnapshot(DrawingVersions::record(2)));
            ASSERT_TRUE(first.keep && isKept(*first.keep));
            const std::filesystem::path kept = keptFolder(*first.keep) / "drawing0File";
            EXPECT_EQ(std::filesystem::file_size(kept), size);
            // The oversized copy is compared by length alone; only the short one is read back byte
            // for byte.
            if (!row.size) {
                EXPECT_EQ(TestDocuments::readPath(kept), row.bytes);
            }
            EXPECT_TRUE(first.save.is(Saved::Both));
            // The file now holds version 2, which the saver wrote itself, so there is nothing
            // unreadable left to keep.
            const DrawingSaver::Outcome second =
                saver.saveAndWait(DrawingSnapshot(DrawingVersions::record(3)));
            EXPECT_FALSE(second.keep) << "kept once";
        }
        EXPECT_EQ(documents.read("drawing0File"), strokeXml(3));
    }
}

} // namespace
