// The drawing files survive a saving process killed at any moment: a helper process saves ever
// new drawings until it is killed with SIGKILL after a random delay, many times over, and after
// each kill both files read whole, each one exactly a drawing that was being saved, in the order
// the saves run, and at most one temporary file per target is left behind.
//
// MURVALE_CRASH_KILLS (200), MURVALE_CRASH_SECONDS (40) and MURVALE_CRASH_SEED set how many kills,
// the time allowed for them and the seed of the delays.

#include "DrawingVersions.h"
#include "TestDocuments.h"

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

// One run of murvale_save_loop, its standard output piped to the test. Spawned rather than
// forked, as the test process has Qt's threads around. Killed and reaped when it goes out of scope.
class SaveLoop {
public:
    SaveLoop(const std::filesystem::path& directory, int first) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        output_.reset(ends[0]);
        const Descriptor writeEnd(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
        const std::string directoryText = directory.string();
        const std::string firstText = std::to_string(first);
        char* const argv[] = {const_cast<char*>(MURVALE_SAVE_LOOP),
                              const_cast<char*>(directoryText.c_str()),
                              const_cast<char*>(firstText.c_str()), nullptr};
        if (::posix_spawn(&pid_, MURVALE_SAVE_LOOP, &actions, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    SaveLoop(const SaveLoop&) = delete;
    SaveLoop& operator=(const SaveLoop&) = delete;
    ~SaveLoop() {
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

    // SIGKILL, then everything the loop wrote. Empty unless it died of the kill.
    std::optional<std::vector<int>> killAndCollect() {
        if (!killAndReap())
            return std::nullopt;
        while (readSome()) {
        }
        std::vector<int> saved;
        std::size_t begin = text_.find('\n') + 1;
        for (std::size_t end; (end = text_.find('\n', begin)) != std::string::npos; begin = end + 1)
            saved.push_back(std::atoi(text_.substr(begin, end - begin).c_str()));
        return saved;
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
    friend bool operator==(const FileVersions&, const FileVersions&) = default;
};

std::ostream& operator<<(std::ostream& out, const FileVersions& versions) {
    return out << "{drawing " << versions.drawing << ", colours " << versions.colors << "}";
}

// What the files may hold after a loop that started at drawing `first` has reported `reported`
// completed saves: each save writes the stroke file, then the colour file, then reports, so the
// kill came after 2 * reported writes, one more or two more. Index i of the answer is the case of
// 2 * reported + i writes.
std::vector<FileVersions> possibleAfterKill(FileVersions before, int first, std::size_t reported) {
    std::vector<FileVersions> possible;
    FileVersions files = before;
    int version = first;
    for (std::size_t write = 0; write <= 2 * reported + 2; ++write) {
        if (write >= 2 * reported)
            possible.push_back(files);
        if (write % 2 == 0) {
            files.drawing = version;
        } else {
            files.colors = version;
            version = DrawingVersions::next(version);
        }
    }
    return possible;
}

ApplicationData expectedPaths(int version) {
    ApplicationData data;
    for (const StrokeBytes& stroke : DrawingVersions::paths(version))
        data.elements.emplace_back(stroke);
    return data;
}

ApplicationData expectedColors(int version) {
    ApplicationData data;
    for (const std::int32_t pen : DrawingVersions::colors(version))
        data.elements.emplace_back(pen);
    return data;
}

// The drawing a file holds, 0 when there is no file, or empty when it is not whole: it does not
// read, or it is no drawing that was ever saved.
std::optional<int> versionIn(const TestDocuments& documents, std::string_view name,
                             ApplicationData (*expected)(int)) {
    if (!std::filesystem::exists(documents.file(name)))
        return 0;
    const std::optional<ApplicationData> data =
        documents.drawingFiles().applicationDataFromFile(name);
    if (!data)
        return std::nullopt;
    const int version = static_cast<int>(data->elements.size());
    if (version < 1 || version > DrawingVersions::kLast || *data != expected(version))
        return std::nullopt;
    return version;
}

bool isTemporaryOf(const std::string& entry, std::string_view target) {
    const std::string prefix = std::string(".").append(target).append(".");
    return entry.size() == prefix.size() + 6 && entry.starts_with(prefix);
}

// The temporary files left beside each target; anything else in the directory is a failure.
std::map<std::string_view, std::set<std::string>> leftovers(const TestDocuments& documents) {
    std::map<std::string_view, std::set<std::string>> temporaries;
    for (const std::string& entry : documents.entries()) {
        if (entry == DrawingFiles::kDrawingFileName || entry == DrawingFiles::kColorFileName)
            continue;
        bool known = false;
        for (const std::string_view target :
             {DrawingFiles::kDrawingFileName, DrawingFiles::kColorFileName})
            if (isTemporaryOf(entry, target)) {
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
    // By the number of writes past the last reported save: 0, 1 (new strokes, old colours), 2.
    int byWritesPastReport[3] = {};
    int beforeFirstSave = 0;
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
        SaveLoop loop(documents.path(), first);
        ASSERT_TRUE(loop.isRunning());
        ASSERT_TRUE(loop.waitUntilReady());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        const std::optional<std::vector<int>> saved = loop.killAndCollect();
        ASSERT_TRUE(saved) << "the save loop ended before the kill";
        ++tally.kills;
        tally.saves += static_cast<int>(saved->size());
        for (std::size_t i = 0, expected = first; i < saved->size(); ++i) {
            ASSERT_EQ((*saved)[i], static_cast<int>(expected));
            expected = DrawingVersions::next(static_cast<int>(expected));
        }

        const std::optional<int> drawing =
            versionIn(documents, DrawingFiles::kDrawingFileName, expectedPaths);
        const std::optional<int> colors =
            versionIn(documents, DrawingFiles::kColorFileName, expectedColors);
        ASSERT_TRUE(drawing) << "the stroke file is torn or holds no saved drawing";
        ASSERT_TRUE(colors) << "the colour file is torn or holds no saved drawing";
        const FileVersions found{*drawing, *colors};
        const std::vector<FileVersions> possible = possibleAfterKill(files, first, saved->size());
        const auto match = std::find(possible.begin(), possible.end(), found);
        ASSERT_NE(match, possible.end())
            << "found " << found << " after " << saved->size() << " saves from " << first;
        ++tally.byWritesPastReport[match - possible.begin()];
        tally.beforeFirstSave += saved->empty() && match == possible.begin();
        files = found;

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
    documents.drawingFiles().saveDrawingToFile(DrawingVersions::record(last),
                                               DrawingFiles::kDrawingFileName);
    EXPECT_EQ(versionIn(documents, DrawingFiles::kDrawingFileName, expectedPaths), last);
    EXPECT_EQ(versionIn(documents, DrawingFiles::kColorFileName, expectedColors), last);
    EXPECT_EQ(documents.entries(), (std::set<std::string>{"drawing0File", "pathColorFile"}));

    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << "kills " << tally.kills << " in " << seconds << " s, seed " << seed
              << "; saves completed " << tally.saves << "; files as of the last reported save "
              << tally.byWritesPastReport[0] << " (before any save " << tally.beforeFirstSave
              << "), new strokes with old colours " << tally.byWritesPastReport[1]
              << ", both new but unreported " << tally.byWritesPastReport[2]
              << "; kills leaving a new temporary: stroke file "
              << tally.newTemporaries[DrawingFiles::kDrawingFileName] << ", colour file "
              << tally.newTemporaries[DrawingFiles::kColorFileName]
              << "; most temporaries of one file " << tally.mostTemporaries << "\n";
    EXPECT_GT(tally.kills, 0);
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
