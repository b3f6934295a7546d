// Keeping a drawing: a whole copy of the pair in a folder of its own under drawings/, named after
// the stroke file's last change and never over anything already there; nothing is kept without
// strokes, and nothing in drawings/ is removed but the folders of keepers that died.

#include "DrawingKeeper.h"

#include "DrawingFiles.h"
#include "DrawingVersions.h"
#include "FileModes.h"
#include "LogCapture.h"
#include "PlistCodec.h"
#include "TestDocuments.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

// What a keep did, as the table names it.
enum class Status { Kept, NothingToKeep, Failed };

// Failure is asked about first, so a result that neither failed nor kept anything is the only one
// that reads as NothingToKeep.
Status statusOf(const KeepResult& result) {
    if (result.failed())
        return Status::Failed;
    return isKept(result) ? Status::Kept : Status::NothingToKeep;
}
using Reason = Failure::Reason;

// Gives the exact bytes expected on disk for a version, so the tests can compare files without
// decoding them. Version 0 serves the table as the drawing without strokes.
std::string strokeXml(int version) {
    return std::string(PlistCodec::toXml(DrawingVersions::paths(version))->text());
}

std::string colourXml(int version) {
    return std::string(PlistCodec::toXml(DrawingVersions::colors(version))->text());
}

// What stands in a keep's way.
enum class Obstacle { None, DrawingsIsAFile, DrawingsIsReadOnly, DocumentsAreReadOnly };

// The members from kept onwards have defaults, so a row names them only as far as it needs. The
// initialisers go by position, which is why a failing row writes {} for kept before it can give
// its reason.
struct KeepCase {
    const char* name;
    std::optional<std::string> strokeFile; // none: no stroke file
    bool colourFile;
    Status status;
    // Names of the files the copy must hold; their bytes are taken from the originals, not from
    // the table.
    std::set<std::string> kept = {};
    std::optional<Reason> reason = std::nullopt;
    // Compared only when the row has a reason; the zero in the other rows is not looked at.
    int error = 0;
    Obstacle obstacle = Obstacle::None;
};

// A colour file, where a row has one, holds version 7 whatever the stroke file is. The damaged row
// therefore shows that the colours are copied too, although the strokes beside them cannot be
// read.
const KeepCase kKeepCases[] = {
    {"no stroke file", std::nullopt, true, Status::NothingToKeep},
    {"a stroke file without strokes", strokeXml(0), true, Status::NothingToKeep},
    // Still the user's drawing, though the board cannot show it: kept, never lost to a save.
    {"a damaged stroke file",
     "<plist><array><data>",
     true,
     Status::Kept,
     {"drawing0File", "pathColorFile"}},
    {"an empty stroke file", "", true, Status::NothingToKeep},
    {"strokes and colours", strokeXml(7), true, Status::Kept, {"drawing0File", "pathColorFile"}},
    {"strokes without a colour file", strokeXml(7), false, Status::Kept, {"drawing0File"}},
    {"a binary stroke file",
     fixture("binary-drawing.bplist"),
     true,
     Status::Kept,
     {"drawing0File", "pathColorFile"}},
    {"drawings/ is a file",
     strokeXml(7),
     true,
     Status::Failed,
     {},
     Reason::Other,
     ENOTDIR,
     Obstacle::DrawingsIsAFile},
    {"drawings/ is read-only",
     strokeXml(7),
     true,
     Status::Failed,
     {},
     Reason::NotPermitted,
     EACCES,
     Obstacle::DrawingsIsReadOnly},
    {"the documents directory is read-only",
     strokeXml(7),
     true,
     Status::Failed,
     {},
     Reason::NotPermitted,
     EACCES,
     Obstacle::DocumentsAreReadOnly},
};

// Every file under a folder, by its path inside it, with its bytes.
std::map<std::string, std::string> treeOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> tree;
    // A folder that does not exist gives an empty tree, where the directory iterator would throw.
    if (!std::filesystem::exists(folder))
        return tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Names are relative to the folder asked about, so the tree of a kept folder compares
        // directly with names such as drawing0File.
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        // Directories get an entry too, so a folder left behind empty still makes two trees
        // differ.
        tree[name] = entry.is_directory() ? "<directory>" : TestDocuments::readPath(entry.path());
    }
    return tree;
}

// Runs the keep with the row's obstacle in force. Only the two read-only obstacles need work here,
// because the test has already written the file that takes the place of drawings/.
KeepResult keepIn(const TestDocuments& documents, Obstacle obstacle) {
    const DrawingFiles files = documents.drawingFiles();
    if (obstacle == Obstacle::None || obstacle == Obstacle::DrawingsIsAFile)
        return files.keepDrawing("drawing0File");
    // Mode 0555 on drawings/ stops a new folder inside it, while on the documents directory it
    // stops drawings/ itself from being created. The two rows thus fail at different steps with
    // the same EACCES.
    const std::filesystem::path readOnly =
        obstacle == Obstacle::DrawingsIsReadOnly ? documents.file("drawings") : documents.path();
    std::optional<KeepResult> result;
    ::chmod(readOnly.c_str(), 0555);
    // The keep runs inside the helper because a privileged user would otherwise write in spite of
    // mode 0555. The mode is put back straight afterwards, before the test examines the tree.
    runWithFileModesEnforced([&] { result = files.keepDrawing("drawing0File"); });
    ::chmod(readOnly.c_str(), 0700);
    // If the lambda did not run, the result is a success value, so a row that expects Failed
    // cannot pass by accident.
    return result.value_or(KeepResult(Kept{}));
}

// Each row builds its files and obstacle, notes the whole tree, keeps, and compares the tree
// again. A keep that did nothing or failed must leave the tree as it was; one that succeeded may
// add only its own folder.
TEST(DrawingKeeperTest, KeepsAWholeCopyOfADrawingWithStrokesOrSaysWhyNot) {
    for (const KeepCase& row : kKeepCases) {
        SCOPED_TRACE(row.name);
        const TestDocuments documents;
        // An empty string still creates a file, of zero bytes, so "an empty stroke file" is a
        // different case from "no stroke file".
        if (row.strokeFile)
            documents.write("drawing0File", *row.strokeFile);
        if (row.colourFile)
            documents.write("pathColorFile", colourXml(7));
        if (row.obstacle == Obstacle::DrawingsIsAFile)
            documents.write("drawings", "a file");
        // The folder has to exist before keepIn can take its write permission away.
        if (row.obstacle == Obstacle::DrawingsIsReadOnly)
            std::filesystem::create_directory(documents.file("drawings"));
        // Taken after the obstacle is in place, so that the obstacle itself does not count as a
        // change made by the keep.
        const std::map<std::string, std::string> before = treeOf(documents.path());

        const KeepResult result = keepIn(documents, row.obstacle);

        EXPECT_EQ(statusOf(result), row.status);
        // statusOf stops at a failure before it asks isKept, so this also catches a result that
        // claims both.
        EXPECT_EQ(isKept(result), row.status == Status::Kept);
        // An assertion that ends the test, because the checks below read through the optional
        // error.
        ASSERT_EQ(result.error().has_value(), row.reason.has_value());
        if (row.reason) {
            EXPECT_EQ(result.error()->reason(), *row.reason);
            EXPECT_EQ(result.error()->error(), row.error);
        }
        if (!isKept(result)) {
            EXPECT_TRUE(keptFolder(result).empty());
            // This covers half-done work as well: an empty drawings/ folder or a partly filled
            // copy would be an extra entry.
            EXPECT_EQ(treeOf(documents.path()), before);
            continue;
        }
        // The originals stay; the copy holds their exact bytes, in a folder named after the
        // stroke file's last change.
        struct stat stroke {};
        // Read after the keep, when the original is still in place. The folder name uses whole
        // seconds, so the nanoseconds of the time are not needed.
        ASSERT_EQ(::stat(documents.file("drawing0File").c_str(), &stroke), 0);
        EXPECT_EQ(keptFolder(result),
                  documents.file("drawings") / DrawingKeeper::folderName(stroke.st_mtim.tv_sec));
        std::map<std::string, std::string> expected;
        for (const std::string& name : row.kept)
            expected[name] = documents.read(name);
        EXPECT_EQ(treeOf(keptFolder(result)), expected);
        // Starts from the tree before the keep, so a changed or missing original fails here too.
        // With strokes and colours, two entries become six: the two originals, drawings/, the new
        // folder and the two copies.
        std::map<std::string, std::string> after = before;
        after["drawings"] = "<directory>";
        const std::string folder = "drawings/" + keptFolder(result).filename().string();
        after[folder] = "<directory>";
        for (const auto& [name, bytes] : expected)
            after[folder + "/" + name] = bytes;
        EXPECT_EQ(treeOf(documents.path()), after);
    }
}

// 2026-12-18 17:52:33 in local time.
std::time_t localMoment() {
    // The tm fields count years from 1900 and months from 0, so 11 is December.
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 18;
    moment.tm_hour = 17;
    moment.tm_min = 52;
    moment.tm_sec = 33;
    // Minus one lets mktime work out whether daylight saving applies. The moment is built from
    // local time, so the folder name expected below does not depend on the time zone of the
    // machine.
    moment.tm_isdst = -1;
    return std::mktime(&moment);
}

void setLastChange(const std::filesystem::path& file, std::time_t time) {
    // The first time is the last access, the second the last change, which names the folder. Both
    // have zero nanoseconds.
    const timespec times[2] = {{time, 0}, {time, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// Two names are taken beforehand, the plain one and the one ending in 2, so the two keeps must
// arrive at 3 and 4.
TEST(DrawingKeeperTest, TheFolderIsNamedAfterTheLastChangeAndNeverTakesATakenName) {
    EXPECT_EQ(DrawingKeeper::folderName(localMoment()), "2026-12-18 17.52.33");
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    ASSERT_TRUE(
        files.saveDrawingToFile(DrawingVersions::record(5), "drawing0File").is(Saved::Both));
    // Must come after the save, which gives the stroke file the present time.
    setLastChange(documents.file("drawing0File"), localMoment());
    const std::filesystem::path drawings = documents.file("drawings");
    std::filesystem::create_directories(drawings / "2026-12-18 17.52.33");
    documents.write("drawings/2026-12-18 17.52.33/drawing0File", "kept before");
    // An empty folder under the name is taken too, though a plain rename would replace it.
    std::filesystem::create_directory(drawings / "2026-12-18 17.52.33 2");

    // The stroke file does not change between the two keeps, so both start from the same name and
    // the second must also step past the folder the first has just made.
    const KeepResult third = files.keepDrawing("drawing0File");
    const KeepResult fourth = files.keepDrawing("drawing0File");

    ASSERT_TRUE(isKept(third) && isKept(fourth));
    EXPECT_EQ(keptFolder(third), drawings / "2026-12-18 17.52.33 3");
    EXPECT_EQ(keptFolder(fourth), drawings / "2026-12-18 17.52.33 4");
    EXPECT_EQ(documents.read("drawings/2026-12-18 17.52.33/drawing0File"), "kept before");
    EXPECT_TRUE(std::filesystem::is_empty(drawings / "2026-12-18 17.52.33 2"));
    EXPECT_EQ(documents.read("drawings/2026-12-18 17.52.33 4/pathColorFile"), colourXml(5));
}

// The copies are hard links where the file system allows; a save replaces the files by rename,
// so the kept drawing is never changed by the saves that follow.
TEST(DrawingKeeperTest, AKeptDrawingStaysWhenTheNextSaveReplacesTheFiles) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    ASSERT_TRUE(
        files.saveDrawingToFile(DrawingVersions::record(5), "drawing0File").is(Saved::Both));
    const KeepResult kept = files.keepDrawing("drawing0File");
    ASSERT_TRUE(isKept(kept));

    // Saves a different version under the same names, so a kept file that shared its bytes with
    // the new one would show six strokes below instead of five.
    ASSERT_TRUE(
        files.saveDrawingToFile(DrawingVersions::record(6), "drawing0File").is(Saved::Both));

    EXPECT_EQ(TestDocuments::readPath(keptFolder(kept) / "drawing0File"), strokeXml(5));
    EXPECT_EQ(TestDocuments::readPath(keptFolder(kept) / "pathColorFile"), colourXml(5));
    EXPECT_EQ(documents.read("drawing0File"), strokeXml(6));
    EXPECT_EQ(documents.read("pathColorFile"), colourXml(6));
}

// Sets one folder that should go beside three entries that resemble it or stand near it, then lets
// an ordinary keep do the clearing.
TEST(DrawingKeeperTest, OnlyFoldersOfKeepersThatDiedAreRemoved) {
    const TestDocuments documents;
    const DrawingFiles files = documents.drawingFiles();
    ASSERT_TRUE(
        files.saveDrawingToFile(DrawingVersions::record(5), "drawing0File").is(Saved::Both));
    const std::filesystem::path drawings = documents.file("drawings");
    // The one entry to be removed: a folder with the .keeping- prefix and six characters after it.
    // That it has a file inside must not save it.
    std::filesystem::create_directories(drawings / ".keeping-abc123");
    documents.write("drawings/.keeping-abc123/drawing0File", "half a keep");
    // Seven characters after the prefix instead of six, so this is not taken for a keeper's
    // folder.
    std::filesystem::create_directories(drawings / ".keeping-abcdefg");
    std::filesystem::create_directories(drawings / "2020-01-01 00.00.00");
    // The name fits the pattern but belongs to a file, and only folders are removed.
    documents.write("drawings/.keeping-xyz789", "a file, not a folder");

    const KeepResult kept = files.keepDrawing("drawing0File");

    ASSERT_TRUE(isKept(kept));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drawings))
        names.insert(entry.path().filename().string());
    // The successful keep adds just its dated folder; a working folder of its own left under
    // .keeping- would show up here as an extra name.
    EXPECT_EQ(names, (std::set<std::string>{".keeping-abcdefg", "2020-01-01 00.00.00",
                                            ".keeping-xyz789", keptFolder(kept).filename()}));
}

TEST(DrawingKeeperTest, WithoutDocumentsDirectoryAKeepSaysSo) {
    // The lookup itself finds no path, which is a different failure from a path that cannot be
    // written.
    const DrawingFiles files([] { return std::optional<std::filesystem::path>(); });
    // Created before the keep, so that the message is caught.
    const LogCapture log;
    const KeepResult result = files.keepDrawing("drawing0File");
    EXPECT_EQ(log.text(), "Documents directory not found!\n");
    ASSERT_EQ(statusOf(result), Status::Failed);
    EXPECT_EQ(result.error()->reason(), Reason::NoDocumentsDirectory);
}

} // namespace
