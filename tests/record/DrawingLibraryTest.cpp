// The user's drawings as files: which pair is current, which folders drawings/ holds and what the
// trash holds, before and after each open, new drawing and removal; and the list of kept
// drawings read from names and times alone.

#include "DrawingLibrary.h"

#include "DrawingVersions.h"
#include "PlistCodec.h"
#include "TestDocuments.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Each version gives different text, which lets pairIn recognise a drawing by comparing whole
// files.
std::string strokeXml(int version) {
    return std::string(PlistCodec::toXml(DrawingVersions::paths(version))->text());
}

std::string colourXml(int version) {
    return std::string(PlistCodec::toXml(DrawingVersions::colors(version))->text());
}

// Cut off inside the first data element: not empty, so there is something to lose, but not
// readable as a drawing.
constexpr const char* kDamaged = "<plist><array><data>";

// The drawings of the table by letter: A to E hold 1 to 5 strokes, Z none, X is damaged.
std::string strokesOf(char drawing) {
    if (drawing == 'X')
        return kDamaged;
    // For C this is 'C' - 'A' + 1, so three strokes.
    return strokeXml(drawing == 'Z' ? 0 : drawing - 'A' + 1);
}

// The damaged drawing gets the colour list of version 0, since it has no stroke count to match.
std::string coloursOf(char drawing) {
    return colourXml(drawing == 'Z' || drawing == 'X' ? 0 : drawing - 'A' + 1);
}

// The letter of a pair in a folder: "-" without a stroke file, "?" for strokes no row wrote, and a
// trailing "!" when the colour file belongs to another drawing.
std::string pairIn(const fs::path& folder) {
    // Also the answer for a folder that holds something else, such as "not a drawing" in the table
    // test.
    if (!fs::exists(folder / "drawing0File"))
        return "-";
    const std::string strokes = TestDocuments::readPath(folder / "drawing0File");
    for (const char drawing : std::string("ABCDEZX")) {
        if (strokes != strokesOf(drawing))
            continue;
        // For X the colours are not compared, so a damaged pair never carries the "!" mark.
        const bool coloursFit =
            drawing == 'X' ||
            TestDocuments::readPath(folder / "pathColorFile") == coloursOf(drawing);
        return std::string(1, drawing) + (coloursFit ? "" : "!");
    }
    return "?";
}

// What is where: the current pair, the pairs in drawings/, and the pairs in the trash.
struct Places {
    std::string current;
    // A multiset, because two folders with the same drawing must count as two, and because
    // directory order is not fixed.
    std::multiset<std::string> kept;
    std::multiset<std::string> trash;
    friend bool operator==(const Places&, const Places&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the letters in failure messages
// instead of raw bytes.
void PrintTo(const Places& places, std::ostream* out) {
    *out << "current " << places.current << ", kept {";
    for (const std::string& pair : places.kept)
        *out << pair << ' ';
    *out << "}, trash {";
    for (const std::string& pair : places.trash)
        *out << pair << ' ';
    *out << '}';
}

enum class Action { OpenKept, OpenNotADrawing, OpenOutside, StartNew, TrashKept, TrashCurrent };

struct LibraryCase {
    const char* name;
    char current;     // ' ' for no current pair
    std::string kept; // one letter per kept folder, the first the newest
    Action action;
    // A space where the action needs no kept drawing.
    char chosen; // the kept drawing acted on
    bool trashRefuses;
    bool succeeds;
    // Leaves out the folder "not a drawing", which the test adds to the expectation itself.
    Places after;
};

// In the first row A is current and B and C are kept; opening B makes it current and puts A among
// the kept, which gives {"B", {"A", "C"}, {}}. Over Z nothing is kept, because it has no strokes,
// while the damaged X is kept like a real drawing. Rows that fail expect the places they started
// with.
const LibraryCase kCases[] = {
    {"open a kept drawing", 'A', "BC", Action::OpenKept, 'B', false, true, {"B", {"A", "C"}, {}}},
    {"open with no current drawing",
     ' ',
     "BC",
     Action::OpenKept,
     'C',
     false,
     true,
     {"C", {"B"}, {}}},
    {"open over an empty drawing", 'Z', "B", Action::OpenKept, 'B', false, true, {"B", {}, {}}},
    {"open over a damaged drawing", 'X', "B", Action::OpenKept, 'B', false, true, {"B", {"X"}, {}}},
    {"open a damaged kept drawing",
     'A',
     "XB",
     Action::OpenKept,
     'X',
     false,
     false,
     {"A", {"X", "B"}, {}}},
    {"open a folder without a stroke file",
     'A',
     "B",
     Action::OpenNotADrawing,
     ' ',
     false,
     false,
     {"A", {"B"}, {}}},
    {"open a folder outside drawings/",
     'A',
     "B",
     Action::OpenOutside,
     ' ',
     false,
     false,
     {"A", {"B"}, {}}},
    {"new drawing keeps the current one",
     'A',
     "B",
     Action::StartNew,
     ' ',
     false,
     true,
     {"-", {"A", "B"}, {}}},
    {"new drawing with none current",
     ' ',
     "B",
     Action::StartNew,
     ' ',
     false,
     true,
     {"-", {"B"}, {}}},
    {"new drawing drops an empty drawing",
     'Z',
     "",
     Action::StartNew,
     ' ',
     false,
     true,
     {"-", {}, {}}},
    {"new drawing keeps a damaged drawing",
     'X',
     "",
     Action::StartNew,
     ' ',
     false,
     true,
     {"-", {"X"}, {}}},
    {"trash a kept drawing", 'A', "BC", Action::TrashKept, 'C', false, true, {"A", {"B"}, {"C"}}},
    {"trash a kept drawing, refused",
     'A',
     "BC",
     Action::TrashKept,
     'C',
     true,
     false,
     {"A", {"B", "C"}, {}}},
    {"trash the current drawing",
     'A',
     "B",
     Action::TrashCurrent,
     ' ',
     false,
     true,
     {"-", {"B"}, {"A"}}},
    {"trash the current drawing, refused",
     'A',
     "B",
     Action::TrashCurrent,
     ' ',
     true,
     false,
     {"A", {"B"}, {}}},
    {"trash when there is no current drawing",
     ' ',
     "B",
     Action::TrashCurrent,
     ' ',
     false,
     true,
     {"-", {"B"}, {}}},
};

class DrawingLibraryTest : public testing::TestWithParam<LibraryCase> {
protected:
    fs::path drawings() const { return documents.path() / "drawings"; }
    fs::path trash() const { return documents.path() / "Trash"; }

    // Builds the library under test from two callbacks, one that finds the documents directory and
    // one that moves a folder to the trash. Here the trash is a plain folder beside the drawings,
    // so places() can read it back.
    DrawingLibrary library(bool trashRefuses) const {
        return DrawingLibrary([path = documents.path()] { return std::optional(path); },
                              [trashRefuses, into = trash()](const fs::path& item) {
                                  std::optional<Failure> refused;
                                  // Refuses before anything is touched, so whatever has moved
                                  // afterwards was moved by the library and not by this callback.
                                  if (trashRefuses)
                                      return std::optional(Failure::fromErrno(EACCES));
                                  std::error_code error;
                                  fs::create_directories(into, error);
                                  // The rename sets or clears error anew, so the result speaks for
                                  // the move itself. If the trash folder could not be created, the
                                  // rename fails as well.
                                  fs::rename(item, into / item.filename(), error);
                                  if (error)
                                      refused = Failure::fromErrorCode(error);
                                  return refused;
                              });
    }

    // Serves kept folders, the current pair and the folder outside drawings/ alike; an existing
    // folder is simply reused.
    static void writePair(const fs::path& folder, char drawing) {
        fs::create_directories(folder);
        TestDocuments::writePath(folder / "drawing0File", strokesOf(drawing));
        TestDocuments::writePath(folder / "pathColorFile", coloursOf(drawing));
    }

    // Kept folders named by letter, the first written last.
    void keep(const std::string& letters) const {
        // Read once, so the ages of the folders differ by exact hours.
        const auto now = fs::file_time_type::clock::now();
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const fs::path folder = drawings() / ("kept " + std::string(1, letters[i]));
            writePair(folder, letters[i]);
            // Has to follow writePair, since writing sets the time to the present. For "BC", B
            // becomes one hour old and C two hours.
            fs::last_write_time(folder / "drawing0File",
                                now - std::chrono::hours(static_cast<int>(i) + 1));
        }
    }

    // Reads the disk afresh and turns each entry of drawings/ and the trash into one mark.
    // Leftovers count too: a working folder forgotten in drawings/ would add a mark and break the
    // comparison.
    Places places() const {
        Places result{pairIn(documents.path()), {}, {}};
        for (const fs::path& folder : {drawings(), trash()}) {
            // The trash folder exists only once something has been moved there; until then its set
            // stays empty.
            if (!fs::exists(folder))
                continue;
            for (const auto& entry : fs::directory_iterator(folder))
                (folder == trash() ? result.trash : result.kept).insert(pairIn(entry.path()));
        }
        return result;
    }

    TestDocuments documents;
};

// Sets up the row's places, carries out one action, and compares the places afterwards. Each row
// gets a fixture, and so a documents directory, of its own.
TEST_P(DrawingLibraryTest, MovesEachDrawingToExactlyOnePlace) {
    const LibraryCase& row = GetParam();
    if (row.current != ' ')
        writePair(documents.path(), row.current);
    keep(row.kept);
    // Present in every row, so each action also has to leave a folder without a stroke file alone.
    fs::create_directories(drawings() / "not a drawing");
    const DrawingLibrary drawingLibrary = library(row.trashRefuses);
    // With a space as the letter this names a folder that does not exist, and only the actions on
    // a kept drawing use it.
    const fs::path chosen = drawings() / ("kept " + std::string(1, row.chosen));

    // Empty means success, both here and in the library's own results.
    std::optional<Failure> error;
    switch (row.action) {
    case Action::OpenKept:
        error = drawingLibrary.open(chosen);
        break;
    case Action::OpenNotADrawing:
        error = drawingLibrary.open(drawings() / "not a drawing");
        break;
    case Action::OpenOutside:
        // The folder holds a whole, readable drawing, so its place outside drawings/ is the only
        // ground for refusing it. places() does not look there.
        writePair(documents.path() / "elsewhere", 'C');
        error = drawingLibrary.open(documents.path() / "elsewhere");
        break;
    case Action::StartNew:
        error = drawingLibrary.startNew();
        break;
    case Action::TrashKept:
        error = drawingLibrary.moveToTrash(chosen);
        break;
    case Action::TrashCurrent:
        error = drawingLibrary.moveCurrentToTrash();
        break;
    }
    // strerror is reached only when there is an error to describe.
    EXPECT_EQ(!error, row.succeeds) << (error ? std::strerror(error->error()) : "");
    Places expected = row.after;
    expected.kept.insert("-"); // the folder that is not a drawing stays where it is
    EXPECT_EQ(places(), expected);
    // Checked after failures too: a refused action must give up its lock file like a finished one.
    EXPECT_FALSE(fs::exists(documents.path() / ".drawingPair.lock"));
}

INSTANTIATE_TEST_SUITE_P(Rules, DrawingLibraryTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LibraryCase>& row) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must differ. "trash a kept drawing, refused" becomes
                             // trash_a_kept_drawing__refused, so two row names must not differ in
                             // punctuation alone.
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Puts three drawings that belong in the list among entries that each miss one requirement, so a
// failure names the rule that was dropped.
TEST(DrawingLibraryListTest, ListsKeptFoldersNewestFirstAndLeavesOutTheRest) {
    TestDocuments documents;
    const fs::path drawings = documents.path() / "drawings";
    const auto now = fs::file_time_type::clock::now();
    // The map hands these out as middle, new, old. Neither the order of names nor the order of
    // creation therefore matches the expected order by age.
    const std::map<std::string, int> ages = {{"old", 30}, {"new", 1}, {"middle", 10}};
    for (const auto& [name, minutes] : ages) {
        fs::create_directories(drawings / name);
        // The content is damaged on purpose: a drawing must be listed even if it cannot be read.
        TestDocuments::writePath(drawings / name / "drawing0File", kDamaged);
        fs::last_write_time(drawings / name / "drawing0File", now - std::chrono::minutes(minutes));
    }
    fs::create_directories(drawings / "colours only");
    TestDocuments::writePath(drawings / "colours only" / "pathColorFile", coloursOf('A'));
    // Holds a complete stroke file, so only the folder's name can keep it out of the list.
    fs::create_directories(drawings / ".keeping-abcdef");
    TestDocuments::writePath(drawings / ".keeping-abcdef" / "drawing0File", strokesOf('A'));
    fs::create_directories(drawings / "stroke file is a folder" / "drawing0File");
    TestDocuments::writePath(drawings / "a plain file", "");
    // Points at a folder that is itself listed; following the link would list the same drawing
    // twice.
    fs::create_directory_symlink(drawings / "new", drawings / "a link");
    fs::create_directories(drawings / "stroke file is a link");
    fs::create_symlink(drawings / "old" / "drawing0File",
                       drawings / "stroke file is a link" / "drawing0File");
    fs::create_directories(drawings / "stroke file is a FIFO");
    // Opening a FIFO for reading waits for a writer, and there is none. A listing that opened
    // stroke files would hang here instead of finishing.
    ASSERT_EQ(::mkfifo((drawings / "stroke file is a FIFO" / "drawing0File").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((drawings / "a FIFO").c_str(), 0600), 0);

    // No trash callback is given, because listing moves nothing.
    const DrawingLibrary library([path = documents.path()] { return std::optional(path); }, {});
    std::vector<std::string> names;
    for (const DrawingLibrary::Entry& entry : library.keptDrawings()) {
        names.push_back(entry.name);
        EXPECT_EQ(entry.folder, drawings / entry.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"new", "middle", "old"}));
}

TEST(DrawingLibraryListTest, ListsNothingWithoutDrawingsFolderOrDocuments) {
    TestDocuments documents;
    EXPECT_TRUE(DrawingLibrary([path = documents.path()] { return std::optional(path); }, {})
                    .keptDrawings()
                    .empty());
    // A file in the place of drawings/ must give an empty list too, not an exception from the
    // directory iterator.
    TestDocuments::writePath(documents.path() / "drawings", "a file, not a folder");
    EXPECT_TRUE(DrawingLibrary([path = documents.path()] { return std::optional(path); }, {})
                    .keptDrawings()
                    .empty());
    const DrawingLibrary nowhere([] { return std::optional<fs::path>(); }, {});
    EXPECT_TRUE(nowhere.keptDrawings().empty());
    // startNew returns an optional failure, so true means that it reported one.
    EXPECT_TRUE(nowhere.startNew());
}

} // namespace
