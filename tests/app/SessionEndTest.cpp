// The session's end. In this process: the first request saves once and sets the exit status,
// whether it comes as a call or as real signals. In a real child process that has drawn two
// strokes (murvale_session_end_probe, wired as main is): SIGTERM, SIGINT and SIGHUP, also two at
// once, save the strokes to the drawing files in its HOME and end it with status 0.

#include "SessionEnd.h"

#include "ChildProcess.h"
#include "DrawingFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kGenerousWaitMs = 60000;
constexpr int kTimedOutStatus = 99;

// Runs the event loop until the session end quits it, or for a generous bound at most.
int runEventLoopWith(const std::function<void()>& request) {
    QTimer::singleShot(0, qApp, request);
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(kTimedOutStatus); });
    bound.start(kGenerousWaitMs);
    return QApplication::exec();
}

TEST(SessionEndInProcess, TheFirstRequestSavesOnceAndSetsTheStatus) {
    struct Row {
        const char* name;
        std::function<void(SessionEnd&)> request;
        bool saved;
        int status;
    };
    const auto twoCalls = [](SessionEnd& end) {
        end.end();
        end.end();
    };
    const auto twoSignals = [](SessionEnd&) {
        ::raise(SIGTERM);
        ::raise(SIGHUP);
    };
    const Row rows[] = {
        {"two calls, saved", twoCalls, true, 0},
        {"two calls, not saved", twoCalls, false, SessionEnd::kNotSavedStatus},
        {"SIGTERM and SIGHUP, saved", twoSignals, true, 0},
        {"SIGTERM and SIGHUP, not saved", twoSignals, false, SessionEnd::kNotSavedStatus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int saves = 0;
        SessionEnd end([&] {
            ++saves;
            return row.saved;
        });
        ASSERT_TRUE(end.isWatchingSignals());
        EXPECT_EQ(runEventLoopWith([&] { row.request(end); }), row.status);
        EXPECT_EQ(saves, 1);
        EXPECT_TRUE(end.isEnding());
    }
}

// A HOME of the child's own inside the test's, so that every row starts without a drawing.
class ChildHome {
public:
    ChildHome() : home_(QDir::homePath() + "/child-XXXXXX") {}
    bool isValid() const { return home_.isValid(); }
    std::string path() const { return home_.path().toStdString(); }
    std::filesystem::path documents() const {
        return std::filesystem::path(path()) / ".local/share/Murvale/Murvale";
    }

private:
    QTemporaryDir home_;
};

TEST(SessionEndInAChild, SignalsSaveTheStrokesAndEndWithStatusZero) {
    struct Row {
        const char* name;
        std::vector<int> signalNumbers;
    };
    const Row rows[] = {
        {"SIGTERM", {SIGTERM}},
        {"SIGINT", {SIGINT}},
        {"SIGHUP", {SIGHUP}},
        {"SIGTERM, then SIGHUP while it is handled", {SIGTERM, SIGHUP}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ChildHome home;
        ASSERT_TRUE(home.isValid());
        ChildProcess child(MURVALE_SESSION_END_PROBE, {}, {{"HOME", home.path()}});
        ASSERT_EQ(child.readLine(), "ready");
        for (const int signalNumber : row.signalNumbers)
            ASSERT_TRUE(child.sendSignal(signalNumber));
        EXPECT_EQ(child.wait(), ChildProcess::exitedWith(0));

        StrokeRecord saved;
        DrawingFiles([&home]() -> std::optional<std::filesystem::path> {
            return home.documents();
        }).loadDrawingFromFile(saved, DrawingFiles::kDrawingFileName);
        ASSERT_TRUE(saved.newPathArray);
        ASSERT_EQ(saved.newPathArray->size(), 2u);
        ASSERT_TRUE(saved.newPathColorArray);
        EXPECT_EQ(*saved.newPathColorArray, (ColorList{4, 2})) << "blue newest, yellow oldest";
        // Board units: y runs upwards from the bottom of the 480-unit board.
        const StrokeBytes& yellow = saved.newPathArray->back();
        const StrokeBytes& blue = saved.newPathArray->front();
        ASSERT_GE(yellow.pointCount(), 2u);
        ASSERT_GE(blue.pointCount(), 2u);
        EXPECT_EQ(yellow.pointAt(0), (Point{40, 380}));
        EXPECT_EQ(yellow.pointAt(yellow.pointCount() - 1), (Point{120, 300}));
        EXPECT_EQ(blue.pointAt(0), (Point{200, 180}));
        EXPECT_EQ(blue.pointAt(blue.pointCount() - 1), (Point{240, 100}));
    }
}

TEST(SessionEndInAChild, ASessionEndThatCannotSaveEndsWithStatusOneAndSaysSo) {
    const ChildHome home;
    ASSERT_TRUE(home.isValid());
    ChildProcess child(MURVALE_SESSION_END_PROBE, {}, {{"HOME", home.path()}});
    ASSERT_EQ(child.readLine(), "ready");
    // The drawing folder turns into a file: nothing can be saved there any more.
    std::filesystem::remove_all(home.documents());
    std::filesystem::create_directories(home.documents().parent_path());
    std::ofstream(home.documents()) << "not a folder";
    ASSERT_TRUE(std::filesystem::is_regular_file(home.documents()));
    ASSERT_TRUE(child.sendSignal(SIGTERM));
    EXPECT_EQ(child.wait(), ChildProcess::exitedWith(SessionEnd::kNotSavedStatus));
}

} // namespace
