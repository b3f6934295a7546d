// The stroke file and the colour file as one version: every state an interrupted commit can leave
// reads as the drawing that was being saved or the one before, through every reader of the pair;
// a save says why it failed and then leaves the files as it found them; saving threads never
// interleave; a snapshot saved on a worker is the record as it was taken.

#include "DrawingFiles.h"
#include "DrawingVersions.h"
#include "FileModes.h"
#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "PairIntent.h"
#include "PlistCodec.h"
#include "TestDocuments.h"

#include <atomic>
#include <cerrno>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;

// The drawing on disk before, and the one being committed.
constexpr int kOld = 3;
// Differs from the old version in stroke count, so any mixture of the two files fails the
// comparison with a single version.
constexpr int kNew = 4;

// A dot, the target's name, another dot and six characters. A record counts only if its
// temporaries have this form for their targets, as the invalid records further down show.
constexpr std::string_view kStrokeTemporary = ".drawing0File.new001";
constexpr std::string_view kColourTemporary = ".pathColorFile.new002";

std::string strokeXml(int version) {
    return std::string(PlistCodec::toXml(DrawingVersions::paths(version))->text());
}

std::string colourXml(int version) {
    return std::string(PlistCodec::toXml(DrawingVersions::colors(version))->text());
}

// The record of a commit that got as far as announcing both files. It pairs each temporary with
// the file it is to replace, strokes first.
std::string wholeIntent() {
    return PairIntent({{std::string(kStrokeTemporary), "drawing0File"},
                       {std::string(kColourTemporary), "pathColorFile"}})
        .encoded();
}

std::string tornIntent() {
    const std::string whole = wholeIntent();
    // Takes off the last three bytes, so the record lacks its ending, as after a write that was
    // cut short.
    return whole.substr(0, whole.size() - 3);
}

std::string garbageIntent() {
    // The s suffix keeps the zero bytes inside the string; as a plain literal it would end at the
    // first of them.
    return "\x01\x02 not an intent record\0\0end\n"s;
}

// Gives a record file of zero bytes. That is not the same as a state whose intent is null, where
// no record file is written.
std::string emptyIntent() {
    return {};
}

// Temporaries of other targets, as a record of some other program might name them.
std::string foreignIntent() {
    // The layout is valid: a heading line, then temporary and target in turn, each ended by a zero
    // byte, then the end mark. Only the temporaries' names do not belong to the targets, so the
    // names alone must cause the rejection.
    return "murvale drawing pair 1\n.other.new001\0drawing0File\0.other.new002\0pathColorFile\0end\n"s;
}

// What a commit interrupted at some moment, or damage, left beside the old pair.
struct IntentState {
    const char* name;
    bool strokeTemporary; // the new stroke file waits under its temporary name
    bool colourTemporary;
    bool strokeRenamed; // the stroke file is the new one already
    bool colourRenamed;
    std::string (*intent)(); // the intent record's bytes; none when null
    int reads;               // the drawing every reader finds
};

// The new drawing is read only when the record is whole and both new files can be found, each
// under its temporary or its final name. "Both renamed" and "missing temporaries" have the same
// names on disk; only the bytes in the two files differ, and reading them gives the new drawing in
// one and the old in the other. One lone temporary, as in the row with the second missing, is not
// enough and the old pair stands.
const IntentState kIntentStates[] = {
    {"no intent record", false, false, false, false, nullptr, kOld},
    {"temporaries without an intent record", true, true, false, false, nullptr, kOld},
    {"whole intent record and both temporaries", true, true, false, false, wholeIntent, kNew},
    {"intent record, stroke file renamed", false, true, true, false, wholeIntent, kNew},
    {"intent record, both renamed", false, false, true, true, wholeIntent, kNew},
    {"torn intent record", true, true, false, false, tornIntent, kOld},
    {"garbage intent record", true, true, false, false, garbageIntent, kOld},
    {"empty intent record", true, true, false, false, emptyIntent, kOld},
    {"intent record naming missing temporaries", false, false, false, false, wholeIntent, kOld},
    {"intent record whose second temporary is missing", true, false, false, false, wholeIntent,
     kOld},
    {"intent record naming other files' temporaries", true, true, false, false, foreignIntent,
     kOld},
};

// Begins with a real save of the old drawing and then lays the row's state over it. The assertion
// returns from this helper only, not from the test that called it.
void arrange(const TestDocuments& documents, const IntentState& state) {
    ASSERT_TRUE(documents.drawingFiles()
                    .saveDrawingToFile(DrawingVersions::record(kOld), "drawing0File")
                    .is(Saved::Both));
    // Writing the new bytes under the final name has the same outcome as the rename the
    // interrupted commit had done.
    if (state.strokeRenamed)
        documents.write("drawing0File", strokeXml(kNew));
    if (state.colourRenamed)
        documents.write("pathColorFile", colourXml(kNew));
    if (state.strokeTemporary)
        documents.write(kStrokeTemporary, strokeXml(kNew));
    if (state.colourTemporary)
        documents.write(kColourTemporary, colourXml(kNew));
    if (state.intent)
        documents.write(PairIntent::kFileName, state.intent());
}

// What a keeper or saver leaves: the pair, no intent record and no lock file; temporaries only
// where no intent record said anything about them (the next save removes those).
std::set<std::string> entriesAfterReading(const IntentState& state) {
    std::set<std::string> entries{"drawing0File", "pathColorFile"};
    // With a record present, whole or not, its handling also disposes of the temporaries. Without
    // one, a keep cannot tell whether they matter and leaves them.
    if (!state.intent && state.strokeTemporary)
        entries.emplace(kStrokeTemporary);
    if (!state.intent && state.colourTemporary)
        entries.emplace(kColourTemporary);
    return entries;
}

// Tries each state with five ways of reaching the pair. Each block arranges a directory of its
// own, because a keep or a save changes the state that the next block has to start from.
TEST(DrawingPairTest, EveryReaderFindsOneVersionWhateverTheIntentRecordSays) {
    for (const IntentState& state : kIntentStates) {
        SCOPED_TRACE(state.name);
        const PathList paths = DrawingVersions::paths(state.reads);
        const ColorList colors = DrawingVersions::colors(state.reads);
        {
            // A reader finds the drawing the intent record leads to and changes nothing.
            SCOPED_TRACE("load");
            const TestDocuments documents;
            arrange(documents, state);
            // Taken after arranging, so the comparison at the end of the block shows whether the
            // reader renamed or removed anything.
            const std::set<std::string> before = documents.entries();
            StrokeRecord loaded;
            documents.drawingFiles().loadDrawingFromFile(loaded, "drawing0File");
            EXPECT_EQ(loaded.newPathArray, paths);
            EXPECT_EQ(loaded.newPathColorArray, colors);
            EXPECT_EQ(documents.entries(), before);
        }
        {
            // Reading one file alone must follow the record as well. With only the stroke file
            // renamed, the colour file on disk still holds version 3, yet asking for it must give
            // version 4; otherwise two separate calls would mix two drawings.
            SCOPED_TRACE("each file on its own");
            const TestDocuments documents;
            arrange(documents, state);
            const std::set<std::string> before = documents.entries();
            const DrawingFiles files = documents.drawingFiles();
            const std::optional<ApplicationData> strokes =
                files.applicationDataFromFile("drawing0File");
            const std::optional<ApplicationData> pens =
                files.applicationDataFromFile("pathColorFile");
            // Stops here if either file is missing, because both are read through below.
            ASSERT_TRUE(strokes && pens);
            EXPECT_EQ(strokes->toPathList(), paths);
            EXPECT_EQ(pens->toColorList(), colors);
            EXPECT_EQ(documents.entries(), before);
        }
        {
            SCOPED_TRACE("keep");
            const TestDocuments documents;
            arrange(documents, state);
            const KeepResult kept = documents.drawingFiles().keepDrawing("drawing0File");
            ASSERT_TRUE(isKept(kept));
            // Compares bytes, so the copy must be the drawing the record leads to and not simply
            // the files that lay under the final names.
            EXPECT_EQ(documents.read((keptFolder(kept) / "drawing0File").string()),
                      strokeXml(state.reads));
            EXPECT_EQ(documents.read((keptFolder(kept) / "pathColorFile").string()),
                      colourXml(state.reads));
            std::set<std::string> entries = entriesAfterReading(state);
            // The keep adds its folder; the rest must be the plain pair, with the record settled
            // and the lock file gone.
            entries.insert("drawings");
            EXPECT_EQ(documents.entries(), entries);
        }
        {
            SCOPED_TRACE("save");
            const TestDocuments documents;
            arrange(documents, state);
            const DrawingFiles files = documents.drawingFiles();
            // Version 9 is neither the old nor the interrupted drawing, so the load below cannot
            // succeed on leftovers of either.
            ASSERT_TRUE(files.saveDrawingToFile(DrawingVersions::record(9), "drawing0File")
                            .is(Saved::Both));
            StrokeRecord loaded;
            files.loadDrawingFromFile(loaded, "drawing0File");
            EXPECT_EQ(loaded.newPathArray, DrawingVersions::paths(9));
            EXPECT_EQ(loaded.newPathColorArray, DrawingVersions::colors(9));
            // Stricter than after a keep: a save also clears temporaries that no record mentions.
            EXPECT_EQ(documents.entries(),
                      (std::set<std::string>{"drawing0File", "pathColorFile"}));
        }
        {
            // Nobody may write here, so nothing is finished or removed, yet the reader finds the
            // same drawing.
            SCOPED_TRACE("load from a read-only directory");
            const TestDocuments documents;
            arrange(documents, state);
            // The state is arranged and noted before the directory loses its write permission, as
            // arranging needs to write.
            const std::set<std::string> before = documents.entries();
            ::chmod(documents.path().c_str(), 0555);
            StrokeRecord loaded;
            // The load runs with file modes in force, since a privileged user could write in spite
            // of mode 0555 and the case would show nothing.
            EXPECT_TRUE(runWithFileModesEnforced(
                [&] { documents.drawingFiles().loadDrawingFromFile(loaded, "drawing0File"); }));
            ::chmod(documents.path().c_str(), 0700);
            EXPECT_EQ(loaded.newPathArray, paths);
            EXPECT_EQ(loaded.newPathColorArray, colors);
            EXPECT_EQ(documents.entries(), before);
        }
    }
}

// A rename the reader cannot do (a directory took the colour file's place after the stroke file
// was renamed): reads still find the new drawing, from the temporary, and saves and keeps are
// refused rather than build on a half-finished commit; once the place is free, the next writer
// finishes it (readers change nothing).
TEST(DrawingPairTest, ACommitThatCannotBeFinishedReadsAsTheNewDrawingAndRefusesSaves) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    // The commit stopped halfway: the new strokes are in place, the new colours wait under their
    // temporary name, and the record is whole.
    arrange(documents, {"stroke file renamed", false, true, true, false, wholeIntent, kNew});
    // The file has to go first, because a directory cannot be created over it.
    std::filesystem::remove(documents.file("pathColorFile"));
    std::filesystem::create_directory(documents.file("pathColorFile"));

    StrokeRecord loaded;
    files.loadDrawingFromFile(loaded, "drawing0File");
    EXPECT_EQ(loaded.newPathArray, DrawingVersions::paths(kNew));
    EXPECT_EQ(loaded.newPathColorArray, DrawingVersions::colors(kNew));
    // A save has to finish the earlier commit before starting its own. It cannot, so the failure
    // it reports is the one of that unfinished rename.
    const SaveResult saved = files.saveDrawingToFile(DrawingVersions::record(9), "drawing0File");
    ASSERT_TRUE(saved.failed());
    // The error of renaming a file onto a directory.
    EXPECT_EQ(saved.error()->error(), EISDIR);
    EXPECT_TRUE(files.keepDrawing("drawing0File").failed());
    // The refused save neither wrote version 9 nor put the old strokes back; the half-finished
    // commit stays as it was.
    EXPECT_EQ(documents.read("drawing0File"), strokeXml(kNew));

    // Readers change nothing; the next writer finishes the commit.
    std::filesystem::remove(documents.file("pathColorFile"));
    files.loadDrawingFromFile(loaded, "drawing0File");
    EXPECT_EQ(loaded.newPathColorArray, DrawingVersions::colors(kNew));
    // The name is free now and the reader could have finished the rename, but it only looked.
    EXPECT_FALSE(std::filesystem::exists(documents.file("pathColorFile")));
    EXPECT_TRUE(
        files.saveDrawingToFile(DrawingVersions::record(kNew), "drawing0File").is(Saved::Both));
    EXPECT_EQ(documents.read("pathColorFile"), colourXml(kNew));
    // The temporary and the record are gone as well, so the old commit is settled and nothing
    // remains for a later reader to interpret.
    EXPECT_EQ(documents.entries(), (std::set<std::string>{"drawing0File", "pathColorFile"}));
}

// Decoding is all or nothing, because a record that was half believed could lead to renaming the
// wrong files. The test covers a round trip, cuts at each length, an extra byte, and records whose
// layout is right but whose content is not.
TEST(DrawingPairTest, IntentRecordsDecodeOnlyWhenWholeAndValid) {
    const PairIntent whole(
        {{".drawing0File.abc123", "drawing0File"}, {".pathColorFile.def456", "pathColorFile"}});
    const std::optional<PairIntent> decoded = PairIntent::decode(whole.encoded());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->replacements(), whole.replacements());
    // Names with spaces and line breaks are still plain names.
    const PairIntent awkward(
        {{".my drawing\n.abc123", "my drawing\n"}, {".pathColorFile.def456", "pathColorFile"}});
    // Zero bytes end the names inside a record, so a line break within a name does not end it
    // early.
    EXPECT_TRUE(PairIntent::decode(awkward.encoded()));

    const std::string encoded = whole.encoded();
    // Runs from the empty string up to one byte short of the whole, so a record cut at any point
    // is rejected.
    for (std::size_t length = 0; length < encoded.size(); ++length)
        EXPECT_FALSE(PairIntent::decode(encoded.substr(0, length))) << length;
    // A whole record followed by one more byte is no longer valid: the end mark must also be the
    // end.
    EXPECT_FALSE(PairIntent::decode(encoded + "x"));
    // In order: one replacement only, three of them, the same target twice, five characters after
    // the last dot instead of six, a slash among those characters, a target that is the parent
    // directory, and an empty target. The last two would pass a check that merely compared the
    // temporary with its target.
    const std::vector<PairIntent::Replacement> invalid[] = {
        {{".drawing0File.abc123", "drawing0File"}},
        {{".drawing0File.abc123", "drawing0File"},
         {".pathColorFile.def456", "pathColorFile"},
         {".third.ghi789", "third"}},
        {{".drawing0File.abc123", "drawing0File"}, {".drawing0File.def456", "drawing0File"}},
        {{".drawing0File.abc12", "drawing0File"}, {".pathColorFile.def456", "pathColorFile"}},
        {{".drawing0File.ab/123", "drawing0File"}, {".pathColorFile.def456", "pathColorFile"}},
        {{"../x.abc123", ".."}, {".pathColorFile.def456", "pathColorFile"}},
        {{"..abc123", ""}, {".pathColorFile.def456", "pathColorFile"}},
    };
    for (const auto& replacements : invalid)
        EXPECT_FALSE(PairIntent::decode(PairIntent(replacements).encoded()))
            << replacements.front().temporary;
}

// How a save's documents directory is found.
enum class Place { Documents, NoLookup, Missing, AFile };
// What stands in the save's way inside the documents directory.
enum class Obstacle { None, ColourFileIsADirectory, ReadOnly, Unreachable };

// These small functions let a row name its record by pointer, so the record is built when the row
// runs.
StrokeRecord newDrawing() {
    return DrawingVersions::record(kNew);
}

StrokeRecord withoutPaths() {
    StrokeRecord record = DrawingVersions::record(kNew);
    // Removes the list altogether, which is different from a list with no strokes in it. There is
    // then nothing to write, and the save answers NothingToSave.
    record.newPathArray.reset();
    return record;
}

StrokeRecord withoutColours() {
    StrokeRecord record = DrawingVersions::record(kNew);
    // The strokes are still saved; the colour file of the earlier save has to stay as it is.
    record.newPathColorArray.reset();
    return record;
}

// Larger stroke file than the limit below allows, small colour file.
StrokeRecord manyStrokes() {
    // The single colour keeps the colour file small, so the limit can only be met while the
    // strokes are written.
    StrokeRecord record = DrawingVersions::record(300);
    record.newPathColorArray = ColorList{1};
    return record;
}

// A stroke file that fits the limit below, and a colour file (left-over entries) that does not:
// the disk fills up between the two files.
StrokeRecord manyColours() {
    StrokeRecord record = DrawingVersions::record(kNew);
    // resize keeps the colours already there and fills the rest with 6. Four strokes stay far
    // smaller than two thousand colour entries, which moves the failure to the second file.
    record.newPathColorArray->resize(2000, 6);
    return record;
}

// In bytes. A write past the limit fails with EFBIG, which the save reports as a full disk; this
// tests the case without filling one.
constexpr rlim_t kLimit = 4096;

// What a save did, as the table names it.
enum class Status { Saved, NothingToSave, Failed };

// Failure comes first, then the full save; whatever else a result says reads as NothingToSave.
Status statusOf(const SaveResult& result) {
    if (result.failed())
        return Status::Failed;
    return result.is(Saved::Both) ? Status::Saved : Status::NothingToSave;
}

// The defaults describe an ordinary save into a good directory, so a row gives only what is
// unusual about it. Initialisers go by position, so a row that sets a limit must also write out
// the place and obstacle before it.
struct SaveCase {
    const char* name;
    // A function and not a record, so that saveIn and the comparison after it can each build an
    // equal one.
    StrokeRecord (*record)();
    Status status;
    std::optional<Failure::Reason> reason = std::nullopt;
    int error = 0;
    Place place = Place::Documents;
    Obstacle obstacle = Obstacle::None;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    std::string_view fileName = "drawing0File";
};

using Reason = Failure::Reason;

// In the row between the two files the strokes fit and the colours do not, so the new strokes must
// not appear without their colours. The missing directory shows that the reason depends on where
// an error arose: ENOENT there means NoDocumentsDirectory, though the number by itself sorts under
// Other.
const SaveCase kSaveCases[] = {
    {"a drawing", newDrawing, Status::Saved},
    {"a drawing without colours", withoutColours, Status::Saved},
    {"no path list", withoutPaths, Status::NothingToSave},
    {"no documents directory", newDrawing, Status::Failed, Reason::NoDocumentsDirectory, 0,
     Place::NoLookup},
    {"a documents directory that is gone", newDrawing, Status::Failed, Reason::NoDocumentsDirectory,
     ENOENT, Place::Missing},
    {"a file in the documents directory's place", newDrawing, Status::Failed,
     Reason::NoDocumentsDirectory, ENOTDIR, Place::AFile},
    {"a name with a slash", newDrawing, Status::Failed, Reason::Other, EINVAL, Place::Documents,
     Obstacle::None, RLIM_INFINITY, "a/b"},
    {"a directory in the colour file's place", newDrawing, Status::Failed, Reason::Other, EISDIR,
     Place::Documents, Obstacle::ColourFileIsADirectory},
    {"a full disk at the stroke file", manyStrokes, Status::Failed, Reason::DiskFull, EFBIG,
     Place::Documents, Obstacle::None, kLimit},
    {"a full disk between the two files", manyColours, Status::Failed, Reason::DiskFull, EFBIG,
     Place::Documents, Obstacle::None, kLimit},
    {"a read-only documents directory", newDrawing, Status::Failed, Reason::NotPermitted, EACCES,
     Place::Documents, Obstacle::ReadOnly},
    {"an unreachable documents directory", newDrawing, Status::Failed, Reason::NotPermitted, EACCES,
     Place::Documents, Obstacle::Unreachable},
};

DrawingFiles filesAt(const TestDocuments& documents, Place place) {
    switch (place) {
    case Place::Documents:
        return documents.drawingFiles();
    case Place::NoLookup:
        return DrawingFiles([] { return std::optional<std::filesystem::path>(); });
    case Place::Missing:
        // Nothing creates this path, so the lookup succeeds and the directory turns out to be
        // missing only when it is used.
        return DrawingFiles([path = documents.file("gone")] { return std::optional(path); });
    case Place::AFile:
        // Points at the stroke file of the earlier save. It exists but is not a directory, which
        // gives ENOTDIR.
        return DrawingFiles(
            [path = documents.file("drawing0File")] { return std::optional(path); });
    }
    // Reached only by a value outside the enumerators; it gives the function a result on that path
    // too.
    return documents.drawingFiles();
}

// Every entry of the documents directory with its bytes; a directory as "<directory>".
std::map<std::string, std::string> contents(const TestDocuments& documents) {
    // Bytes are compared as well as names, so a file that was rewritten in place would be noticed.
    std::map<std::string, std::string> found;
    for (const std::string& name : documents.entries())
        found[name] = std::filesystem::is_directory(documents.file(name)) ? "<directory>"
                                                                          : documents.read(name);
    return found;
}

SaveResult saveIn(const TestDocuments& documents, const SaveCase& row) {
    const DrawingFiles files = filesAt(documents, row.place);
    // Built before the limit and the modes take effect, so that those can only touch the save.
    const StrokeRecord record = row.record();
    std::optional<SaveResult> result;
    // In scope until the function returns, so the limit is in force for the save and not for the
    // checks that follow.
    const FileSizeLimit limit(row.fileSizeLimit);
    // Mode 0555 still lets the save look into the directory but not write there; mode 0 denies
    // even looking. The access is given back before the caller reads the contents.
    if (row.obstacle == Obstacle::ReadOnly || row.obstacle == Obstacle::Unreachable) {
        ::chmod(documents.path().c_str(), row.obstacle == Obstacle::ReadOnly ? 0555 : 0);
        runWithFileModesEnforced([&] { result = files.saveDrawingToFile(record, row.fileName); });
        ::chmod(documents.path().c_str(), 0700);
    } else {
        result = files.saveDrawingToFile(record, row.fileName);
    }
    // If the lambda did not run, the result is NothingToSave. The rows that come this way expect
    // Failed, so they cannot pass on it.
    return result.value_or(SaveResult(Saved::NothingToSave));
}

// Saves an old drawing, puts the row's obstacle in place, notes the bytes, and tries the new save.
// Unless the row expects a save, the bytes must be the same afterwards, whether the save failed or
// had nothing to do.
TEST(DrawingPairTest, ASaveSaysWhyItFailedAndLeavesTheFilesAsTheyWere) {
    for (const SaveCase& row : kSaveCases) {
        SCOPED_TRACE(row.name);
        const TestDocuments documents;
        // Uses the good directory whatever the row's place is, to write the starting pair and to
        // load the outcome.
        const DrawingFiles files = documents.drawingFiles();
        ASSERT_TRUE(
            files.saveDrawingToFile(DrawingVersions::record(kOld), "drawing0File").is(Saved::Both));
        if (row.obstacle == Obstacle::ColourFileIsADirectory) {
            // The file makes way for the directory; with both names taken by files the save would
            // succeed.
            std::filesystem::remove(documents.file("pathColorFile"));
            std::filesystem::create_directory(documents.file("pathColorFile"));
        }
        const std::map<std::string, std::string> before = contents(documents);

        // Starts after the first save, so the text it collects belongs to the save under test.
        const LogCapture log;
        const SaveResult result = saveIn(documents, row);
        EXPECT_EQ(log.text(),
                  row.place == Place::NoLookup ? "Documents directory not found!\n" : "");

        EXPECT_EQ(statusOf(result), row.status);
        EXPECT_EQ(result.is(Saved::Both), row.status == Status::Saved);
        // Ends the test on a mismatch, because the reason and the number are read through the
        // optional next.
        ASSERT_EQ(result.error().has_value(), row.reason.has_value());
        if (row.reason) {
            EXPECT_EQ(result.error()->reason(), *row.reason);
            EXPECT_EQ(result.error()->error(), row.error);
        }
        if (row.status != Status::Saved) {
            EXPECT_EQ(contents(documents), before);
            continue;
        }
        // Built again from the row; it equals the record that saveIn used and has already let go.
        const StrokeRecord saved = row.record();
        StrokeRecord loaded;
        files.loadDrawingFromFile(loaded, "drawing0File");
        EXPECT_EQ(loaded.newPathArray, saved.newPathArray);
        // A save without colours leaves the colour file alone, so the strokes of version 4 come
        // back with the colours of version 3.
        EXPECT_EQ(loaded.newPathColorArray, saved.newPathColorArray
                                                ? saved.newPathColorArray
                                                : DrawingVersions::colors(kOld));
        // Neither temporaries nor the record and lock file may remain beside the pair.
        EXPECT_EQ(documents.entries(), (std::set<std::string>{"drawing0File", "pathColorFile"}));
    }
}

// Limits and quotas count as a full disk, a read-only file system as a missing permission, and
// anything unlisted as Other. The number itself must survive the sorting, zero included.
TEST(DrawingPairTest, ErrorNumbersSortIntoTheReasonsTheApplicationWords) {
    const std::pair<int, Reason> cases[] = {
        {ENOSPC, Reason::DiskFull},    {EDQUOT, Reason::DiskFull},
        {EFBIG, Reason::DiskFull},     {EACCES, Reason::NotPermitted},
        {EPERM, Reason::NotPermitted}, {EROFS, Reason::NotPermitted},
        {EIO, Reason::Other},          {EISDIR, Reason::Other},
        {ENOENT, Reason::Other},       {0, Reason::Other},
    };
    for (const auto& [error, reason] : cases) {
        SCOPED_TRACE(error);
        EXPECT_EQ(Failure::fromErrno(error).reason(), reason);
        EXPECT_EQ(Failure::fromErrno(error).error(), error);
    }
}

// Two threads saving different drawings into the same files and a third reading them: each
// commit holds the lock, so every read finds one drawing in both files.
TEST(DrawingPairTest, ThreadsSavingAndReadingTheSameFilesNeverInterleave) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    // Atomic because both saving threads add to it; a failed save adds one.
    std::atomic<int> failedSaves = 0;
    std::atomic<bool> saving = true;
    // One thread saves versions 1 to 60 and the other 301 to 360. The ranges do not meet, so a
    // pair mixed from both threads cannot look like one drawing.
    const auto saveFrom = [&](int first) {
        for (int version = first; version < first + 60; ++version)
            failedSaves += !files
                                .saveDrawingToFile(DrawingVersions::record(version),
                                                   DrawingFiles::kDrawingFileName)
                                .is(Saved::Both);
    };
    // Plain integers are enough for both counters: only the reader thread touches them until it is
    // joined, and the main thread reads them after that.
    int reads = 0;
    int mixed = 0;
    std::thread one(saveFrom, 1);
    std::thread other(saveFrom, 301);
    std::thread reader([&] {
        // The second condition makes sure of at least one read, even if both saving threads are
        // done before the reader starts.
        while (saving || reads == 0) {
            StrokeRecord loaded;
            files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);
            ++reads;
            // Before the first commit there is no drawing to load, which is not a mixture.
            if (!loaded.newPathArray)
                continue;
            // The stroke count gives the version away: 305 strokes must be version 305, and then
            // both lists have to equal that version exactly.
            const int version = static_cast<int>(loaded.newPathArray->size());
            mixed += loaded.newPathArray != DrawingVersions::paths(version) ||
                     loaded.newPathColorArray != DrawingVersions::colors(version);
        }
    });
    one.join();
    other.join();
    // Cleared only after both saving threads have ended, so reads go on throughout the saves, and
    // before the reader is joined, which would otherwise never finish.
    saving = false;
    reader.join();

    EXPECT_EQ(failedSaves, 0);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    EXPECT_EQ(documents.entries(), (std::set<std::string>{"drawing0File", "pathColorFile"}));
}

// The board goes on drawing, undoing and clearing while a worker saves what it held at the
// snapshot; the files then hold exactly that.
TEST(DrawingPairTest, ASnapshotSavedOnAWorkerIsTheRecordAsItWasTaken) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    StrokeRecord record = DrawingVersions::record(50);
    // Taken before the worker starts and before the record changes, so the fifty strokes are what
    // each save must write.
    const DrawingSnapshot snapshot(record);

    // Filled by the worker alone and looked at only after the join, so it needs no lock.
    std::vector<SaveResult> results;
    std::thread worker([&] {
        for (int save = 0; save < 20; ++save)
            results.push_back(files.saveDrawing(snapshot, DrawingFiles::kDrawingFileName));
    });
    // Changes the live record in the ways the board does while the worker saves. If the snapshot
    // shared its strokes with the record without protection, some save would write a different
    // drawing.
    for (int change = 0; change < 2000; ++change) {
        // Runs through the colours 1 to 8.
        record.beginStroke(change % 8 + 1);
        record.addPoint({static_cast<float>(change % 320), 1.0f});
        record.addPoint({2.0f, static_cast<float>(change % 480)});
        record.finishStroke();
        if (change % 3 == 0)
            record.removeNewest();
        // True at 499, 999, 1499 and 1999. The last change of the loop is therefore a reset, and
        // the live record ends up with nothing like the fifty strokes expected in the files.
        if (change % 500 == 499)
            record.resetnewPathArray();
    }
    worker.join();

    // Checked first, because the loop below would also pass over an empty list.
    ASSERT_EQ(results.size(), 20u);
    for (const SaveResult& result : results)
        EXPECT_TRUE(result.is(Saved::Both));
    StrokeRecord loaded;
    files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);
    EXPECT_EQ(loaded.newPathArray, DrawingVersions::paths(50));
    EXPECT_EQ(loaded.newPathColorArray, DrawingVersions::colors(50));
    // The snapshot must be intact in memory too, not only in what was written from it.
    EXPECT_EQ(snapshot.newPathArray(), DrawingVersions::paths(50));

    // A snapshot taken of no record has no path list, so there is nothing to save, and that is not
    // a failure.
    EXPECT_TRUE(files.saveDrawing(DrawingSnapshot(), DrawingFiles::kDrawingFileName)
                    .is(Saved::NothingToSave));
}

} // namespace
