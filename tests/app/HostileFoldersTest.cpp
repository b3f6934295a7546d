// The whole application started on hostile data folders, one row each: links, pipes and folders
// where files should be, a linked drawings/, drawings that cannot be read, crafted intent records
// and names with control characters. Each row runs the real gallery (thumbnails, the trash) or a
// real saving session and ends the program; after it the decoys outside the data folder are
// unchanged, no thread waited on a pipe, and the user's drawing is in the folder or in drawings/.

#include "AppFixture.h"
#include "Autosave.h"
#include "DrawingsGallery.h"
#include "GalleryGrid.h"
#include "GalleryView.h"
#include "HostileFolder.h"
#include "PlistLimits.h"
#include "ThumbnailCache.h"

#include <QMessageBox>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

namespace {

namespace fs = std::filesystem;

// What the program is made to do with the folder.
enum class Session { Gallery, TrashEveryKeptDrawing, DrawAStroke, StartANewDrawing };

// Declared ahead because the functions in Row take the fixture, while the fixture is itself
// parameterised by Row.
class HostileFolders;

// One hostile folder. prepare runs before the program is launched, and check after it has ended,
// so check can use only the disk and what the fixture noted during the session, not the
// controller.
struct Row {
    const char* name;
    Session session;
    std::function<void(HostileFolders&)> prepare;
    std::function<void(HostileFolders&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
// failing parameter would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Horizontal strokes 20 units apart: strokes(2) has them at heights 100 and 120. Both arrays are
// filled from the front, so the newest stroke comes first and its pen keeps the same index. The
// rows tell drawings apart by the number of strokes alone.
StrokeRecord strokes(int count) {
    StrokeRecord record;
    record.newPathArray.emplace();
    record.newPathColorArray.emplace();
    for (int i = 0; i < count; ++i) {
        const std::vector<Point> points = {{100, 100 + static_cast<float>(i) * 20},
                                           {220, 100 + static_cast<float>(i) * 20}};
        record.newPathArray->push_front(StrokeBytes::fromPoints(points));
        record.newPathColorArray->push_front(3);
    }
    return record;
}

// The folder is captured by value, so the returned object does not depend on the caller's path.
DrawingFiles filesIn(const fs::path& folder) {
    return DrawingFiles([folder] { return std::optional(folder); });
}

// The strokes the folder's pair holds; -1 when it cannot be read.
int strokesIn(const fs::path& folder) {
    StrokeRecord record;
    filesIn(folder).loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);
    // A drawing that was read but has no strokes gives 0, which stays distinct from the -1 of an
    // unreadable one.
    return record.newPathArray ? static_cast<int>(record.newPathArray->size()) : -1;
}

// A file that cannot be opened reads as an empty string, with no error reported.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back as
// soon as this returns.
void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// An intent record naming two temporaries and their targets, as a pair commit writes it.
std::string intent(std::string_view firstTemporary, std::string_view firstTarget,
                   std::string_view secondTemporary, std::string_view secondTarget) {
    // The layout is a heading line, four names each ended by a zero byte, then an end line. The
    // zero is appended by count because a "\0" literal passed as text would add nothing.
    std::string bytes = "murvale drawing pair 1\n";
    for (const std::string_view name : {firstTemporary, firstTarget, secondTemporary, secondTarget})
        bytes.append(name).append(1, '\0');
    return bytes.append("end\n");
}

// Both categories are needed: a newline and the escape character are Other_Control, but the
// right-to-left override U+202E is Other_Format.
bool hasControlCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

// The program is not started in SetUp but in runSession, after the row has prepared its folder, so
// that the launch itself meets the hostile files. The public members are what the rows' functions
// use.
class HostileFolders : public AppFixture, public testing::WithParamInterface<Row> {
public:
    // The thumbnail names of a folder at the device pixel ratios a test run may have.
    static std::vector<fs::path> thumbnailsOf(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const int ratio : {1, 2, 3})
            files.push_back(ThumbnailCache::fileFor(
                folder, QSize(GalleryGrid::kTileWidth * ratio, GalleryGrid::kTileHeight * ratio)));
        return files;
    }

    using AppFixture::documents;
    fs::path drawings() const { return documents() / "drawings"; }
    const Decoys& decoys() const { return *decoys_; }

    // Saves through DrawingFiles itself, so the kept drawing is a proper one and whatever a row
    // does to it afterwards is the only thing wrong with it.
    fs::path keep(const std::string& name, int count) const {
        const fs::path folder = drawings() / name;
        fs::create_directories(folder);
        EXPECT_FALSE(filesIn(folder)
                         .saveDrawingToFile(strokes(count), DrawingFiles::kDrawingFileName)
                         .error());
        return folder;
    }
    void saveCurrent(int count) const {
        EXPECT_FALSE(filesIn(documents())
                         .saveDrawingToFile(strokes(count), DrawingFiles::kDrawingFileName)
                         .error());
    }
    // A pipe at path that a waiting thread is freed from after a bounded time.
    void pipeAt(const fs::path& path) {
        // The guard stays in pipes_ until TearDown, so it outlives the session and
        // nothingWaitedOnAPipe can ask it afterwards.
        pipes_.push_back(std::make_unique<PipeGuard>(path));
        ASSERT_TRUE(pipes_.back()->isMade()) << path;
    }
    // Pipes in the thumbnails' places, looking current, so a reader would open them.
    void pipeThumbnails(const fs::path& folder) {
        // The folder needs a saved drawing before this call, since value() throws when there is no
        // time to read. Each pipe then gets the drawing's own time.
        const fs::file_time_type drawn = ThumbnailCache::drawingTime(folder).value();
        for (const fs::path& file : thumbnailsOf(folder)) {
            pipeAt(file);
            fs::last_write_time(file, drawn);
        }
    }
    // A thumbnail written through one of these links would change the decoy file, which the test
    // checks after each session.
    void linkThumbnails(const fs::path& folder) const {
        for (const fs::path& file : thumbnailsOf(folder))
            fs::create_symlink(decoys().file(), file);
    }
    // Where a drawing of that many strokes is: the folder or drawings/; false when nowhere.
    bool holdsDrawingOf(int count) const {
        if (strokesIn(documents()) == count)
            return true;
        // With an error code, a missing drawings/ gives an empty range instead of an exception.
        // Entries that cannot be read count as -1 and so match no real number of strokes.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(drawings(), error))
            if (strokesIn(entry.path()) == count)
                return true;
        return false;
    }
    // The kept copies of drawings/ whose stroke file holds exactly bytes.
    int keptCopiesOf(const std::string& bytes) const {
        // Compares raw bytes rather than strokes, because the files the rows look for need not be
        // readable as drawings.
        int copies = 0;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(drawings(), error))
            copies += bytesOf(entry.path() / "drawing0File") == bytes ? 1 : 0;
        return copies;
    }
    // Thumbnails are left out because showing the gallery may write them; any other name that
    // comes or goes counts as a change to the folder.
    std::set<std::string> namesIn(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (!entry.path().filename().string().starts_with(".thumbnail-"))
                names.insert(entry.path().filename().string());
        return names;
    }

    std::vector<QString> labels;    // of the tiles the gallery showed
    std::vector<QString> tileNames; // of the drawings those tiles stand for
    bool told = false;              // the gallery told the user of a problem
    std::string remembered;         // bytes a row keeps to compare after the session
    std::set<std::string> entries;  // names a row keeps to compare after the session
    fs::path watched;               // a folder a row keeps to look at after the session

protected:
    // Everything in the documents folder and the trash under HOME is deleted first, so a row sees
    // only what its prepare makes. The decoys are made afterwards, beside the data folder and not
    // in it.
    void SetUp() override {
        removeDocuments();
        decoys_ = std::make_unique<Decoys>(fs::path(qEnvironmentVariable("HOME").toStdString()) /
                                           "outside the data folder");
    }
    // The controller goes first, so that the program's threads have ended before the pipe guards
    // are dropped. Only then are the folders emptied, and the decoys go last, when no link to them
    // is left.
    void TearDown() override {
        controller.reset();
        pipes_.clear();
        removeDocuments();
        decoys_.reset();
    }

    void runSession(Session session) {
        launch();
        settleLaunch();
        switch (session) {
        case Session::Gallery:
            showGalleryAndBack(false);
            break;
        case Session::TrashEveryKeptDrawing:
            showGalleryAndBack(true);
            break;
        case Session::DrawAStroke:
            // One stroke, so the new drawing is recognised by a count of 1, while the rows save
            // the earlier one with 2.
            drawStroke({{100, 300}, {160, 300}, {220, 300}});
            // Moving the run loop on makes the autosave due, waitForWrites waits for the write,
            // and processEvents then delivers what was queued for this thread.
            runLoop.advanceBy(5.0);
            autosave()->waitForWrites();
            QCoreApplication::processEvents();
            break;
        case Session::StartANewDrawing:
            showGallery();
            // Tile 0 is the new drawing, tile 1 the board's, and kept drawings start at 2.
            drawingsGallery()->open(0);
            finishTransition();
            break;
        }
        // The program's end: the saver and the thumbnail workers are waited for.
        controller.reset();
    }

    // True when no thread had to be freed from a pipe.
    bool nothingWaitedOnAPipe() {
        bool freed = true;
        // release() stands before freed on purpose: the other way round, the first false would
        // short-circuit and leave the remaining pipes unreleased.
        for (const auto& pipe : pipes_)
            freed = pipe->release() && freed;
        return freed;
    }

private:
    GalleryView* showGallery() {
        controller->drawingsButton();
        finishTransition();
        return drawingsGallery()->view();
    }

    void showGalleryAndBack(bool trashKept) {
        GalleryView* view = showGallery();
        ASSERT_TRUE(view);
        // The workers must finish and their queued results be delivered before the tiles are read.
        // Labels and names are copied out because the checks run after the gallery is gone.
        view->thumbnailQueue()->waitForDone();
        QCoreApplication::processEvents();
        for (const GalleryTile& tile : view->grid()->tiles()) {
            labels.push_back(tile.label());
            tileNames.push_back(tile.name());
        }
        // Noted before the alert is closed, since afterwards there is nothing left to tell that
        // one was shown.
        told = currentAlert() != nullptr;
        if (currentAlert())
            currentAlert()->close();
        if (trashKept)
            for (int index = static_cast<int>(labels.size()) - 1; index >= 2; --index)
                drawingsGallery()->remove(index);
        if (drawingsGallery()->isShown())
            drawingsGallery()->back();
        finishTransition();
    }

    // Empties the documents folder but leaves the folder itself. remove_all deletes a symbolic
    // link and not what it points to, so a linked drawings/ does not take the decoys with it.
    // Errors are ignored because the folders may not exist.
    void removeDocuments() const {
        std::error_code ignored;
        fs::remove_all(fs::path(qEnvironmentVariable("HOME").toStdString()) / ".local/share/Trash",
                       ignored);
        const std::optional<fs::path> documents = DocumentsDirectory::lookup();
        if (!documents)
            return;
        for (const auto& entry : fs::directory_iterator(*documents, ignored))
            fs::remove_all(entry.path(), ignored);
    }

    std::unique_ptr<Decoys> decoys_;
    std::vector<std::unique_ptr<PipeGuard>> pipes_;
};

// The session has ended the program, so its writes are finished when the checks run. The two
// common checks hold for every row; the row's own check adds what must have become of the drawing.
TEST_P(HostileFolders, NothingOutsideChangesNothingWaitsAndNoDrawingIsLost) {
    const Row& row = GetParam();
    row.prepare(*this);
    runSession(row.session);
    EXPECT_TRUE(nothingWaitedOnAPipe()) << "a thread waited on a pipe";
    EXPECT_TRUE(decoys().isUnchanged()) << "a file or folder outside the data folder changed";
    row.check(*this);
}

// The seed is fixed and the low byte is taken from the generator directly, so each run gets the
// same bytes and a failure can be repeated.
std::string randomBytes(std::size_t size) {
    std::mt19937 random(22);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

const Row kRows[] = {
    {"AKeptThumbnailLinksOutside", Session::Gallery,
     [](HostileFolders& f) { f.linkThumbnails(f.keep("kept", 2)); },
     [](HostileFolders& f) { EXPECT_EQ(strokesIn(f.drawings() / "kept"), 2); }},
    {"TheBoardsThumbnailLinksOutside", Session::Gallery,
     [](HostileFolders& f) {
         f.saveCurrent(2);
         f.linkThumbnails(f.documents());
     },
     [](HostileFolders& f) { EXPECT_EQ(strokesIn(f.documents()), 2); }},
    {"AKeptThumbnailIsAPipe", Session::Gallery,
     [](HostileFolders& f) { f.pipeThumbnails(f.keep("kept", 2)); },
     [](HostileFolders& f) { EXPECT_EQ(strokesIn(f.drawings() / "kept"), 2); }},
    {"DrawingsLinksToAFolderOutside", Session::TrashEveryKeptDrawing,
     [](HostileFolders& f) { fs::create_symlink(f.decoys().folder(), f.drawings()); },
     [](HostileFolders& f) {
         // Had the linked folder been listed, there would be tiles from index 2 on, and the
         // session would have moved them to the trash.
         EXPECT_EQ(f.labels.size(), 2u) << "only the new drawing and the board's are listed";
         EXPECT_TRUE(f.told) << "the gallery says why nothing is listed";
         EXPECT_TRUE(fs::is_symlink(f.drawings()));
     }},
    {"DrawingsIsAFile", Session::DrawAStroke,
     [](HostileFolders& f) { writeBytes(f.drawings(), "a file"); },
     [](HostileFolders& f) { EXPECT_EQ(strokesIn(f.documents()), 1); }},
    {"TheDrawingIsRandomBytes", Session::DrawAStroke,
     [](HostileFolders& f) {
         f.remembered = randomBytes(4096);
         writeBytes(f.documents() / "drawing0File", f.remembered);
     },
     [](HostileFolders& f) {
         EXPECT_EQ(f.keptCopiesOf(f.remembered), 1) << "kept before the stroke was saved";
         EXPECT_EQ(strokesIn(f.documents()), 1);
     }},
    {"TheDrawingIsOverTheSizeLimit", Session::DrawAStroke,
     [](HostileFolders& f) {
         const fs::path file = f.documents() / "drawing0File";
         writeBytes(file, "<?xml version=\"1.0\"?>");
         // Growing the file fills it with zeros to one byte over the limit, without writing that
         // much data from here.
         fs::resize_file(file, PlistLimits::kMaxFileBytes + 1);
     },
     [](HostileFolders& f) {
         std::error_code error;
         bool kept = false;
         // The copy is recognised by its size, which avoids reading such a large file. A failed
         // file_size returns the largest value of its type, which is not the wanted size.
         for (const auto& entry : fs::directory_iterator(f.drawings(), error))
             kept = kept || fs::file_size(entry.path() / "drawing0File", error) ==
                                PlistLimits::kMaxFileBytes + 1;
         EXPECT_TRUE(kept) << "kept before the stroke was saved";
         EXPECT_EQ(strokesIn(f.documents()), 1);
     }},
    {"TheColourFileIsAPipe", Session::DrawAStroke,
     [](HostileFolders& f) {
         f.saveCurrent(2);
         // The ordinary file has to go first, because a pipe cannot be made under a name that
         // exists.
         fs::remove(f.documents() / "pathColorFile");
         f.pipeAt(f.documents() / "pathColorFile");
     },
     [](HostileFolders& f) {
         EXPECT_TRUE(f.holdsDrawingOf(2)) << "the drawing before";
         EXPECT_TRUE(f.holdsDrawingOf(1)) << "the new stroke was saved";
     }},
    {"TheDrawingFileIsAPipe", Session::StartANewDrawing,
     [](HostileFolders& f) { f.pipeAt(f.documents() / "drawing0File"); },
     [](HostileFolders& f) { EXPECT_FALSE(fs::exists(f.documents() / "drawing0File")); }},
    {"TheDrawingFileLinksOutside", Session::StartANewDrawing,
     [](HostileFolders& f) {
         fs::create_symlink(f.decoys().file(), f.documents() / "drawing0File");
     },
     [](HostileFolders& f) { EXPECT_EQ(f.keptCopiesOf(bytesOf(f.decoys().file())), 0); }},
    {"TheIntentRecordRenamesAnotherFile", Session::DrawAStroke,
     [](HostileFolders& f) {
         f.saveCurrent(2);
         writeBytes(f.documents() / "notes", "the user's notes");
         writeBytes(f.documents() / ".notes.AAAAAA", "junk");
         writeBytes(f.documents() / ".drawing0File.BBBBBB", "junk");
         // Both temporaries exist, so a program that obeyed the record would put "junk" over the
         // user's notes and over the drawing. The notes are no drawing file, so the whole record
         // must be refused and removed.
         writeBytes(f.documents() / ".drawingPair.intent",
                    intent(".notes.AAAAAA", "notes", ".drawing0File.BBBBBB", "drawing0File"));
     },
     [](HostileFolders& f) {
         EXPECT_EQ(bytesOf(f.documents() / "notes"), "the user's notes");
         EXPECT_TRUE(f.holdsDrawingOf(2)) << "the drawing before";
         EXPECT_TRUE(f.holdsDrawingOf(1)) << "the new stroke was saved";
         EXPECT_FALSE(fs::exists(f.documents() / ".drawingPair.intent"));
     }},
    {"TheIntentRecordNamesAFolder", Session::DrawAStroke,
     [](HostileFolders& f) {
         f.saveCurrent(2);
         fs::create_directories(f.drawings());
         writeBytes(f.documents() / ".drawing0File.CCCCCC",
                    bytesOf(f.documents() / "drawing0File"));
         writeBytes(f.documents() / ".drawings.DDDDDD", "junk");
         // The first half could be carried out, but a file cannot be renamed onto a folder.
         // Obeying the record would stop halfway, so neither half may be trusted on its own.
         writeBytes(f.documents() / ".drawingPair.intent",
                    intent(".drawing0File.CCCCCC", "drawing0File", ".drawings.DDDDDD", "drawings"));
     },
     [](HostileFolders& f) {
         EXPECT_TRUE(f.holdsDrawingOf(2)) << "the drawing before";
         EXPECT_TRUE(f.holdsDrawingOf(1)) << "the new stroke was saved";
         EXPECT_TRUE(fs::is_directory(f.drawings()));
         EXPECT_FALSE(fs::exists(f.documents() / ".drawingPair.intent"));
     }},
    {"AKeptFolderHasAPendingCommit", Session::Gallery,
     [](HostileFolders& f) {
         f.watched = f.keep("kept", 1);
         writeBytes(f.watched / ".drawing0File.EEEEEE", bytesOf(f.watched / "drawing0File"));
         writeBytes(f.watched / ".pathColorFile.FFFFFF", bytesOf(f.watched / "pathColorFile"));
         // This record is a proper one, with temporaries holding the same bytes as their targets.
         // Finishing it would still rename files and change the set of names, which merely showing
         // the drawing must not do.
         writeBytes(f.watched / ".drawingPair.intent",
                    intent(".drawing0File.EEEEEE", "drawing0File", ".pathColorFile.FFFFFF",
                           "pathColorFile"));
         // The names are taken after the record and its temporaries are in place, so the
         // comparison expects all of them to be there still.
         f.entries = f.namesIn(f.watched);
     },
     [](HostileFolders& f) {
         EXPECT_EQ(f.namesIn(f.watched), f.entries) << "showing a drawing changed its folder";
     }},
    {"AFolderNameHoldsControlCharacters", Session::Gallery,
     [](HostileFolders& f) { f.keep("evil\u202Egnp.exe\nsecond line\x1b[31m", 1); },
     [](HostileFolders& f) {
         // The new drawing, the board's and the kept one make three; the assertion also guards the
         // use of index 2 below.
         ASSERT_EQ(f.labels.size(), 3u);
         EXPECT_FALSE(hasControlCharacters(f.labels[2])) << f.labels[2].toStdString();
         EXPECT_FALSE(hasControlCharacters(f.tileNames[2])) << f.tileNames[2].toStdString();
         // The readable part must survive, so dropping the whole name would not pass.
         EXPECT_TRUE(f.tileNames[2].contains("gnp.exe"));
     }},
};

// The row names become part of the test names, so each must be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, HostileFolders, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

} // namespace
