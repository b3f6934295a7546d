// The board's display with its own llvmpipe rasterizer count, proven in real processes started as
// murvale starts: the count applies to the board only, the environment is left as it was, it is
// never set once another thread runs or when the user chose a count, and the board's pixels, its
// replay's and an offscreen picture's are those of a process without it.

#include "BoardRasterizerThreads.h"

#include "ChildProcess.h"
#include "EGLDevices.h"

#include <QImage>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

struct ProbeRun {
    std::map<std::string, std::string> said;
    QImage drawn;
    QImage board;
    QImage picture;
};

ProbeRun runProbe(const QTemporaryDir& folder, const std::string& mode,
                  const ChildProcess::Environment& changes = {}) {
    const std::string board =
        folder.filePath(QString::fromStdString(mode + "-board.png")).toStdString();
    const std::string picture =
        folder.filePath(QString::fromStdString(mode + "-picture.png")).toStdString();
    ChildProcess probe(MURVALE_RASTERIZER_THREADS_PROBE, {mode, board, picture}, changes);
    ProbeRun run;
    while (const auto line = probe.readLine()) {
        const auto space = line->find(' ');
        run.said[line->substr(0, space)] = line->substr(space + 1);
    }
    const auto ending = probe.wait();
    EXPECT_EQ(ending, ChildProcess::exitedWith(0)) << mode;
    run.drawn = QImage(QString::fromStdString(board + ".drawn.png"));
    run.board = QImage(QString::fromStdString(board));
    run.picture = QImage(QString::fromStdString(picture));
    return run;
}

int number(const ProbeRun& run, const std::string& name) {
    const auto found = run.said.find(name);
    return found == run.said.end() ? -1 : std::stoi(found->second);
}

class BoardDisplayThreads : public testing::Test {
protected:
    void SetUp() override {
        if (EGLDevices::hasHardware())
            GTEST_SKIP() << "a GPU draws here, so llvmpipe's thread count does not matter";
        ASSERT_TRUE(folder.isValid());
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(BoardDisplayThreads, GivesTheBoardItsCountAndTheOffscreenPicturesTheDefault) {
    const ProbeRun split = runProbe(folder, "split", {{"LP_NUM_THREADS", std::nullopt}});
    const ProbeRun shared = runProbe(folder, "shared", {{"LP_NUM_THREADS", std::nullopt}});
    EXPECT_EQ(split.said.at("applied"), "1");
    EXPECT_EQ(split.said.at("variable"), "(unset)") << "the environment is left as it was";
    EXPECT_EQ(shared.said.at("applied"), "0");

    const int boardThreads = std::stoi(BoardRasterizerThreads::kBoardThreads);
    EXPECT_EQ(number(split, "board-threads"), boardThreads);
    // llvmpipe's own count follows the processors this process may run on, so on a two-core
    // machine it is the board's count too.
    const int defaultThreads = number(shared, "board-threads");
    EXPECT_EQ(number(split, "all-threads"), boardThreads + defaultThreads)
        << "the offscreen picture on a display of its own, with the driver's default";
    EXPECT_EQ(number(shared, "all-threads"), defaultThreads) << "one display for all";

    ASSERT_FALSE(split.board.isNull());
    ASSERT_FALSE(split.picture.isNull());
    EXPECT_TRUE(split.drawn == shared.drawn) << "the stroke as drawn";
    EXPECT_TRUE(split.board == shared.board) << "the board's replay";
    EXPECT_TRUE(split.picture == shared.picture) << "the offscreen picture";
    EXPECT_FALSE(split.drawn == split.board) << "the replay's glow shows";
}

// The count is never set where that would race another thread or overrule the user.
TEST_F(BoardDisplayThreads, LeavesTheEnvironmentAloneWhenItMayNotTouchIt) {
    struct Row {
        const char* name;
        const char* mode;
        std::optional<std::string> userCount;
        const char* variableAfter;
    };
    const Row rows[] = {
        {"another thread already runs", "late", std::nullopt, "(unset)"},
        {"the user chose a count", "split", "3", "3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProbeRun run = runProbe(folder, row.mode, {{"LP_NUM_THREADS", row.userCount}});
        EXPECT_EQ(run.said.at("applied"), "0");
        EXPECT_EQ(run.said.at("variable"), row.variableAfter);
        const int expected =
            row.userCount ? std::stoi(*row.userCount) : number(run, "board-threads");
        EXPECT_EQ(number(run, "all-threads"), expected) << "one display for all";
        if (row.userCount) {
            EXPECT_EQ(number(run, "board-threads"), expected);
        }
    }
}

// A thread that is merely waiting counts as much as a busy one.
TEST(BoardRasterizerThreadCount, SeesAnyOtherThread) {
    std::promise<void> release;
    std::thread waiting([done = release.get_future()] { done.wait(); });
    EXPECT_FALSE(BoardRasterizerThreads::isSingleThreaded());
    release.set_value();
    waiting.join();
}
