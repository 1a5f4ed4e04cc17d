#include "Core/GuardedSleep.h"
#include "support/ManualClock.h"
#include "Core/SystemClock.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A free function, not a capturing lambda: a lambda coroutine's captures die with the lambda.
QCoro::Task<void> waitThenMark(Clock &clock, qint64 delayMs, bool &resumed)
{
    co_await sleepFor(clock, delayMs);
    resumed = true;
}

// What a service's coroutine does: return at once when its context went during the wait.
QCoro::Task<void> guardedWaitThenMark(Clock &clock, qint64 delayMs, QObject *context, QList<QString> &steps)
{
    const bool waited = co_await GuardedSleep(clock, delayMs, *context);
    if (!waited) {
        steps << QStringLiteral("cancelled");
        co_return;
    }
    steps << QStringLiteral("waited");
}
}

class TestClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manualClockFiresInTimeOrder()
    {
        ManualClock clock;
        QList<QString> fired;
        clock.schedule(300, nullptr, [&] { fired << QStringLiteral("c"); });
        clock.schedule(100, nullptr, [&] { fired << QStringLiteral("a"); });
        clock.schedule(100, nullptr, [&] { fired << QStringLiteral("b"); });
        const auto cancelled = clock.schedule(200, nullptr, [&] { fired << QStringLiteral("x"); });
        clock.cancel(cancelled);

        clock.advance(99);
        QVERIFY(fired.isEmpty());
        QCOMPARE(clock.nextDueInMs(), 1);
        clock.advance(1);
        QCOMPARE(fired, (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(clock.nextDueInMs(), 200);
        clock.advance(500);
        QCOMPARE(fired.last(), QStringLiteral("c"));
        QCOMPARE(clock.monotonicMs(), 600);
        QCOMPARE(clock.pendingCount(), 0);
        QCOMPARE(clock.nextDueInMs(), -1);
    }

    void callbacksSeeTheirOwnDueTimeAndMayReschedule()
    {
        ManualClock clock;
        QList<qint64> seen;
        std::function<void()> tick = [&] {
            seen << clock.monotonicMs();
            if (seen.size() < 3)
                clock.schedule(50, nullptr, tick);
        };
        clock.schedule(50, nullptr, tick);
        clock.advance(1000);
        QCOMPARE(seen, (QList<qint64>{50, 100, 150}));
    }

    void repeatingUntilCancelledOrContextGone()
    {
        ManualClock clock;
        int ticks = 0;
        auto *context = new QObject;
        clock.scheduleRepeating(100, context, [&] { ++ticks; });
        clock.advance(350);
        QCOMPARE(ticks, 3);
        delete context;
        clock.advance(1000);
        QCOMPARE(ticks, 3);
    }

    // Callbacks due at one instant run in the order they were scheduled, whatever delay brought
    // each there, and one a callback queues for its own instant runs before the clock moves on,
    // after those queued before it: what a stand-in queues on a later turn lands before what the
    // caller queued after it.
    void callbacksDueTogetherRunInTheOrderQueued()
    {
        ManualClock clock;
        QList<QString> fired;
        clock.schedule(100, nullptr, [&] {
            fired << u"first, at 100"_s;
            clock.schedule(0, nullptr, [&] { fired << u"queued by the first"_s; });
            clock.schedule(0, nullptr, [&] { fired << u"queued next by the first"_s; });
        });
        clock.advance(40);
        clock.schedule(60, nullptr, [&] { fired << u"second, at 100"_s; });
        clock.schedule(61, nullptr, [&] { fired << u"after the instant"_s; });
        clock.advance(60);
        QCOMPARE(fired,
                 (QList<QString>{u"first, at 100"_s, u"second, at 100"_s, u"queued by the first"_s,
                                 u"queued next by the first"_s}));
        clock.advance(1);
        QCOMPARE(fired.last(), u"after the instant"_s);
    }

    // The monotonic reading may start elsewhere than 0; the wall clock still starts at its own.
    void wallClockFollowsAdvanceAndCanJump_data()
    {
        QTest::addColumn<qint64>("monotonicStartMs");
        QTest::newRow("from 0") << qint64(0);
        QTest::newRow("from elsewhere") << qint64(86'400'000);
    }
    void wallClockFollowsAdvanceAndCanJump()
    {
        QFETCH(qint64, monotonicStartMs);
        const QDateTime start(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        ManualClock clock(start, monotonicStartMs);
        QCOMPARE(clock.now(), start);
        QCOMPARE(clock.monotonicMs(), monotonicStartMs);
        bool fired = false;
        clock.schedule(1000, nullptr, [&] { fired = true; });
        QCOMPARE(clock.nextDueInMs(), 1000);
        clock.advance(1500);
        QVERIFY(fired);
        QCOMPARE(clock.now(), start.addMSecs(1500));
        clock.setNow(start.addDays(1));
        QCOMPARE(clock.now(), start.addDays(1));
        QCOMPARE(clock.monotonicMs(), monotonicStartMs + 1500);
    }

    void coroutinesWaitOnTheManualClock()
    {
        ManualClock clock;
        bool resumed = false;
        auto task = waitThenMark(clock, 400, resumed);
        clock.advance(399);
        QVERIFY(!resumed);
        clock.advance(1);
        QVERIFY(resumed);
    }

    // A wait whose context goes must end the coroutine (else its frame leaks) and run nothing
    // meant for after the delay; a finished wait must not answer the context's later end.
    void guardedWaitEndsWithItsContext()
    {
        ManualClock clock;
        QList<QString> steps;
        auto *context = new QObject;
        auto task = guardedWaitThenMark(clock, 400, context, steps);
        clock.advance(100);
        QVERIFY(steps.isEmpty());
        delete context;
        QCOMPARE(steps, QList<QString>{QStringLiteral("cancelled")});
        QVERIFY(task.isReady());
        clock.advance(1000);
        QCOMPARE(steps.size(), 1);
        QCOMPARE(clock.pendingCount(), 0);

        steps.clear();
        auto *kept = new QObject;
        auto finished = guardedWaitThenMark(clock, 400, kept, steps);
        clock.advance(400);
        QCOMPARE(steps, QList<QString>{QStringLiteral("waited")});
        delete kept;
        QCOMPARE(steps.size(), 1);
    }

    // A coarse timer may run up to 5 % early to share a wakeup; a precise one never does, and
    // cancels as any other. Started a few milliseconds apart, some would fall early.
    void preciseTimersNeverRunEarly()
    {
        constexpr qint64 delayMs = 150;
        constexpr int timers = 16;
        SystemClock clock;
        QObject context;
        QElapsedTimer elapsed;
        elapsed.start();
        QList<qint64> firedLate;
        bool cancelledFired = false;
        for (int i = 0; i < timers; ++i) {
            const qint64 dueMs = elapsed.elapsed() + delayMs;
            clock.schedulePrecisely(delayMs, &context, [&, dueMs] { firedLate.append(elapsed.elapsed() - dueMs); });
            QTest::qWait(3);
        }
        const auto id = clock.schedulePrecisely(10, &context, [&] { cancelledFired = true; });
        clock.cancel(id);
        QTRY_COMPARE_WITH_TIMEOUT(firedLate.size(), timers, 5000);
        for (qint64 late : std::as_const(firedLate))
            QVERIFY2(late >= 0, qPrintable(QStringLiteral("ran %1 ms early").arg(-late)));
        QVERIFY(!cancelledFired);
    }

    // A clock that runs a moving picture's frames starts and ends many timers a second: each may
    // wake its thread when due and must cost nothing more, neither an object to delete later nor
    // an event posted to the loop.
    void systemTimersPostNothingToTheLoop()
    {
        struct PostedEvents : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                count += event->type() == QEvent::DeferredDelete || event->type() == QEvent::MetaCall ? 1 : 0;
                return false;
            }
        } posted;
        QCoreApplication::instance()->installEventFilter(&posted);
        SystemClock clock;
        QObject context;
        int fired = 0;
        std::function<void()> next = [&] {
            if (++fired < 20)
                clock.schedule(1, &context, next);
        };
        clock.schedule(1, &context, next);
        for (int i = 0; i < 5; ++i)
            clock.cancel(clock.schedule(1, &context, [&] { fired = 1000; }));
        int ticks = 0;
        Clock::TimerId repeating = 0;
        repeating = clock.scheduleRepeating(2, &context, [&] {
            if (++ticks == 3)
                clock.cancel(repeating);
        });
        QTRY_COMPARE_WITH_TIMEOUT(fired, 20, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 5000);
        QTest::qWait(20);
        QCOMPARE(ticks, 3);
        QCoreApplication::instance()->removeEventFilter(&posted);
        QCOMPARE(posted.count, 0);
    }

    // A timer runs on its context's thread whichever thread starts or cancels it; a cancel from
    // another thread stops it there, and a context that goes takes its timers with it.
    void systemTimersRunOnTheirContextsThread()
    {
        SystemClock clock;
        QThread worker;
        worker.start();
        auto *context = new QObject;
        context->moveToThread(&worker);
        QAtomicPointer<QThread> ranOn;
        clock.schedule(5, context, [&] { ranOn.storeRelease(QThread::currentThread()); });
        QTRY_COMPARE_WITH_TIMEOUT(ranOn.loadAcquire(), &worker, 5000);

        QAtomicInt ticks;
        const auto ticking = clock.scheduleRepeating(2, context, [&] { ticks.fetchAndAddRelaxed(1); });
        QTRY_VERIFY_WITH_TIMEOUT(ticks.loadRelaxed() >= 3, 5000);
        clock.cancel(ticking);
        // The cancel reaches the worker's loop behind anything already queued there.
        QMetaObject::invokeMethod(
            context, [] {}, Qt::BlockingQueuedConnection);
        const int stoppedAt = ticks.loadRelaxed();
        QTest::qWait(20);
        QCOMPARE(ticks.loadRelaxed(), stoppedAt);

        QAtomicInt afterContext;
        // A start queued behind the context's end never reaches it, and leaves nothing behind.
        QSemaphore held;
        QMetaObject::invokeMethod(
            context, [&held] { held.acquire(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            context, [context] { delete context; }, Qt::QueuedConnection);
        clock.schedule(10, context, [&] { afterContext.storeRelaxed(1); });
        held.release();
        QTRY_COMPARE_WITH_TIMEOUT(clock.pendingCount(), 0, 5000);
        context = new QObject;
        context->moveToThread(&worker);
        clock.schedule(10, context, [&] { afterContext.storeRelaxed(1); });
        clock.scheduleRepeating(3, context, [&] { afterContext.storeRelaxed(1); });
        QMetaObject::invokeMethod(
            context, [context] { delete context; }, Qt::BlockingQueuedConnection);
        QTest::qWait(40);
        QCOMPARE(afterContext.loadRelaxed(), 0);
        worker.quit();
        worker.wait();
    }

    void systemClockRunsAndCancels()
    {
        SystemClock clock;
        QObject context;
        bool fired = false;
        bool cancelledFired = false;
        clock.schedule(10, &context, [&] { fired = true; });
        const auto id = clock.schedule(10, &context, [&] { cancelledFired = true; });
        clock.cancel(id);
        QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
        QTest::qWait(30);
        QVERIFY(!cancelledFired);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
