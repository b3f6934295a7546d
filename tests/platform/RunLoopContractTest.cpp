// One contract for both run loops: the Qt-timer one waits on real time (generously, and only until
// what it waits for has happened), the manual one advances its virtual clock.

#include "ManualRunLoop.h"
#include "QtRunLoop.h"

#include <QTest>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs one set of typed tests on two run loops, each behind a driver with the same members. A test
// schedules calls and timers through the RunLoop interface, has the driver let time pass, and
// compares the names collected in log or a count of ticks. ManualDriver moves a virtual clock,
// while QtDriver spins the real event loop until a condition holds. Real time is only roughly
// kept, so the shared tests check order and counts; exact times, ties and limits are left to
// ManualRunLoopTest, which can read its clock.
constexpr int kGenerousWaitMs = 5000;

class ManualDriver {
public:
    RunLoop& loop() { return *loop_; }
    // Lets dueSeconds pass, by when done() must hold.
    bool runUntil(double dueSeconds, const std::function<bool()>& done) {
        // One check afterwards is enough, because the virtual clock moves only here and waiting
        // longer would change nothing.
        loop_->advanceBy(dueSeconds);
        return done();
    }
    void runFor(double seconds) {
        // Tests may call this after destroyLoop, when no clock is left to advance.
        if (loop_)
            loop_->advanceBy(seconds);
    }
    // Everything due within the same advance already runs in one go.
    void stall(double) {}
    // Needs a living loop, as does timerCount, so neither may be called after destroyLoop.
    std::size_t pendingCallCount() const { return loop_->pendingCallCount(); }
    std::size_t timerCount() const { return loop_->timerCount(); }
    void destroyLoop() { loop_.reset(); }

private:
    std::unique_ptr<ManualRunLoop> loop_ = std::make_unique<ManualRunLoop>();
};

class QtDriver {
public:
    RunLoop& loop() { return *loop_; }
    bool runUntil(double, const std::function<bool()>& done) {
        // Returns as soon as done() holds, whatever the due time, and gives up after five seconds.
        // Anything that would come later shows only if the test goes on with runFor.
        return QTest::qWaitFor(done, kGenerousWaitMs);
    }
    // Keeps handling events for the whole time, unlike stall, which lets none through. 0.05
    // seconds become 50 ms, and a fraction of a millisecond is cut off.
    void runFor(double seconds) { QTest::qWait(static_cast<int>(seconds * 1000.0)); }
    // Blocks the thread, so that every timer falling due meanwhile fires in the next pass.
    void stall(double seconds) { QThread::msleep(static_cast<unsigned long>(seconds * 1000.0)); }
    std::size_t pendingCallCount() const { return loop_ ? loop_->pendingCallCount() : 0; }
    std::size_t timerCount() const { return loop_ ? loop_->timerCount() : 0; }
    void destroyLoop() { loop_.reset(); }

private:
    std::unique_ptr<QtRunLoop> loop_ = std::make_unique<QtRunLoop>();
};

// The fixture is a template, so a typed test has to reach its members through this->.
template <typename Driver> class RunLoopContractTest : public testing::Test {
protected:
    RunLoop& loop() { return driver.loop(); }
    // A call that appends name to the log.
    std::function<void()> logs(std::string name) {
        // The name is copied into the call, which runs long after logs() has returned.
        return [this, name] { log.push_back(name); };
    }
    // Accepts more entries than asked for, so a surplus call fails the comparison of the log
    // instead of letting the wait run out.
    bool logHas(std::size_t count) const { return log.size() >= count; }

    Driver driver;
    std::vector<std::string> log;
    // Only the addresses of these two serve as targets; their values play no part.
    const int targetA = 0;
    const int targetB = 0;
};

using Drivers = testing::Types<ManualDriver, QtDriver>;
// Gives the two instances of the suite readable names in place of numbers.
class DriverNames {
public:
    template <typename T> static std::string GetName(int) {
        return std::is_same_v<T, ManualDriver> ? "Manual" : "Qt";
    }
};
TYPED_TEST_SUITE(RunLoopContractTest, Drivers, DriverNames);

TYPED_TEST(RunLoopContractTest, CallsRunOnceInTheOrderOfTheirDelays) {
    // Requested in the order c, a, b, so neither the order of the requests nor its reverse gives
    // the expected result.
    this->loop().performAfterDelay(&this->targetA, 0.05, this->logs("c"));
    this->loop().performAfterDelay(&this->targetA, 0.01, this->logs("a"));
    this->loop().performAfterDelay(&this->targetB, 0.03, this->logs("b"));

    ASSERT_TRUE(this->driver.runUntil(0.05, [this] { return this->logHas(3); }));
    // Lets as much time pass again, so that a call running twice would show up in the log.
    this->driver.runFor(0.05);

    EXPECT_EQ(this->log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(this->driver.pendingCallCount(), 0u);
}

TYPED_TEST(RunLoopContractTest, CallsDueTogetherRunInSchedulingOrder) {
    // The manual clock stands still between the requests, so all five are due at exactly the same
    // time and only their order can decide.
    for (const char* name : {"1", "2", "3", "4", "5"})
        this->loop().performAfterDelay(&this->targetA, 0.01, this->logs(name));

    ASSERT_TRUE(this->driver.runUntil(0.01, [this] { return this->logHas(5); }));
    EXPECT_EQ(this->log, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TYPED_TEST(RunLoopContractTest, BadDelaysRunAsNoDelay) {
    // Requested first but expected last, which shows that the bad delays count as zero and not as
    // some longer fallback.
    this->loop().performAfterDelay(&this->targetA, 0.01, this->logs("later"));
    this->loop().performAfterDelay(&this->targetA, -1.0, this->logs("negative"));
    this->loop().performAfterDelay(&this->targetA, std::numeric_limits<double>::quiet_NaN(),
                                   this->logs("nan"));
    this->loop().performAfterDelay(&this->targetA, -std::numeric_limits<double>::infinity(),
                                   this->logs("minus infinity"));
    this->loop().performAfterDelay(&this->targetA, 0.0, this->logs("zero"));

    ASSERT_TRUE(this->driver.runUntil(0.01, [this] { return this->logHas(5); }));
    EXPECT_EQ(this->log,
              (std::vector<std::string>{"negative", "nan", "minus infinity", "zero", "later"}));
}

TYPED_TEST(RunLoopContractTest, CancelDropsEveryCallOfThatTargetOnly) {
    this->loop().performAfterDelay(&this->targetA, 0.01, this->logs("a1"));
    this->loop().performAfterDelay(&this->targetB, 0.015, this->logs("b1"));
    this->loop().performAfterDelay(&this->targetA, 0.02, this->logs("a2"));
    this->loop().performAfterDelay(&this->targetB, 0.03, this->logs("b2"));

    this->loop().cancelPreviousPerformRequestsWithTarget(&this->targetA);
    // Of four requests a1 and a2 are gone, leaving b1 and b2.
    EXPECT_EQ(this->driver.pendingCallCount(), 2u);
    // A cancel only drops what is pending; later requests of the target run.
    this->loop().performAfterDelay(&this->targetA, 0.02, this->logs("a3"));

    ASSERT_TRUE(this->driver.runUntil(0.03, [this] { return this->logHas(3); }));
    // Waits past the end again, in case a cancelled call is merely late.
    this->driver.runFor(0.03);
    EXPECT_EQ(this->log, (std::vector<std::string>{"b1", "a3", "b2"}));
}

TYPED_TEST(RunLoopContractTest, CancelWithNothingPendingIsHarmless) {
    this->loop().cancelPreviousPerformRequestsWithTarget(&this->targetA);
    // A null target matches no call and is no wildcard either; the request for targetB that
    // follows must run as usual.
    this->loop().cancelPreviousPerformRequestsWithTarget(nullptr);
    this->loop().performAfterDelay(&this->targetB, 0.01, this->logs("b"));
    ASSERT_TRUE(this->driver.runUntil(0.01, [this] { return this->logHas(1); }));
}

TYPED_TEST(RunLoopContractTest, CancelFromInsideACallDropsTheOtherTargetsCalls) {
    struct Row {
        const char* name;
        double cancelledDelay;
        double stall;
    };
    // The second row makes both calls overdue together, so the cancelled one's timer has fired
    // in the same pass as the call that cancels it.
    const Row rows[] = {{"due later", 0.02, 0.0}, {"due in the same pass", 0.01, 0.03}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        this->log.clear();
        this->loop().performAfterDelay(&this->targetA, 0.01, [this] {
            this->log.push_back("cancel");
            this->loop().cancelPreviousPerformRequestsWithTarget(&this->targetB);
        });
        this->loop().performAfterDelay(&this->targetB, row.cancelledDelay, this->logs("b"));
        // Belongs to targetA, so the cancel spares it. It is due after b would have been, so if b
        // had survived, it would stand in the log before the marker.
        this->loop().performAfterDelay(&this->targetA, 0.04, this->logs("marker"));
        // In the second row both calls are due after 0.01 and the thread sleeps for 0.03, so both
        // are overdue when events are next handled.
        this->driver.stall(row.stall);

        ASSERT_TRUE(this->driver.runUntil(0.04, [this] { return this->logHas(2); }));
        EXPECT_EQ(this->log, (std::vector<std::string>{"cancel", "marker"}));
        EXPECT_EQ(this->driver.pendingCallCount(), 0u);
    }
}

TYPED_TEST(RunLoopContractTest, ACallMayCancelItsOwnTargetAndScheduleAgain) {
    this->loop().performAfterDelay(&this->targetA, 0.01, [this] {
        this->log.push_back("first");
        // The running call still uses its captured this after the cancel, so the loop must not
        // destroy a function while it runs.
        this->loop().cancelPreviousPerformRequestsWithTarget(&this->targetA);
        this->loop().performAfterDelay(&this->targetA, 0.01, this->logs("again"));
    });
    // Due at 0.015, between the first call at 0.01 and the new one at 0.02, so it would be seen if
    // the cancel had missed it.
    this->loop().performAfterDelay(&this->targetA, 0.015, this->logs("dropped"));

    ASSERT_TRUE(this->driver.runUntil(0.02, [this] { return this->logHas(2); }));
    this->driver.runFor(0.02);
    EXPECT_EQ(this->log, (std::vector<std::string>{"first", "again"}));
}

TYPED_TEST(RunLoopContractTest, CallsScheduledFromInsideACallRun) {
    this->loop().performAfterDelay(&this->targetA, 0.01, [this] {
        this->log.push_back("outer");
        this->loop().performAfterDelay(&this->targetA, 0.01, [this] {
            this->log.push_back("inner");
            this->loop().performAfterDelay(&this->targetB, 0.0, this->logs("innermost"));
        });
    });

    // The inner call is due at 0.01 + 0.01 = 0.02 and the innermost at that same moment, so a
    // single advance of 0.02 has to run calls that did not exist when it began.
    ASSERT_TRUE(this->driver.runUntil(0.02, [this] { return this->logHas(3); }));
    EXPECT_EQ(this->log, (std::vector<std::string>{"outer", "inner", "innermost"}));
}

TYPED_TEST(RunLoopContractTest, RepeatingTimerTicksUntilItInvalidatesItself) {
    int ticks = 0;
    // Captured by reference, since the id is known only once scheduling has returned. No tick can
    // come before that, as ticks need the loop to run.
    RunLoop::TimerId id = 0;
    id = this->loop().scheduleRepeatingTimer(0.01, [&] {
        if (++ticks == 3) {
            this->loop().invalidateTimer(id);
            // The marker comes three intervals after the third tick, which leaves time for
            // unwanted ticks to spoil the count.
            this->loop().performAfterDelay(&this->targetA, 0.03, this->logs("marker"));
        }
    });
    EXPECT_EQ(this->driver.timerCount(), 1u);

    // Three ticks of 0.01 and the marker's 0.03 make 0.06.
    ASSERT_TRUE(this->driver.runUntil(0.06, [this] { return this->logHas(1); }));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(this->driver.timerCount(), 0u);
}

TYPED_TEST(RunLoopContractTest, InvalidatingFromOutsideStopsTheTicks) {
    int ticks = 0;
    const RunLoop::TimerId id = this->loop().scheduleRepeatingTimer(0.01, [&] { ++ticks; });

    ASSERT_TRUE(this->driver.runUntil(0.02, [&] { return ticks >= 2; }));
    this->loop().invalidateTimer(id);
    // Taken from the counter and not assumed to be 2, because on real time more ticks may have
    // passed before the wait ended.
    const int ticksAtInvalidate = ticks;
    this->driver.runFor(0.05);
    EXPECT_EQ(ticks, ticksAtInvalidate);
}

TYPED_TEST(RunLoopContractTest, CancellingCallsLeavesTimersRunning) {
    int ticks = 0;
    const RunLoop::TimerId id = this->loop().scheduleRepeatingTimer(0.01, [&] { ++ticks; });
    // Timers have no target, so neither a cancel for a target nor one for null may reach them.
    this->loop().cancelPreviousPerformRequestsWithTarget(&this->targetA);
    this->loop().cancelPreviousPerformRequestsWithTarget(nullptr);

    EXPECT_TRUE(this->driver.runUntil(0.03, [&] { return ticks >= 3; }));
    this->loop().invalidateTimer(id);
}

TYPED_TEST(RunLoopContractTest, TooShortIntervalsTickWithoutStarvingCalls) {
    // NaN is false in each ordering comparison, so a plain test for being smaller than the minimum
    // would let it through.
    const double intervals[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
    for (double interval : intervals) {
        SCOPED_TRACE(interval);
        this->log.clear();
        int ticks = 0;
        const RunLoop::TimerId id = this->loop().scheduleRepeatingTimer(interval, [&] { ++ticks; });
        this->loop().performAfterDelay(&this->targetA, 0.01, this->logs("call"));

        // Asks for both, several ticks and the one call, so a timer that fires without a pause may
        // not keep the call from its turn.
        ASSERT_TRUE(this->driver.runUntil(0.01, [&] { return ticks >= 5 && this->logHas(1); }));
        this->loop().invalidateTimer(id);
    }
}

TYPED_TEST(RunLoopContractTest, UnknownOrStaleTimerIdsAreIgnored) {
    int ticks = 0;
    const RunLoop::TimerId stale = this->loop().scheduleRepeatingTimer(0.01, [] {});
    this->loop().invalidateTimer(stale);
    const RunLoop::TimerId live = this->loop().scheduleRepeatingTimer(0.01, [&] { ++ticks; });

    // Comes after the live timer was made: if the loop had given the old id out again, this would
    // stop the wrong timer.
    this->loop().invalidateTimer(stale);
    this->loop().invalidateTimer(0);
    // An id that has not been given out. It must not be mistaken for the live timer.
    this->loop().invalidateTimer(live + 1000);

    EXPECT_TRUE(this->driver.runUntil(0.03, [&] { return ticks >= 3; }));
    this->loop().invalidateTimer(live);
    this->loop().invalidateTimer(live);
    EXPECT_EQ(this->driver.timerCount(), 0u);
}

TYPED_TEST(RunLoopContractTest, TimerIdsAreNonZeroAndNeverReused) {
    std::set<RunLoop::TimerId> ids;
    // The first round's timers are all invalidated before the second begins. A loop that reused
    // ids would leave five in the set instead of ten.
    for (int round = 0; round < 2; ++round) {
        std::vector<RunLoop::TimerId> made;
        for (int i = 0; i < 5; ++i)
            made.push_back(this->loop().scheduleRepeatingTimer(1.0, [] {}));
        for (RunLoop::TimerId id : made) {
            EXPECT_NE(id, 0u);
            ids.insert(id);
            this->loop().invalidateTimer(id);
        }
    }
    EXPECT_EQ(ids.size(), 10u);
}

TYPED_TEST(RunLoopContractTest, DestroyingTheLoopDropsEverythingPending) {
    int ticks = 0;
    this->loop().performAfterDelay(&this->targetA, 0.01, this->logs("call"));
    this->loop().scheduleRepeatingTimer(0.01, [&] { ++ticks; });

    this->driver.destroyLoop();
    // Lets the Qt event loop run on past the due times, where a timer that outlived its loop would
    // fire.
    this->driver.runFor(0.05);
    EXPECT_TRUE(this->log.empty());
    EXPECT_EQ(ticks, 0);
}

// Only the manual loop has a clock that tests can read.
class ManualRunLoopTest : public testing::Test {
protected:
    ManualRunLoop loop;
    std::vector<double> times;
    const int target = 0;
    const int otherTarget = 0;

    std::function<void()> recordsTime() {
        // Reads the clock from inside the call, so it records the time the loop shows while the
        // item runs.
        return [this] { times.push_back(loop.now()); };
    }
};

TEST_F(ManualRunLoopTest, ClockMovesToEachDueTimeThenToTheEndOfTheAdvance) {
    EXPECT_EQ(loop.now(), 0.0);
    loop.performAfterDelay(&target, 0.25, recordsTime());
    loop.performAfterDelay(&target, 0.1, recordsTime());
    loop.performAfterDelay(&target, 0.7, recordsTime());

    // advanceBy returns how many items it ran. Here these are the calls at 0.1 and 0.25, and the
    // one at 0.7 has to wait.
    EXPECT_EQ(loop.advanceBy(0.5), 2u);
    EXPECT_EQ(times, (std::vector<double>{0.1, 0.25}));
    // After the last due call the clock goes on to the end of the advance and does not stay at
    // 0.25.
    EXPECT_EQ(loop.now(), 0.5);
    EXPECT_EQ(loop.nextDueTime(), 0.7);
}

TEST_F(ManualRunLoopTest, NothingRunsBeforeItsTime) {
    loop.performAfterDelay(&target, 0.2, recordsTime());
    // Short of the due time by 0.0001, so whatever tolerance the loop allows for rounding has to
    // be smaller than that.
    EXPECT_EQ(loop.advanceBy(0.1999), 0u);
    EXPECT_EQ(loop.advanceBy(0.0001), 1u);
    // The call sees its own due time, not the sum of the two steps.
    EXPECT_EQ(times, (std::vector<double>{0.2}));
}

TEST_F(ManualRunLoopTest, CallsScheduledDuringAnAdvanceRunInItWhenDue) {
    loop.performAfterDelay(&target, 0.2, [this] {
        times.push_back(loop.now());
        loop.performAfterDelay(&target, 0.02, [this] {
            times.push_back(loop.now());
            loop.performAfterDelay(&target, 0.02, recordsTime());
        });
    });

    // The calls are due at 0.2, 0.22 and 0.24, each counted from the run of the one before, so an
    // advance to 0.23 runs two and leaves the third.
    loop.advanceBy(0.23);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[1], 0.22);
    EXPECT_EQ(loop.pendingCallCount(&target), 1u);
    EXPECT_DOUBLE_EQ(loop.nextDueTime().value(), 0.24);
}

TEST_F(ManualRunLoopTest, SumsOfDecimalStepsDoNotLeaveADueCallBehind) {
    loop.performAfterDelay(&target, 0.8, recordsTime());
    // Seven steps come to about 0.7, so nothing may have run yet.
    for (int i = 0; i < 7; ++i)
        loop.advanceBy(0.1);
    ASSERT_TRUE(times.empty());
    loop.advanceBy(0.1); // 0.1 added eight times is a little less than 0.8.
    EXPECT_EQ(times.size(), 1u);
}

TEST_F(ManualRunLoopTest, TiesKeepSchedulingOrderAcrossCallsAndTicks) {
    std::vector<std::string> order;
    loop.scheduleRepeatingTimer(0.05, [&] { order.push_back("tick"); });
    loop.performAfterDelay(&target, 0.05, [&] { order.push_back("call 1"); });
    loop.performAfterDelay(&otherTarget, 0.05, [&] { order.push_back("call 2"); });
    // Scheduled before the tick at 0.1 was queued (at 0.05), so it runs first.
    loop.performAfterDelay(&target, 0.1, [&] { order.push_back("call 3"); });

    // At 0.05 the tick and calls 1 and 2 run in the order they were scheduled; at 0.1 call 3 runs
    // before the second tick.
    loop.advanceBy(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "call 1", "call 2", "call 3", "tick"}));
}

TEST_F(ManualRunLoopTest, TimerTicksDoNotDrift) {
    int ticks = 0;
    loop.scheduleRepeatingTimer(0.05, [&] {
        ++ticks;
        times.push_back(loop.now());
    });
    loop.advanceBy(1.0);
    EXPECT_EQ(ticks, 20);
    // The twentieth tick must fall on exactly 1.0, so rounding errors may not pile up from one
    // tick to the next.
    EXPECT_EQ(times.back(), 1.0);
    loop.advanceBy(5.0);
    // The clock is now at 6.0, and 6.0 / 0.05 gives 120 ticks in all.
    EXPECT_EQ(ticks, 120);
}

TEST_F(ManualRunLoopTest, TimerStartsCountingWhenMade) {
    loop.advanceBy(0.33);
    loop.scheduleRepeatingTimer(0.1, recordsTime());
    // The ticks come at 0.33 + 0.1 = 0.43 and at 0.53. The next, at 0.63, lies beyond the end at
    // 0.58.
    loop.advanceBy(0.25);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[0], 0.43);
    EXPECT_DOUBLE_EQ(times[1], 0.53);
}

TEST_F(ManualRunLoopTest, TooShortIntervalIsOneMillisecond) {
    loop.scheduleRepeatingTimer(0.0, recordsTime());
    // Ten milliseconds hold ten ticks, the last of them right at the end of the advance. The first
    // comes after one interval, not at once.
    EXPECT_EQ(loop.advanceBy(0.01), 10u);
    EXPECT_DOUBLE_EQ(times.front(), RunLoop::kMinimumInterval);
}

TEST_F(ManualRunLoopTest, ACallReschedulingItselfWithNoDelayCannotHangAnAdvance) {
    std::size_t runs = 0;
    // A named std::function, because a lambda cannot refer to itself by name.
    std::function<void()> again = [&] {
        ++runs;
        loop.performAfterDelay(&target, 0.0, again);
    };
    loop.performAfterDelay(&target, 0.1, again);

    // Each run queues another call for the same moment, so the clock could never move past 0.1.
    // The advance gives up after its maximum number of runs.
    EXPECT_EQ(loop.advanceBy(1.0), ManualRunLoop::kMaximumRunsPerAdvance);
    EXPECT_EQ(runs, ManualRunLoop::kMaximumRunsPerAdvance);
    // The clock stays where the runs were, since later due times have not been reached.
    EXPECT_DOUBLE_EQ(loop.now(), 0.1);
    // One more call is still pending when the advance gives up. Once it is dropped, the next
    // advance covers its full second, from 0.1 to 1.1.
    loop.cancelPreviousPerformRequestsWithTarget(&target);
    EXPECT_EQ(loop.advanceBy(1.0), 0u);
    EXPECT_DOUBLE_EQ(loop.now(), 1.1);
}

TEST_F(ManualRunLoopTest, BadAdvancesDoNotMoveTheClockButRunWhatIsDueNow) {
    loop.performAfterDelay(&target, 0.0, recordsTime());
    // A negative or NaN step counts as zero, and an advance of zero still runs what is already
    // due.
    EXPECT_EQ(loop.advanceBy(-1.0), 1u);
    loop.performAfterDelay(&target, 0.0, recordsTime());
    EXPECT_EQ(loop.advanceBy(std::numeric_limits<double>::quiet_NaN()), 1u);
    EXPECT_EQ(loop.now(), 0.0);
}

TEST_F(ManualRunLoopTest, RunNextRunsOneItemAtItsTime) {
    EXPECT_FALSE(loop.runNext());
    EXPECT_FALSE(loop.nextDueTime().has_value());
    loop.performAfterDelay(&target, 0.3, recordsTime());
    loop.performAfterDelay(&target, 0.1, recordsTime());

    // Moves the clock to the due time by itself, without an advance, and picks the earlier call
    // although it was requested second.
    EXPECT_TRUE(loop.runNext());
    EXPECT_EQ(times, (std::vector<double>{0.1}));
    EXPECT_EQ(loop.now(), 0.1);
    EXPECT_TRUE(loop.runNext());
    EXPECT_EQ(loop.now(), 0.3);
    EXPECT_FALSE(loop.runNext());
}

TEST_F(ManualRunLoopTest, CountsPendingCallsPerTargetAndTimers) {
    loop.performAfterDelay(&target, 0.1, [] {});
    loop.performAfterDelay(&target, 0.2, [] {});
    loop.performAfterDelay(&otherTarget, 0.1, [] {});
    const RunLoop::TimerId timer = loop.scheduleRepeatingTimer(0.05, [] {});
    EXPECT_EQ(loop.pendingCallCount(&target), 2u);
    EXPECT_EQ(loop.pendingCallCount(&otherTarget), 1u);
    // Timers are counted apart from calls, so the total is 3 and not 4.
    EXPECT_EQ(loop.pendingCallCount(), 3u);
    EXPECT_EQ(loop.timerCount(), 1u);
    // The earliest of calls and timers together: the first tick is due before any call.
    EXPECT_EQ(loop.nextDueTime(), 0.05);

    // Runs the two calls due at 0.1, one for each target, and leaves the one at 0.2. The timer
    // stays, with its next tick before that.
    loop.advanceBy(0.1);
    EXPECT_EQ(loop.pendingCallCount(&target), 1u);
    EXPECT_EQ(loop.pendingCallCount(), 1u);
    loop.invalidateTimer(timer);
    EXPECT_EQ(loop.timerCount(), 0u);
    // With the timer gone, its next tick no longer counts and the remaining call is next.
    EXPECT_EQ(loop.nextDueTime(), 0.2);
}

TEST_F(ManualRunLoopTest, HugeDelaysWaitTheLongestDelay) {
    // Infinity is cut down to the longest delay, unlike NaN and minus infinity, which run without
    // delay. The clock is still at 0, so the due time equals the delay.
    loop.performAfterDelay(&target, std::numeric_limits<double>::infinity(), recordsTime());
    EXPECT_EQ(loop.nextDueTime(), RunLoop::kMaximumDelay);
}

} // namespace
