// The drawing files survive a saving process killed at any moment: a helper process saves ever
// new drawings until it is killed with SIGKILL after a random delay, many times over, and after
// each kill both files read whole, each one exactly a drawing that was being saved, in the order
// the saves run; once a reader has finished the interrupted commit, both files hold the same
// drawing; and at most one temporary file per target is left behind. Two saving processes never
// let a reader see a mixed pair, and a keeper killed at any moment leaves no partial folder.
//
// MURVALE_CRASH_KILLS (200), MURVALE_CRASH_SECONDS (40) and MURVALE_CRASH_SEED set how many kills,
// the time allowed for them and the seed of the delays.

#include "DrawingKeeper.h"
#include "DrawingPair.h"
#include "DrawingVersions.h"
#include "PairIntent.h"
#include "PairLock.h"
#include "PlistCodec.h"
#include "PlistLimits.h"
#include "TemporaryFile.h"
#include "TestDocuments.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <type_traits>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || *text == '\0')
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value > 0 ? value : fallback;
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// One run of a helper loop, its standard output piped to the test. Spawned rather than forked, as
// the test process has Qt's threads around. Killed and reaped when it goes out of scope.
class LoopProcess {
public:
    explicit LoopProcess(std::vector<std::string> arguments) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        output_.reset(ends[0]);
        const Descriptor writeEnd(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    LoopProcess(const LoopProcess&) = delete;
    LoopProcess& operator=(const LoopProcess&) = delete;
    ~LoopProcess() {
        if (pid_ > 0)
            killAndReap();
    }

    bool isRunning() const { return pid_ > 0; }

    // Waits, a generous bounded time, for the line the loop writes before its first save.
    bool waitUntilReady() {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (text_.find('\n') == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd ready{output_.get(), POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0 ||
                !readSome())
                return false;
        }
        return text_.starts_with("ready\n");
    }

    // SIGKILL, then the lines the loop wrote after "ready". Empty unless it died of the kill.
    std::optional<std::vector<std::string>> killAndCollect() {
        if (!killAndReap())
            return std::nullopt;
        while (readSome()) {
        }
        std::vector<std::string> lines;
        std::size_t begin = text_.find('\n') + 1;
        for (std::size_t end; (end = text_.find('\n', begin)) != std::string::npos; begin = end + 1)
            lines.push_back(text_.substr(begin, end - begin));
        return lines;
    }

private:
    bool readSome() {
        char buffer[4096];
        ssize_t got;
        do
            got = ::read(output_.get(), buffer, sizeof buffer);
        while (got < 0 && errno == EINTR);
        if (got <= 0)
            return false;
        text_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    bool killAndReap() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        pid_t reaped;
        do
            reaped = ::waitpid(pid_, &status, 0);
        while (reaped < 0 && errno == EINTR);
        pid_ = -1;
        return reaped > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    pid_t pid_ = -1;
    Descriptor output_;
    std::string text_;
};

// Which drawing each file holds; 0 while it does not exist.
struct FileVersions {
    int drawing = 0;
    int colors = 0;
    bool isMixed() const { return drawing != colors; }
    friend bool operator==(const FileVersions&, const FileVersions&) = default;
};

std::ostream& operator<<(std::ostream& out, const FileVersions& versions) {
    return out << "{drawing " << versions.drawing << ", colours " << versions.colors << "}";
}

// A save commits both files as one drawing, then reports it; so once a reader has finished an
// interrupted commit, the files hold the last reported drawing (the files before the loop when it
// reported none) or the one after it, whose report the kill cut off.
std::vector<FileVersions> possibleAfterKill(FileVersions before, int first,
                                            const std::vector<int>& reported) {
    const int last = reported.empty() ? 0 : reported.back();
    const int next = reported.empty() ? first : DrawingVersions::next(last);
    return {reported.empty() ? before : FileVersions{last, last}, FileVersions{next, next}};
}

std::vector<int> numbersOf(const std::vector<std::string>& lines) {
    std::vector<int> numbers;
    for (const std::string& line : lines)
        numbers.push_back(std::atoi(line.c_str()));
    return numbers;
}

// The drawing a list holds, or empty when it is no drawing that was ever saved.
template <typename List> std::optional<int> versionOf(const List& list, List (*expected)(int)) {
    const int version = static_cast<int>(list.size());
    if (version < 1 || version > DrawingVersions::kLast || list != expected(version))
        return std::nullopt;
    return version;
}

// The drawing a file holds as the killed process left it, read without the drawing files' own
// reader so that no interrupted commit is finished first: 0 when there is no file, empty when it
// is not whole.
template <typename List>
std::optional<int> rawVersionIn(const TestDocuments& documents, std::string_view name,
                                List (*expected)(int)) {
    if (!std::filesystem::exists(documents.file(name)))
        return 0;
    WholeFile::ReadResult file = WholeFile::read(documents.file(name), PlistLimits::kMaxFileBytes);
    const std::optional<ApplicationData> data = PlistCodec::fromBytes(std::move(file.bytes)).data;
    if (!data)
        return std::nullopt;
    if constexpr (std::is_same_v<List, PathList>)
        return versionOf(data->toPathList(), expected);
    else
        return versionOf(data->toColorList(), expected);
}

// The drawing the pair reads as through the board's own load, which finishes or drops an
// interrupted commit first.
std::optional<FileVersions> loadedVersions(const TestDocuments& documents) {
    StrokeRecord loaded;
    documents.drawingFiles().loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);
    const std::optional<int> drawing =
        loaded.newPathArray ? versionOf(*loaded.newPathArray, DrawingVersions::paths) : 0;
    const std::optional<int> colors =
        loaded.newPathColorArray ? versionOf(*loaded.newPathColorArray, DrawingVersions::colors)
                                 : 0;
    if (!drawing || !colors)
        return std::nullopt;
    return FileVersions{*drawing, *colors};
}

// The temporary files left beside each target, the intent record's own included; anything else
// in the directory is a failure, the intent record and the lock file too, as a writer has
// finished the commit and let go of the lock.
std::map<std::string_view, std::set<std::string>> leftovers(const TestDocuments& documents) {
    std::map<std::string_view, std::set<std::string>> temporaries;
    for (const std::string& entry : documents.entries()) {
        if (entry == DrawingFiles::kDrawingFileName || entry == DrawingFiles::kColorFileName)
            continue;
        bool known = false;
        for (const std::string_view target :
             {DrawingFiles::kDrawingFileName, DrawingFiles::kColorFileName, PairIntent::kFileName})
            if (TemporaryFile::isTemporaryOf(entry, target)) {
                temporaries[target].insert(entry);
                known = true;
            }
        EXPECT_TRUE(known) << "unexpected entry " << entry;
    }
    return temporaries;
}

// What the kills found, for the summary line.
struct Tally {
    int kills = 0;
    int saves = 0;
    // As read after a reader finished the interrupted commit: the files of the last reported
    // save, those of the save whose report the kill cut off, and a mixture of two saves.
    int asOfReport = 0;
    int beforeFirstSave = 0;
    int unreported = 0;
    int mixed = 0;
    // As the kill left them: an intent record to finish, and stroke and colour files of two
    // saves, which the intent record then made one.
    int intentsLeft = 0;
    int mixedBeforeReading = 0;
    // Kills that left a new temporary beside the target.
    std::map<std::string_view, int> newTemporaries;
    std::size_t mostTemporaries = 0;
};

TEST(CrashSafetyTest, SaveKilledAtRandomMomentsLeavesWholeFilesOfSavedDrawings) {
    const long kills = environmentNumber("MURVALE_CRASH_KILLS", 200);
    const auto budget = std::chrono::seconds(environmentNumber("MURVALE_CRASH_SECONDS", 40));
    const auto seed = static_cast<std::uint32_t>(environmentNumber("MURVALE_CRASH_SEED", 1729));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
    const TestDocuments documents;
    const auto start = Clock::now();

    FileVersions files;
    std::map<std::string_view, std::set<std::string>> left;
    Tally tally;
    while (tally.kills < kills && Clock::now() - start < budget) {
        SCOPED_TRACE("kill " + std::to_string(tally.kills + 1) + ", seed " + std::to_string(seed));
        const int first = DrawingVersions::next(files.drawing);
        LoopProcess loop({MURVALE_SAVE_LOOP, documents.path().string(), std::to_string(first)});
        ASSERT_TRUE(loop.isRunning());
        ASSERT_TRUE(loop.waitUntilReady());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        const std::optional<std::vector<std::string>> lines = loop.killAndCollect();
        ASSERT_TRUE(lines) << "the save loop ended before the kill";
        const std::vector<int> saved = numbersOf(*lines);
        ++tally.kills;
        tally.saves += static_cast<int>(saved.size());
        for (std::size_t i = 0, expected = first; i < saved.size(); ++i) {
            ASSERT_EQ(saved[i], static_cast<int>(expected));
            expected = DrawingVersions::next(static_cast<int>(expected));
        }

        // As the kill left them: each file whole, and two saves' files only with the intent
        // record that finishes the later one.
        const std::optional<int> rawDrawing =
            rawVersionIn(documents, DrawingFiles::kDrawingFileName, DrawingVersions::paths);
        const std::optional<int> rawColors =
            rawVersionIn(documents, DrawingFiles::kColorFileName, DrawingVersions::colors);
        ASSERT_TRUE(rawDrawing) << "the stroke file is torn or holds no saved drawing";
        ASSERT_TRUE(rawColors) << "the colour file is torn or holds no saved drawing";
        const bool intentLeft = std::filesystem::exists(documents.file(PairIntent::kFileName));
        const FileVersions raw{*rawDrawing, *rawColors};
        EXPECT_TRUE(!raw.isMixed() || intentLeft) << raw << " and no intent record";
        tally.intentsLeft += intentLeft;
        tally.mixedBeforeReading += raw.isMixed();

        // As a reader finds them; the reader changes nothing.
        const std::set<std::string> beforeReading = documents.entries();
        const std::optional<FileVersions> found = loadedVersions(documents);
        EXPECT_EQ(documents.entries(), beforeReading) << "the read changed the folder";
        ASSERT_TRUE(found) << "the pair reads as no saved drawing";
        tally.mixed += found->isMixed();
        ASSERT_FALSE(found->isMixed()) << "found " << *found << ", left " << raw;
        const std::vector<FileVersions> possible = possibleAfterKill(files, first, saved);
        const auto match = std::find(possible.begin(), possible.end(), *found);
        ASSERT_NE(match, possible.end())
            << "found " << *found << " after " << saved.size() << " saves from " << first;
        tally.asOfReport += match == possible.begin();
        tally.beforeFirstSave += saved.empty() && match == possible.begin();
        tally.unreported += match != possible.begin();
        files = *found;

        // The next writer finishes or drops the interrupted commit and lets go of the lock.
        {
            std::error_code error;
            const std::string_view names[] = {DrawingFiles::kDrawingFileName,
                                              DrawingFiles::kColorFileName};
            ASSERT_TRUE(
                DrawingPair::open(documents.path(), names, DrawingPair::Access::Write, error));
        }
        auto nowLeft = leftovers(documents);
        for (const auto& [target, names] : nowLeft) {
            EXPECT_LE(names.size(), 1u) << "temporaries of " << target << " pile up";
            tally.mostTemporaries = std::max(tally.mostTemporaries, names.size());
            tally.newTemporaries[target] += !names.empty() && names != left[target];
        }
        left = std::move(nowLeft);
        if (testing::Test::HasFailure())
            break;
    }

    // A save that runs to its end leaves the two files and nothing else.
    const int last = DrawingVersions::next(files.drawing);
    EXPECT_TRUE(
        documents.drawingFiles()
            .saveDrawingToFile(DrawingVersions::record(last), DrawingFiles::kDrawingFileName)
            .is(Saved::Both));
    EXPECT_EQ(loadedVersions(documents), (FileVersions{last, last}));
    EXPECT_EQ(documents.entries(), (std::set<std::string>{"drawing0File", "pathColorFile"}));

    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << "kills " << tally.kills << " in " << seconds << " s, seed " << seed
              << "; saves completed " << tally.saves << "\n"
              << "read after the kill: as of the last reported save " << tally.asOfReport
              << " (before any save " << tally.beforeFirstSave << "), the unreported save "
              << tally.unreported << ", mixed " << tally.mixed << "\n"
              << "left by the kill: intent records " << tally.intentsLeft
              << ", new strokes with old colours " << tally.mixedBeforeReading << "\n"
              << "kills leaving a new temporary: stroke file "
              << tally.newTemporaries[DrawingFiles::kDrawingFileName] << ", colour file "
              << tally.newTemporaries[DrawingFiles::kColorFileName] << ", intent record "
              << tally.newTemporaries[PairIntent::kFileName] << "; most temporaries of one file "
              << tally.mostTemporaries << "\n";
    EXPECT_EQ(tally.mixed, 0);
    EXPECT_GT(tally.kills, 0);
}

// Two processes saving different drawings into the same files, and a reader in a third: the
// commits never interleave, so every read finds one drawing in both files.
TEST(CrashSafetyTest, TwoSavingProcessesNeverLeaveAMixedPairToAReader) {
    const TestDocuments documents;
    LoopProcess one({MURVALE_SAVE_LOOP, documents.path().string(), "1"});
    LoopProcess other({MURVALE_SAVE_LOOP, documents.path().string(), "301"});
    ASSERT_TRUE(one.isRunning() && other.isRunning());
    ASSERT_TRUE(one.waitUntilReady() && other.waitUntilReady());

    constexpr int kReads = 300;
    int mixed = 0;
    std::set<int> seen;
    for (int read = 0; read < kReads; ++read) {
        const std::optional<FileVersions> found = loadedVersions(documents);
        ASSERT_TRUE(found) << "read " << read << " found no saved drawing";
        mixed += found->isMixed();
        seen.insert(found->drawing);
    }
    const std::optional<std::vector<std::string>> savedByOne = one.killAndCollect();
    const std::optional<std::vector<std::string>> savedByOther = other.killAndCollect();
    ASSERT_TRUE(savedByOne && savedByOther) << "a save failed and ended its loop";
    std::cout << "reads " << kReads << ", drawings seen " << seen.size() << ", saves "
              << savedByOne->size() << " and " << savedByOther->size() << ", mixed " << mixed
              << "\n";
    EXPECT_EQ(mixed, 0);
    EXPECT_FALSE(savedByOne->empty() || savedByOther->empty());
}

// The names in drawings/ that are kept drawings, and those of folders still being filled.
struct KeptFolders {
    std::set<std::string> whole;
    std::set<std::string> temporary;
};

KeptFolders keptFolders(const std::filesystem::path& drawings) {
    KeptFolders folders;
    if (!std::filesystem::exists(drawings))
        return folders;
    for (const auto& entry : std::filesystem::directory_iterator(drawings)) {
        const std::string name = entry.path().filename().string();
        (DrawingKeeper::isTemporaryFolderName(name) ? folders.temporary : folders.whole)
            .insert(name);
    }
    return folders;
}

// Every folder under its final name holds exactly the pair it copied.
void expectWhole(const std::filesystem::path& folder, const TestDocuments& documents) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"drawing0File", "pathColorFile"})) << folder;
    for (const std::string& name : names)
        EXPECT_EQ(WholeFile::read(folder / name, PlistLimits::kMaxFileBytes).bytes,
                  documents.read(name))
            << folder / name;
}

TEST(CrashSafetyTest, KeepKilledAtRandomMomentsNeverLeavesAPartialFolder) {
    const long kills = environmentNumber("MURVALE_CRASH_KILLS", 200) / 2;
    const auto budget = std::chrono::seconds(environmentNumber("MURVALE_CRASH_SECONDS", 40) / 2);
    const auto seed = static_cast<std::uint32_t>(environmentNumber("MURVALE_CRASH_SEED", 1729));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 10000);
    const TestDocuments documents;
    ASSERT_TRUE(documents.drawingFiles()
                    .saveDrawingToFile(DrawingVersions::record(40), DrawingFiles::kDrawingFileName)
                    .is(Saved::Both));
    const std::filesystem::path drawings = documents.file(DrawingKeeper::kFolderName);
    const auto start = Clock::now();

    int done = 0;
    int keeps = 0;
    int leftTemporary = 0;
    std::set<std::string> temporaries;
    while (done < kills && Clock::now() - start < budget) {
        SCOPED_TRACE("kill " + std::to_string(done + 1) + ", seed " + std::to_string(seed));
        LoopProcess loop({MURVALE_KEEP_LOOP, documents.path().string()});
        ASSERT_TRUE(loop.isRunning());
        ASSERT_TRUE(loop.waitUntilReady());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        const std::optional<std::vector<std::string>> kept = loop.killAndCollect();
        ASSERT_TRUE(kept) << "the keep loop ended before the kill";
        ++done;
        keeps += static_cast<int>(kept->size());

        const KeptFolders folders = keptFolders(drawings);
        for (const std::string& name : *kept)
            EXPECT_TRUE(folders.whole.contains(name)) << "reported " << name << " is not there";
        for (const std::string& name : folders.whole)
            expectWhole(drawings / name, documents);
        EXPECT_LE(folders.temporary.size(), 1u) << "temporary folders pile up";
        // A keep that ran removed the folder an earlier killed keep left.
        if (!kept->empty()) {
            for (const std::string& name : temporaries)
                EXPECT_FALSE(folders.temporary.contains(name)) << name << " was not removed";
        }
        leftTemporary += !folders.temporary.empty() && folders.temporary != temporaries;
        temporaries = folders.temporary;
        // The test's own tidying, so that names taken by earlier runs do not pile up.
        for (const std::string& name : folders.whole)
            std::filesystem::remove_all(drawings / name);
        if (testing::Test::HasFailure())
            break;
    }

    // A keep that runs to its end leaves its folder and nothing else in drawings/.
    const KeepResult last = documents.drawingFiles().keepDrawing(DrawingFiles::kDrawingFileName);
    ASSERT_TRUE(isKept(last));
    expectWhole(keptFolder(last), documents);
    EXPECT_EQ(keptFolders(drawings).temporary, std::set<std::string>{});
    EXPECT_EQ(keptFolders(drawings).whole, std::set<std::string>{keptFolder(last).filename()});
    std::cout << "kills " << done << "; keeps completed " << keeps
              << "; kills leaving a new temporary folder " << leftTemporary << "\n";
    EXPECT_GT(done, 0);
}

// What a write does with the other files beside its target: only temporaries of that target
// whose writer is gone are removed.
TEST(CrashSafetyTest, AWriteRemovesOnlyTemporariesOfItsTargetThatNoWriterHolds) {
    const TestDocuments documents;
    const std::filesystem::path outside = documents.path().parent_path() / "outside-crash-test";
    std::ofstream(outside) << "keep";
    documents.write(".drawing0File.dead01", "abandoned");
    documents.write(".drawing0File.dead02", "");
    documents.write(".drawing0File.live01", "being written");
    documents.write(".pathColorFile.dead03", "another target's");
    documents.write(".drawing0File.toolong", "not a temporary name");
    documents.write(".drawing0File.short", "not a temporary name");
    documents.write("drawing0File.dead04", "not hidden");
    std::filesystem::create_directory(documents.file(".drawing0File.folder"));
    std::filesystem::create_symlink(outside, documents.file(".drawing0File.linked"));
    // Another writer, still at work, holds its temporary locked.
    const Descriptor live(::open(documents.file(".drawing0File.live01").c_str(), O_RDONLY));
    ASSERT_EQ(::flock(live.get(), LOCK_EX), 0);

    ASSERT_TRUE(documents.drawingFiles().writeApplicationDataToFile(DrawingVersions::paths(3),
                                                                    "drawing0File"));

    EXPECT_EQ(documents.entries(),
              (std::set<std::string>{"drawing0File", ".drawing0File.live01",
                                     ".pathColorFile.dead03", ".drawing0File.toolong",
                                     ".drawing0File.short", "drawing0File.dead04",
                                     ".drawing0File.folder", ".drawing0File.linked"}));
    EXPECT_EQ(documents.read(".drawing0File.live01"), "being written");
    EXPECT_EQ(documents.read(".drawing0File.linked"), "keep");
    std::filesystem::remove(outside);
}

} // namespace
