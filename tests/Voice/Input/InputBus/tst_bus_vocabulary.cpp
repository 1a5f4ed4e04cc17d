// The words the bus exchanges with its consumers: lane names, subscription handles, error texts,
// and the session switch that turns the bus off after repeated fallbacks.
#include "support/ManualClock.h"
#include "Voice/Input/InputBus/BusError.h"
#include "Voice/Input/InputBus/BusFallbackBudget.h"
#include "Voice/Input/InputBus/TapID.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "support/RecordingEventLog.h"

#include <QTest>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

// The slots share no state: each builds its own handles, errors or budget, so they can run in any
// order or singly.
class TestBusVocabulary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lanesPrintTheirNames()
    {
        // The classifier lane prints with an "ambient." prefix that its enumerator lacks, so a
        // printed name cannot be derived from the enumerator.
        QCOMPARE(TapIDs::description(TapID::ambientRaw), u"ambient.raw"_s);
        QCOMPARE(TapIDs::description(TapID::ambient16k), u"ambient.16k"_s);
        QCOMPARE(TapIDs::description(TapID::classifier), u"ambient.classifier"_s);
        QCOMPARE(TapIDs::description(TapID::recorderRaw), u"recorder.raw"_s);
        QCOMPARE(TapIDs::description(TapID::recorderVPIO), u"recorder.vpio"_s);
        QCOMPARE(TapIDs::engineLane(TapID::classifier), BusEngineLane::primary);
        QCOMPARE(TapIDs::engineLane(TapID::recorderVPIO), BusEngineLane::secondary);
    }

    void subscriptionLeavesExactlyOnce()
    {
        QList<QPair<QUuid, TapID>> calls;
        const QUuid id = QUuid::createUuid();
        {
            // The list lives outside this block because the handle may still call back from its
            // destructor at the closing brace.
            TapSubscription subscription(id, TapID::ambient16k, [&](const QUuid &cancelled, TapID tap) {
                calls.append({cancelled, tap});
            });
            subscription.cancel();
            subscription.cancel();
        }
        // Checked after the block has closed, so two cancels and the destructor together had three
        // chances to report and only one may show.
        QCOMPARE(calls, (QList<QPair<QUuid, TapID>>{{id, TapID::ambient16k}}));

        // Dropped without a cancel: it leaves on its own.
        calls.clear();
        { TapSubscription dropped(id, TapID::classifier, [&](const QUuid &c, TapID tap) { calls.append({c, tap}); }); }
        QCOMPARE(calls.size(), 1);
    }

    void racingCancelsLeaveOnce()
    {
        std::atomic<int> calls{0};
        for (int round = 0; round < 50; ++round) {
            // Each round needs a fresh handle, since one that has left cannot report again.
            calls = 0;
            TapSubscription subscription(QUuid::createUuid(), TapID::ambientRaw, [&](const QUuid &, TapID) { ++calls; });
            std::thread first([&] { subscription.cancel(); });
            std::thread second([&] { subscription.cancel(); });
            // Both joins come before the check: QCOMPARE returns from the slot on failure, and
            // destroying a joinable std::thread terminates the program.
            first.join();
            second.join();
            QCOMPARE(calls.load(), 1);
        }
    }

    void errorTexts_data()
    {
        // An index into the error list built in errorTexts(), so rows and list must keep the same
        // order.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("not running") << 0 << u"AudioInputBusService is not running"_s;
        QTest::newRow("paused") << 1 << u"Bus paused for system sleep"_s;
        // The closing full stop comes from the holder's text; the message adds none of its own.
        QTest::newRow("lease holder as given") << 2 << u"Another VPIO lease is active: dictation."_s;
        QTest::newRow("zero-rate format")
            << 3 << u"Tap install failed: Primary engine returned zero-rate/zero-channel input format — engine likely not started"_s;
        // An empty underlying text leaves the prefix with its trailing space.
        QTest::newRow("empty underlying text") << 4 << u"Tap install failed: "_s;
    }

    void errorTexts()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        const QList<BusError> errors{
            BusError::busNotRunning(),
            BusError::busPausedForSleep(),
            BusError::vpioLeaseUnavailable(u"dictation."_s),
            BusErrors::wrapped(4, u"Primary engine returned zero-rate/zero-channel input format — engine likely not started"_s),
            BusErrors::wrapped(4, QString()),
        };
        QCOMPARE(errors[which].errorDescription(), text);
    }

    // The clock is moved by hand, so the fallbacks land at exact times: cold at 1 s, a at 11 s, b
    // at 111 s, c at 312 s and d at 313 s.
    void thirdFallbackInFiveMinutesDisablesTheSession()
    {
        ManualClock clock;
        RecordingEventLog log;
        BusFallbackBudget budget(clock, log);
        // Launch noise is forgiven.
        clock.advance(1000);
        budget.recordBusFallback(u"cold"_s);
        QCOMPARE(log.steps(), QStringList{u"bus_fallback_cold_boot_grace"_s});

        clock.advance(10000);
        budget.recordBusFallback(u"a"_s);
        clock.advance(100000);
        budget.recordBusFallback(u"b"_s);
        // If the cold fallback counted, cold, a and b would already be three within 110 s and this
        // would fail.
        QVERIFY(!budget.isSessionDisabled());
        // 301 s after the first, only the second is still in the window.
        clock.advance(201000);
        budget.recordBusFallback(u"c"_s);
        QVERIFY(!budget.isSessionDisabled());
        clock.advance(1000);
        // At 313 s the window holds b (202 s old), c (1 s old) and d, which makes the third.
        budget.recordBusFallback(u"d"_s);
        QVERIFY(budget.isSessionDisabled());
        const auto disabled = log.entries().last();
        QCOMPARE(disabled.payload.value(u"step"_s).toString(), u"bus_session_disabled"_s);
        QCOMPARE(disabled.payload.value(u"count_in_window"_s).toInt(), 3);
        // The entry carries the reason of the fallback that crossed the limit, not of the first
        // one in the window.
        QCOMPARE(disabled.payload.value(u"reason"_s).toString(), u"d"_s);
        // Never back, however long it stays quiet.
        clock.advance(3600000);
        // An hour on, b, c and d have all left the five-minute window, so the switch must be
        // latched and not recomputed from the count.
        QVERIFY(budget.isSessionDisabled());
    }
};

// Runs without a GUI application, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestBusVocabulary)
#include "tst_bus_vocabulary.moc"
