// The log writes each message as one line on its own stream, and a capture takes the lines of its
// stream instead, whole and in order, however many threads log while captures come and go.

#include "Log.h"

#include "LogCapture.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

// Checks the log against the real streams of the process. Each logging step runs inside
// streamsDuring, which redirects both streams, runs the action and hands back what reached them,
// while a LogCapture made inside the action takes lines before they get that far. Tests that cover
// both streams loop over kStreams, write through writeTo and pick the matching text with on(). The
// last test lets eight threads log while captures replace each other, and proves by counting that
// no line was lost, doubled or mixed.
void writeTo(LogStream stream, std::string_view message) {
    if (stream == LogStream::Error)
        logLine(message);
    else
        printLine(message);
}

// What each real stream received while the action ran.
struct Streams {
    std::string error;
    std::string output;
};

// The action must finish its logging before it returns, because both redirections end right after
// it. Threads it starts have to be joined inside it.
template <typename Action> Streams streamsDuring(Action&& action) {
    // GoogleTest allows one capture of a stream at a time, so calls to streamsDuring cannot be
    // nested.
    CaptureStderr();
    CaptureStdout();
    action();
    Streams streams;
    streams.output = GetCapturedStdout();
    streams.error = GetCapturedStderr();
    return streams;
}

struct StreamRow {
    const char* name;
    LogStream stream;
};

const StreamRow kStreams[] = {
    {"standard error", LogStream::Error},
    {"standard output", LogStream::Output},
};

std::string& on(Streams& streams, LogStream stream) {
    return stream == LogStream::Error ? streams.error : streams.output;
}

TEST(LogTest, EachMessageIsOneLineOnItsOwnStream) {
    for (const StreamRow& row : kStreams) {
        SCOPED_TRACE(row.name);
        Streams streams = streamsDuring([&] {
            writeTo(row.stream, "Documents directory not found!");
            writeTo(row.stream, "");
            // The percent signs would not survive if the message were used as a format string. The
            // empty message before it must still give a newline, hence the two in a row in the
            // expected text.
            writeTo(row.stream, "a line with 100% and %s in it");
        });
        EXPECT_EQ(on(streams, row.stream),
                  "Documents directory not found!\n\na line with 100% and %s in it\n");
        const LogStream other =
            row.stream == LogStream::Error ? LogStream::Output : LogStream::Error;
        EXPECT_EQ(on(streams, other), "");
    }
}

TEST(LogTest, ACaptureTakesItsStreamsLinesAndNoOthers) {
    for (const StreamRow& row : kStreams) {
        SCOPED_TRACE(row.name);
        const LogStream other =
            row.stream == LogStream::Error ? LogStream::Output : LogStream::Error;
        std::string captured;
        Streams streams = streamsDuring([&] {
            const LogCapture capture(row.stream);
            writeTo(row.stream, "first");
            writeTo(other, "elsewhere");
            writeTo(row.stream, "second");
            // Read here because the capture ends with the action, while the string outlives it.
            // Reading the text leaves the lines in place, so lines() still finds both.
            captured = capture.text();
            EXPECT_EQ(capture.lines(), (std::vector<std::string>{"first", "second"}));
        });
        EXPECT_EQ(captured, "first\nsecond\n");
        EXPECT_EQ(on(streams, row.stream), "");
        EXPECT_EQ(on(streams, other), "elsewhere\n");
    }
}

TEST(LogTest, TakingTheTextEmptiesTheCapture) {
    LogCapture capture;
    logLine("one");
    // takeText hands over the text and clears it in one call, so "one" may not turn up again in
    // front of "two" below.
    EXPECT_EQ(capture.takeText(), "one\n");
    EXPECT_EQ(capture.text(), "");
    logLine("two");
    EXPECT_EQ(capture.takeText(), "two\n");
    EXPECT_TRUE(capture.lines().empty());
}

TEST(LogTest, TheNewestCaptureTakesTheLinesAndTheOneBeforeResumes) {
    struct Row {
        const char* name;
        bool outerEndsFirst;
    };
    const Row rows[] = {{"inner ends first", false}, {"outer ends first", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string outerText;
        std::string innerText;
        Streams streams = streamsDuring([&] {
            // The optionals let reset() end either capture first, which nested scopes could not
            // do.
            std::optional<LogCapture> outer(std::in_place);
            logLine("to outer");
            std::optional<LogCapture> inner(std::in_place);
            logLine("to inner");
            if (row.outerEndsFirst) {
                outerText = outer->text();
                outer.reset();
                // The outer capture is gone but the inner one is still the newest, so its end must
                // not disturb where lines go.
                logLine("still to inner");
                innerText = inner->text();
                inner.reset();
            } else {
                innerText = inner->text();
                inner.reset();
                logLine("outer again");
                outerText = outer->text();
                outer.reset();
            }
            logLine("to the stream");
        });
        EXPECT_EQ(outerText, row.outerEndsFirst ? "to outer\n" : "to outer\nouter again\n");
        EXPECT_EQ(innerText, row.outerEndsFirst ? "to inner\nstill to inner\n" : "to inner\n");
        EXPECT_EQ(streams.error, "to the stream\n");
    }
}

// Each line lands whole in exactly one place: the stream before the first capture, then the
// newest capture at the time. Each capture is read once a newer one has taken over, so nothing can
// reach it any more, and then ends out of order.
TEST(LogTest, LinesFromManyThreadsArriveWholeWhileCapturesComeAndGo) {
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 10000;
    const auto lineOf = [](int thread) {
        return "thread " + std::to_string(thread) + " says a whole line";
    };
    std::vector<std::string> received;
    const auto collect = [&received](const LogCapture& capture) {
        const std::vector<std::string> lines = capture.lines();
        received.insert(received.end(), lines.begin(), lines.end());
    };
    std::atomic<int> written = 0;
    std::atomic<int> running = kThreads;
    Streams streams = streamsDuring([&] {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kLinesEach; ++i) {
                    logLine(lineOf(t));
                    ++written;
                }
                --running;
            });
        // Waits for eight lines in total, not one from each thread, so that some lines reach the
        // real stream before the first capture exists. The check that streams.error is not empty
        // relies on this.
        while (written < kThreads && running > 0)
            std::this_thread::yield();
        auto current = std::make_unique<LogCapture>();
        while (running > 0) {
            // The new capture is made before the old one is read and destroyed. In the other
            // order, lines could slip through to the stream or land in the old capture after its
            // reading.
            auto next = std::make_unique<LogCapture>();
            collect(*current);
            current = std::move(next);
        }
        for (std::thread& thread : threads)
            thread.join();
        // With all threads joined nothing more can arrive, so this reading gets the rest.
        collect(*current);
    });
    for (std::size_t begin = 0; begin < streams.error.size();) {
        const std::size_t end = streams.error.find('\n', begin);
        ASSERT_NE(end, std::string::npos) << "a line cut short";
        received.push_back(streams.error.substr(begin, end - begin));
        begin = end + 1;
    }
    EXPECT_FALSE(streams.error.empty());
    // Eight threads with 10000 lines each make 80000. If the total is right and each of the eight
    // texts occurs 10000 times, there is no room for a broken line.
    ASSERT_EQ(received.size(), std::size_t{kThreads} * kLinesEach);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(std::ranges::count(received, lineOf(t)), kLinesEach) << lineOf(t);
    EXPECT_EQ(streams.output, "");
}

} // namespace
