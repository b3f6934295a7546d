// The whole program killed with SIGKILL at random moments while strokes are drawn into it through
// its own mouse input, many times: after each kill the drawing files hold one whole version that
// contains every stroke finished more than about a second before the kill, each with its pen.
//
// MURVALE_APP_KILLS (12) and MURVALE_CRASH_SEED change how many kills and their random moments.

#include "ChildProcess.h"
#include "DrawingFiles.h"
#include "DrawnStrokes.h"

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Autosave's second, and room for a busy machine to run the write.
constexpr auto kSaveAllowance = std::chrono::milliseconds(1500);

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    const long value = text ? std::strtol(text, nullptr, 10) : 0;
    return value > 0 ? value : fallback;
}

int failureCount() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// A kill whose checks failed leaves a copy of its folder behind, outside the test's own home
// (which goes at the end), named in the output, so that the files can be looked at as the kill
// left them.
class KeptOnFailure {
public:
    explicit KeptOnFailure(const QTemporaryDir& home)
        : home_(home), failuresBefore_(failureCount()) {}
    KeptOnFailure(const KeptOnFailure&) = delete;
    KeptOnFailure& operator=(const KeptOnFailure&) = delete;
    ~KeptOnFailure() {
        if (failureCount() == failuresBefore_)
            return;
        QTemporaryDir copy(QDir::tempPath() + "/murvale-failed-kill-XXXXXX");
        std::error_code error;
        if (copy.isValid())
            std::filesystem::copy(home_.path().toStdString(), copy.path().toStdString(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::copy_symlinks,
                                  error);
        if (!copy.isValid() || error) {
            std::cout << "the failed kill's folder could not be kept: " << error.message() << "\n";
            return;
        }
        copy.setAutoRemove(false);
        std::cout << "the failed kill's folder is kept in " << copy.path().toStdString() << "\n";
    }

private:
    const QTemporaryDir& home_;
    int failuresBefore_;
};

struct KillOutcome {
    int finished = 0; // strokes the probe said it finished before the kill
    int due = 0;      // of them, those finished at least the allowance before it
    int saved = 0;    // strokes in the files afterwards
};

// Kills the probe, drawing with probeArguments, kills times at random moments between earliest
// and latest milliseconds after it is ready, and checks the files after each.
void killWhileDrawing(const std::vector<std::string>& probeArguments, long kills, int earliest,
                      int latest) {
    std::mt19937 random(static_cast<unsigned>(environmentNumber("MURVALE_CRASH_SEED", 20261218)));
    std::uniform_int_distribution<int> delayMs(earliest, latest);
    int mostSaved = 0;
    for (long kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        QTemporaryDir home(QDir::homePath() + "/killed-XXXXXX");
        ASSERT_TRUE(home.isValid());
        const KeptOnFailure keptOnFailure(home);
        ChildProcess child(MURVALE_SESSION_END_PROBE, probeArguments,
                           {{"HOME", home.path().toStdString()}});
        ASSERT_EQ(child.readLine(), "ready");

        std::vector<Clock::time_point> finishedAt;
        const auto killAt = Clock::now() + std::chrono::milliseconds(delayMs(random));
        while (Clock::now() < killAt) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
            const auto line = child.readLine(std::max(left, std::chrono::milliseconds(1)));
            if (line && line->rfind("finished ", 0) == 0)
                finishedAt.push_back(Clock::now());
        }
        ASSERT_TRUE(child.sendSignal(SIGKILL));
        ASSERT_EQ(child.wait(), ChildProcess::killedBy(SIGKILL));

        KillOutcome outcome;
        outcome.finished = static_cast<int>(finishedAt.size());
        for (const auto& at : finishedAt)
            outcome.due += killAt - at >= kSaveAllowance;
        StrokeRecord saved;
        const std::filesystem::path documents =
            std::filesystem::path(home.path().toStdString()) / ".local/share/Murvale/Murvale";
        DrawingFiles([documents] {
            return std::optional(documents);
        }).loadDrawingFromFile(saved, DrawingFiles::kDrawingFileName);
        if (saved.newPathArray) {
            outcome.saved = static_cast<int>(saved.newPathArray->size());
            ASSERT_TRUE(saved.newPathColorArray) << "strokes without their pens";
            ASSERT_EQ(saved.newPathColorArray->size(), saved.newPathArray->size());
        }
        EXPECT_GE(outcome.saved, outcome.due) << "a stroke finished long enough ago was lost";
        EXPECT_LE(outcome.saved, outcome.finished + 1) << "more strokes than were drawn";
        // Oldest last: stroke n sits at index saved - 1 - n, with its own pen.
        for (int n = 0; n < outcome.saved; ++n) {
            const std::size_t index = static_cast<std::size_t>(outcome.saved - 1 - n);
            EXPECT_EQ((*saved.newPathColorArray)[index], DrawnStrokes::pen(n)) << "stroke " << n;
            EXPECT_EQ((*saved.newPathArray)[index].pointAt(0), DrawnStrokes::firstRecordedPoint(n))
                << "stroke " << n;
        }
        mostSaved = std::max(mostSaved, outcome.saved);
        std::cout << "kill " << kill << ": finished " << outcome.finished << ", due " << outcome.due
                  << ", saved " << outcome.saved << "\n";
    }
    EXPECT_GT(mostSaved, 0) << "no kill came late enough to find anything saved";
}

} // namespace

TEST(KilledProgramTest, EveryStrokeOlderThanASecondSurvivesAKillWithItsPen) {
    killWhileDrawing({"--draw-forever"}, environmentNumber("MURVALE_APP_KILLS", 12), 800, 4000);
}

// A launch held up (as on a busy machine) runs the launch picture's fade late, while the board
// takes no input: the drawing, and so stroke 0, begins only after it. Killed late enough for
// strokes to be saved every time.
TEST(KilledProgramTest, StrokeZeroIsKeptAfterALaunchHeldUp) {
    killWhileDrawing({"--draw-forever", "--busy-launch"}, 2, 3000, 4000);
}
