// The photo album on real files in the temporary HOME: what lands in the folder, under which
// names, when and where the completion runs, and what a failed or abandoned save leaves behind.

#include "PhotoAlbum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sys/resource.h>
#include <vector>

// Failure messages show the text rather than the bytes of the object.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Saves pictures through a PhotoAlbum into a temporary folder and reads the folder back. On the
// usual path makeAlbum supplies an album with a fixed clock, writeImageToSavedPhotosAlbum starts a
// save with a completion from recordInto, and waitForPending lets it finish; the test then
// compares the Outcome, the folder's entries and the decoded pixels. As the clock stands still,
// saves into one folder compete for the name in kFixedStamp, and later ones get a number.
// Completions hold their Outcome by reference, so it has to live until they have run or been
// dropped.
constexpr int kGenerousWaitMs = 20000;
// The file name, without its ending, of a save made at fixedTime: 6:07:08 on 5 April 2031 becomes
// 2031-04-05 06.07.08. Change the two together.
const QString kFixedStamp = QStringLiteral("Murvale 2031-04-05 06.07.08");

QDateTime fixedTime() {
    return QDateTime(QDate(2031, 4, 5), QTime(6, 7, 8));
}

// The fixed seed gives the same pixels on each call. Random pixels hardly compress, so the file
// stays large: 320 by 480 pixels with three random bytes each are 460800 bytes.
QImage noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return image;
}

QImage solid(QRgb colour) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A file that is absent or damaged gives a null image, which then differs from any real picture in
// samePixels.
QImage decoded(const QString& path) {
    QImageReader reader(path, "png");
    return reader.read();
}

// QImage's own comparison is false for images of different formats, and a decoded PNG need not
// come back in the format it was saved from. ARGB32 holds the alpha of both sides as well.
bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// What the completions of one save saw.
struct Outcome {
    int calls = 0;
    // Starts out true and can only turn false, so it means something only together with a call
    // count above zero.
    bool allOnAlbumThread = true;
    QImage image;
    std::optional<Failure> error;
    QString file;
};

PhotoAlbum::Completion recordInto(Outcome& outcome) {
    return [&outcome](const QImage& image, const Expected<QString>& stored) {
        ++outcome.calls;
        outcome.allOnAlbumThread =
            outcome.allOnAlbumThread && QThread::currentThread() == qApp->thread();
        outcome.image = image;
        // Exactly one of the two results is filled in: a stored picture leaves error empty, and a
        // failed save leaves file empty.
        outcome.error = stored.error();
        outcome.file = stored.hasValue() ? stored.value() : QString();
    };
}

// Limits the size of any file this process writes, as a full disk would, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Otherwise the signal ends the process at the first write past the limit.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        // A refused limit would let the write succeed, so a test has to check isActive() before it
        // relies on the failure.
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes first and the handler second. The other way round, a write in between
        // could still raise the signal with its old effect.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the old limit and handler back a second time, possibly while the first
    // object still needs its own.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isActive() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

class PhotoAlbumTest : public testing::Test {
protected:
    // Nothing creates this folder in advance. Unless a test makes it, the album has to create both
    // Pictures and Murvale.
    QString folder() const { return root_.path() + "/Pictures/Murvale"; }
    std::unique_ptr<PhotoAlbum> makeAlbum(const QString& folder) {
        return std::make_unique<PhotoAlbum>(folder, fixedTime);
    }
    // Every entry, hidden ones too, so a leftover temporary file shows.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Returns void because the ASSERT macros need it. A failed assertion leaves only this helper,
    // and the calling test goes on.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        // A file that cannot be opened looks the same as an empty one, so compare the result with
        // text that is not empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A new directory for each test, removed again with the fixture, so the fixed file name is
    // free at the start.
    QTemporaryDir root_{QDir::homePath() + "/album-XXXXXX"};
};

TEST_F(PhotoAlbumTest, StoresOnePngThatDecodesToTheSamePixels) {
    QImage opaque(3, 2, QImage::Format_RGB32);
    const QRgb opaquePixels[] = {0xff000000, 0xffffffff, 0xffff0000,
                                 0xff00ff00, 0xff0000ff, 0xff123456};
    QImage translucent(2, 2, QImage::Format_ARGB32);
    // The alpha values are ff, 80, 01 and 00. ARGB32 keeps colours unmultiplied, so a detour
    // through a premultiplied format would spoil the nearly transparent 0x01708090 and show up in
    // the comparison.
    const QRgb translucentPixels[] = {0xff102030, 0x80405060, 0x01708090, 0x00000000};
    // Fills row by row: index 4 gives x = 4 % 3 = 1 and y = 4 / 3 = 1.
    for (int i = 0; i < 6; ++i)
        opaque.setPixel(i % 3, i / 3, opaquePixels[i]);
    for (int i = 0; i < 4; ++i)
        translucent.setPixel(i % 2, i / 2, translucentPixels[i]);
    const struct {
        const char* name;
        QImage image;
    } rows[] = {
        {"opaque pixels", opaque},
        {"translucent pixels", translucent},
        {"a whole window of noise", noise(320, 480)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row saves at the same fixed time, so it needs a directory of its own to get the
        // name without a number.
        QTemporaryDir root(root_.path() + "/row-XXXXXX");
        const QString target = root.path() + "/Pictures/Murvale";
        Outcome outcome;
        auto album = makeAlbum(target);
        album->writeImageToSavedPhotosAlbum(row.image, recordInto(outcome));
        ASSERT_TRUE(album->waitForPending());

        EXPECT_EQ(outcome.error, std::nullopt);
        ASSERT_EQ(entries(target), QStringList{kFixedStamp + ".png"});
        EXPECT_EQ(outcome.file, target + "/" + kFixedStamp + ".png");
        const QImage stored = decoded(target + "/" + kFixedStamp + ".png");
        EXPECT_EQ(stored.size(), row.image.size());
        EXPECT_TRUE(samePixels(stored, row.image));
    }
}

TEST_F(PhotoAlbumTest, NamesAPictureAfterTheLocalDateAndTimeOfTheSave) {
    // Made without a clock argument, so the name comes from the real time.
    PhotoAlbum album(folder());
    EXPECT_EQ(album.folder(), folder());
    Outcome outcome;
    // The name holds whole seconds only. A save at 12:00:05.9 is named 12.00.05, which lies before
    // the moment the test began, so the range gets a second of slack.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    album.writeImageToSavedPhotosAlbum(solid(0xff336699), recordInto(outcome));
    ASSERT_TRUE(album.waitForPending());
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    ASSERT_EQ(outcome.error, std::nullopt);
    const QStringList names = entries(folder());
    ASSERT_EQ(names.size(), 1);
    const auto match =
        QRegularExpression(R"(^Murvale (\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d)\.png$)").match(names[0]);
    ASSERT_TRUE(match.hasMatch()) << names[0].toStdString();
    const QDateTime named = QDateTime::fromString(match.captured(1), "yyyy-MM-dd HH.mm.ss");
    EXPECT_LE(before, named);
    EXPECT_LE(named, after);
}

TEST_F(PhotoAlbumTest, CompletionRunsOnceAfterTheCallReturnsOnTheAlbumThread) {
    const struct {
        const char* name;
        QImage image;
    } rows[] = {{"a picture", solid(0xff00ff00)}, {"no picture", QImage()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto album = makeAlbum(folder());
        Outcome outcome;
        album->writeImageToSavedPhotosAlbum(row.image, recordInto(outcome));
        // Even a picture that is refused at once is reported later and counts as pending until
        // then.
        EXPECT_EQ(outcome.calls, 0);
        EXPECT_EQ(album->pendingCount(), 1u);

        ASSERT_TRUE(album->waitForPending());
        EXPECT_EQ(album->pendingCount(), 0u);
        // Gives a completion queued by mistake for a second time the chance to run and raise the
        // count.
        QCoreApplication::processEvents();
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(outcome.allOnAlbumThread);
        // The completion is handed the picture that was saved.
        EXPECT_EQ(outcome.image.cacheKey(), row.image.cacheKey());
    }
}

TEST_F(PhotoAlbumTest, SavesUnderWayAtOnceEachStoreTheirOwnPicture) {
    // One clock second for all, so they all compete for the same names.
    auto album = makeAlbum(folder());
    constexpr int kSaves = 8;
    // Sized in advance, because the completions keep references to the elements and a growing
    // vector would move them.
    std::vector<Outcome> outcomes(kSaves);
    std::set<QRgb> colours;
    for (int i = 0; i < kSaves; ++i) {
        // Each step gives another colour, from (0, 255, 0) for the first to (70, 115, 21) for the
        // eighth, so a stored picture can be traced to its save.
        const QRgb colour = qRgb(10 * i, 255 - 20 * i, 3 * i);
        colours.insert(colour);
        album->writeImageToSavedPhotosAlbum(solid(colour), recordInto(outcomes[i]));
    }
    EXPECT_EQ(album->pendingCount(), std::size_t{kSaves});
    ASSERT_TRUE(album->waitForPending());

    QStringList expected{kFixedStamp + ".png"};
    // The first picture has no number and the second gets 2, so eight saves end with 8.
    for (int copy = 2; copy <= kSaves; ++copy)
        expected << QStringLiteral("%1 %2.png").arg(kFixedStamp).arg(copy);
    // A space sorts before a dot, so the name without a number ends up last. The folder listing is
    // sorted by name too.
    expected.sort();
    ASSERT_EQ(entries(folder()), expected);
    std::set<QRgb> stored;
    for (const QString& name : expected) {
        const QImage image = decoded(folder() + "/" + name);
        // Compares the picture with its own first pixel spread over the whole area, which fails if
        // two saves were mixed in one file.
        EXPECT_TRUE(samePixels(image, solid(image.pixel(0, 0)))) << name.toStdString();
        stored.insert(image.pixel(0, 0));
    }
    // Compared as sets, because it is not fixed which save wins which name.
    EXPECT_EQ(stored, colours);
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.error, std::nullopt);
    }
}

TEST_F(PhotoAlbumTest, ExistingEntriesAreNeverReplaced) {
    // The first three names are taken by a file, a folder and a link, so the save has to move on
    // to 4.
    ASSERT_TRUE(QDir().mkpath(folder() + "/" + kFixedStamp + " 2.png"));
    writeFile(folder() + "/" + kFixedStamp + ".png", "an earlier picture");
    const QString elsewhere = root_.path() + "/elsewhere.png";
    // The link's target does not exist. A check that follows links would take the name for free
    // and create the picture at the target.
    ASSERT_TRUE(QFile::link(elsewhere, folder() + "/" + kFixedStamp + " 3.png"));

    auto album = makeAlbum(folder());
    Outcome outcome;
    album->writeImageToSavedPhotosAlbum(solid(0xffabcdef), recordInto(outcome));
    ASSERT_TRUE(album->waitForPending());

    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(readFile(folder() + "/" + kFixedStamp + ".png"), "an earlier picture");
    EXPECT_TRUE(QFileInfo(folder() + "/" + kFixedStamp + " 2.png").isDir());
    EXPECT_FALSE(QFileInfo::exists(elsewhere)) << "written through a link";
    EXPECT_TRUE(samePixels(decoded(folder() + "/" + kFixedStamp + " 4.png"), solid(0xffabcdef)));
    EXPECT_EQ(entries(folder()).size(), 4);
}

TEST_F(PhotoAlbumTest, FolderThatCannotBeMadeFailsAndLeavesNothing) {
    // This plain file stands where a folder is needed, either as the folder itself or as one of
    // its parents.
    const QString file = root_.path() + "/a file";
    writeFile(file, "not a folder");
    const struct {
        const char* name;
        QString folder;
        Failure::Reason reason;
        // The errno expected with the failure. An empty folder name has its own reason and comes
        // with 0.
        int error;
    } rows[] = {
        {"the folder is a file", file, Failure::Reason::FolderNotMade, ENOTDIR},
        {"the folder lies under a file", file + "/Pictures/Murvale", Failure::Reason::FolderNotMade,
         ENOTDIR},
        {"no folder", QString(), Failure::Reason::NoFolderName, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto album = makeAlbum(row.folder);
        Outcome outcome;
        album->writeImageToSavedPhotosAlbum(solid(0xffff0000), recordInto(outcome));
        EXPECT_EQ(outcome.calls, 0);
        ASSERT_TRUE(album->waitForPending());

        EXPECT_EQ(outcome.calls, 1);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->reason(), row.reason);
        EXPECT_EQ(outcome.error->error(), row.error);
        EXPECT_EQ(outcome.error->path(), row.folder.toStdString());
        EXPECT_TRUE(QFileInfo(file).isFile());
        EXPECT_EQ(readFile(file), "not a folder");
        // The root may hold nothing but the file from the start, so a partly made folder path
        // would show here.
        EXPECT_EQ(entries(root_.path()), QStringList{"a file"});
    }
}

TEST_F(PhotoAlbumTest, WriteCutShortFailsAndLeavesNoFile) {
    // Made first, so that only the picture's own write meets the limit.
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QImage picture = noise(320, 480);
    auto album = makeAlbum(folder());
    Outcome outcome;
    {
        // The picture needs far more than 16384 bytes, so its write breaks off midway. The block
        // also spans the wait, because the writing may go on after the call has returned.
        FileSizeLimit limit(16 * 1024);
        ASSERT_TRUE(limit.isActive());
        album->writeImageToSavedPhotosAlbum(picture, recordInto(outcome));
        ASSERT_TRUE(album->waitForPending());
    }
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->reason(), Failure::Reason::DiskFull) << "a file-size limit";
    // With the signal ignored, a write past the limit fails with EFBIG, and the album reports that
    // under the same reason as a full disk.
    EXPECT_EQ(outcome.error->error(), EFBIG);
    EXPECT_EQ(outcome.error->path(), folder().toStdString());
    EXPECT_EQ(entries(folder()), QStringList{});

    // The same album stores the picture once the disk has room again.
    Outcome retry;
    album->writeImageToSavedPhotosAlbum(picture, recordInto(retry));
    ASSERT_TRUE(album->waitForPending());
    EXPECT_EQ(retry.error, std::nullopt);
    // The retry gets the name without a number, so the failed save has not kept it occupied.
    EXPECT_TRUE(samePixels(decoded(folder() + "/" + kFixedStamp + ".png"), picture));
}

TEST_F(PhotoAlbumTest, EmptyPictureFailsWithoutTouchingTheDisk) {
    // QImage makes a null image when either side is zero, so all three rows reach the album as
    // null.
    const struct {
        const char* name;
        QImage image;
    } rows[] = {
        {"null image", QImage()},
        {"no width", QImage(0, 480, QImage::Format_RGB32)},
        {"no height", QImage(320, 0, QImage::Format_RGB32)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto album = makeAlbum(folder());
        Outcome outcome;
        album->writeImageToSavedPhotosAlbum(row.image, recordInto(outcome));
        ASSERT_TRUE(album->waitForPending());

        EXPECT_EQ(outcome.calls, 1);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->reason(), Failure::Reason::EmptyPicture);
        EXPECT_TRUE(outcome.file.isEmpty());
        // Looks for the parent folder, since even an empty Pictures would mean that the disk was
        // touched.
        EXPECT_FALSE(QFileInfo::exists(root_.path() + "/Pictures"));
    }
}

TEST_F(PhotoAlbumTest, DestroyingTheAlbumFinishesItsFilesAndDropsItsCompletions) {
    const QImage picture = noise(320, 480);
    constexpr int kSaves = 4;
    // Declared outside the block so that a completion arriving after the album's end would still
    // have a valid Outcome to count in.
    std::vector<Outcome> outcomes(kSaves);
    {
        auto album = makeAlbum(folder());
        for (Outcome& outcome : outcomes)
            album->writeImageToSavedPhotosAlbum(picture, recordInto(outcome));
    }
    // Runs whatever is still queued for this thread. Without it the zero counts would prove
    // nothing, as no completion would have had the chance to run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();

    for (const Outcome& outcome : outcomes)
        EXPECT_EQ(outcome.calls, 0);
    const QStringList names = entries(folder());
    EXPECT_EQ(names.size(), kSaves);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.endsWith(".png"));
        // Comparing the pixels shows that the files were written to the end and not merely
        // created.
        EXPECT_TRUE(samePixels(decoded(folder() + "/" + name), picture));
    }
}

TEST_F(PhotoAlbumTest, CompletionMayDestroyTheAlbum) {
    auto album = makeAlbum(folder());
    int calls = 0;
    const auto destroyAlbum = [&](const QImage&, const Expected<QString>&) {
        ++calls;
        album.reset();
    };
    // Three saves, so that others are still unreported when the first completion destroys the
    // album.
    for (int i = 0; i < 3; ++i)
        album->writeImageToSavedPhotosAlbum(noise(64, 64), destroyAlbum);
    // Waits on the event loop, not in waitForPending, because the album goes away during the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return album == nullptr; }, kGenerousWaitMs));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(calls, 1);
    // The two saves whose completions were dropped still have their files.
    EXPECT_EQ(entries(folder()).size(), 3);
}

TEST(PhotoAlbumDefaultFolderTest, IsMurvaleInThePicturesFolder) {
    EXPECT_EQ(PhotoAlbum::picturesFolder(), QDir::homePath() + "/Pictures");
    EXPECT_EQ(PhotoAlbum::defaultFolder(), QDir::homePath() + "/Pictures/Murvale");
}

// A desktop in another language names the folder in it: the album goes where the desktop says.
TEST(PhotoAlbumDefaultFolderTest, IsInThePicturesFolderTheDesktopNames) {
    const QTemporaryDir config;
    QFile dirs(config.path() + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Closing writes out the buffered line before the folder lookup reads the file.
    dirs.close();
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Both paths are fetched before the variable is put back, and checked only afterwards, so a
    // failed check cannot leave the changed environment to later tests.
    const QString pictures = PhotoAlbum::picturesFolder();
    const QString album = PhotoAlbum::defaultFolder();
    // qgetenv returns an empty array for an unset variable as well, and both cases end with it
    // unset.
    if (before.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
    EXPECT_EQ(pictures, QDir::homePath() + "/Bilder");
    EXPECT_EQ(album, QDir::homePath() + "/Bilder/Murvale");
}

} // namespace
