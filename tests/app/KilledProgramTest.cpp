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

struct KillOutcome {
    int finished = 0; // strokes the probe said it finished before the kill
    int due = 0;      // of them, those finished at least the allowance before it
    int saved = 0;    // strokes in the files afterwards
};

} // namespace

TEST(KilledProgramTest, EveryStrokeOlderThanASecondSurvivesAKillWithItsPen) {
    const long kills = environmentNumber("MURVALE_APP_KILLS", 12);
    std::mt19937 random(static_cast<unsigned>(environmentNumber("MURVALE_CRASH_SEED", 20261218)));
    std::uniform_int_distribution<int> delayMs(800, 4000);
    int mostSaved = 0;
    for (long kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        QTemporaryDir home(QDir::homePath() + "/killed-XXXXXX");
        ASSERT_TRUE(home.isValid());
        ChildProcess child(MURVALE_SESSION_END_PROBE, {"--draw-forever"},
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
