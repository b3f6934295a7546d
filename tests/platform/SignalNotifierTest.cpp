// The signal notifier with real signals sent to the test process: each arrives as its number on
// the UI thread, a burst neither blocks the handler nor stops later signals, the earlier handling
// comes back when the notifier goes, and a set-up that fails leaves nothing installed.

#include "SignalNotifier.h"

#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kGenerousWaitMs = 20000;
const std::vector<int> kSessionSignals = {SIGTERM, SIGINT, SIGHUP};

void otherHandler(int) {}

using Handler = void (*)(int);

Handler currentHandler(int signalNumber) {
    struct sigaction now {};
    ::sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
}

void setHandler(int signalNumber, Handler handler) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

// Every test starts and ends with the default handling of the signals it uses.
class SignalNotifierTest : public testing::Test {
protected:
    void SetUp() override { resetHandlers(); }
    void TearDown() override {
        notifier.reset();
        resetHandlers();
    }

    static void resetHandlers() {
        for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGUSR1})
            setHandler(signalNumber, SIG_DFL);
    }

    void watch(const std::vector<int>& signalNumbers) {
        notifier = SignalNotifier::create(signalNumbers);
        ASSERT_TRUE(notifier);
        QObject::connect(notifier.get(), &SignalNotifier::received,
                         [this](int signalNumber) { received.push_back(signalNumber); });
    }

    bool waitForReceived(std::size_t count) {
        return QTest::qWaitFor([&] { return received.size() >= count; }, kGenerousWaitMs);
    }

    std::unique_ptr<SignalNotifier> notifier;
    std::vector<int> received;
};

TEST_F(SignalNotifierTest, EachWatchedSignalArrivesAsItsNumber) {
    watch(kSessionSignals);
    for (const int signalNumber : kSessionSignals) {
        SCOPED_TRACE(signalNumber);
        ASSERT_EQ(::raise(signalNumber), 0);
        EXPECT_TRUE(waitForReceived(received.size() + 1));
    }
    EXPECT_EQ(received, kSessionSignals);
}

// More signals than the pipe holds: the handler must not wait for room, and once the numbers
// have been read, the next signal comes through.
TEST_F(SignalNotifierTest, ABurstNeitherBlocksTheHandlerNorStopsLaterSignals) {
    watch(kSessionSignals);
    for (int i = 0; i < 200000; ++i)
        ::raise(SIGHUP);
    ASSERT_TRUE(waitForReceived(1));
    QTest::qWait(50);
    EXPECT_EQ(std::count(received.begin(), received.end(), SIGHUP),
              static_cast<std::ptrdiff_t>(received.size()));
    received.clear();
    ::raise(SIGTERM);
    ASSERT_TRUE(waitForReceived(1));
    EXPECT_EQ(received.back(), SIGTERM);
}

TEST_F(SignalNotifierTest, DestroyingPutsTheEarlierHandlingBack) {
    setHandler(SIGHUP, SIG_IGN);
    setHandler(SIGINT, otherHandler);
    watch(kSessionSignals);
    for (const int signalNumber : kSessionSignals)
        EXPECT_NE(currentHandler(signalNumber), SIG_DFL) << signalNumber;
    notifier.reset();
    EXPECT_EQ(currentHandler(SIGHUP), SIG_IGN);
    EXPECT_EQ(currentHandler(SIGINT), otherHandler);
    EXPECT_EQ(currentHandler(SIGTERM), SIG_DFL);
}

// A notifier that cannot watch every signal asked for is not made, and leaves the handling of
// the signals it did reach as it was.
TEST_F(SignalNotifierTest, ASetUpThatFailsLeavesNothingInstalled) {
    struct Row {
        const char* name;
        std::vector<int> signalNumbers;
    };
    const Row rows[] = {
        {"SIGKILL, which cannot be caught", {SIGUSR1, SIGKILL}},
        {"SIGSTOP, which cannot be caught", {SIGUSR1, SIGSTOP}},
        {"0, which names no signal", {SIGUSR1, 0}},
        {"a number past the last signal", {SIGUSR1, 1000}},
        {"a negative number", {SIGUSR1, -2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(SignalNotifier::create(row.signalNumbers));
        EXPECT_EQ(currentHandler(SIGUSR1), SIG_DFL);
        // The failed one did not keep the place of the live notifier.
        watch({SIGTERM});
        ::raise(SIGTERM);
        EXPECT_TRUE(waitForReceived(1));
        notifier.reset();
        received.clear();
    }
}

TEST_F(SignalNotifierTest, OneNotifierAtATime) {
    watch({SIGTERM});
    EXPECT_FALSE(SignalNotifier::create({SIGUSR1}));
    EXPECT_EQ(currentHandler(SIGUSR1), SIG_DFL);
    ::raise(SIGTERM);
    ASSERT_TRUE(waitForReceived(1)) << "the refused one took the live one's pipe";
    notifier.reset();
    watch({SIGHUP});
    ::raise(SIGHUP);
    ASSERT_TRUE(waitForReceived(2)) << "a new one after the first has gone is refused";
    EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGHUP}));
}

} // namespace
