// The trail of the views in the event log: mount, unmount and mark events, and timings written
// only from the threshold on, with their rounding.
#include "DesignSystem/UITrace.h"
#include "support/RecordingEventLog.h"

#include <QJSEngine>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A monotonic clock the measured work moves forward.
struct SteppedNanoseconds {
    // Only the test moves this value, so a measured time is exactly what was added to it, whatever
    // the machine's speed.
    qint64 now = 1'000'000'000;
    UITrace::Nanoseconds reader()
    {
        // The reader holds a pointer to this object, so the clock must stay in place and outlive
        // the trace that reads it. The tests declare it before the trace.
        return [this] { return now; };
    }
};
}

// Lets a script move the stepped clock, in microseconds.
class ClockDriver : public QObject
{
    Q_OBJECT

public:
    explicit ClockDriver(SteppedNanoseconds &clock)
        : m_clock(clock)
    {
    }
    // Widened before the multiplication: in plain int, anything above 2,147,483 microseconds would
    // overflow. A step of 100 adds 100,000 ns, which is 0.1 ms.
    Q_INVOKABLE void advance(int microseconds) { m_clock.now += qint64(microseconds) * 1000; }

private:
    // A reference, not a copy: the script has to move the same clock that the trace reads.
    SteppedNanoseconds &m_clock;
};

class TestUITrace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Mount and unmount put the name under "view", a mark puts it under "label".
    void viewEvents_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantMap>("payload");
        QTest::newRow("mount") << u"mount"_s << u"home"_s << u"\u2191 MOUNT home"_s
                               << QVariantMap{{u"step"_s, u"ui_mount"_s}, {u"view"_s, u"home"_s}};
        QTest::newRow("unmount") << u"unmount"_s << u"home"_s << u"\u2193 UNMOUNT home"_s
                                 << QVariantMap{{u"step"_s, u"ui_unmount"_s}, {u"view"_s, u"home"_s}};
        QTest::newRow("mark") << u"mark"_s << u"route_change"_s << u"\u2022 route_change"_s
                              << QVariantMap{{u"step"_s, u"ui_mark"_s}, {u"label"_s, u"route_change"_s}};
        // An empty name is still logged: the message keeps its trailing space and the payload its
        // "view" key.
        QTest::newRow("mount without a name") << u"mount"_s << QString() << u"\u2191 MOUNT "_s
                                              << QVariantMap{{u"step"_s, u"ui_mount"_s}, {u"view"_s, QString()}};
    }

    void viewEvents()
    {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QVariantMap, payload);
        RecordingEventLog log;
        UITrace trace(log);
        if (operation == u"mount")
            trace.logMount(name);
        else if (operation == u"unmount")
            trace.logUnmount(name);
        else
            trace.mark(name);
        const auto entries = log.entries();
        // Exactly one event for each call.
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].kind, EventKind::perfStep);
        QCOMPARE(entries[0].message, message);
        QCOMPARE(entries[0].host, QString());
        // The whole map is compared, so an extra key fails as well as a missing one.
        QCOMPARE(entries[0].payload, payload);
    }

    void timings_data()
    {
        QTest::addColumn<qint64>("tookNs");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("hundredths");
        // The last two columns are not read when nothing is written.
        QTest::newRow("0.29 ms, under the threshold") << qint64(290'000) << false << QString() << qint64(0);
        // The threshold is inclusive: a time equal to it is written.
        QTest::newRow("0.3 ms, at the threshold") << qint64(300'000) << true << u"\u23F1 render [0.3ms]"_s << qint64(30);
        // 1.125 ms is 112.5 hundredths, which gives 113 in the payload, while the message keeps
        // one decimal and reads 1.1.
        QTest::newRow("1.125 ms rounds away from zero") << qint64(1'125'000) << true << u"\u23F1 render [1.1ms]"_s << qint64(113);
        QTest::newRow("1.234 ms") << qint64(1'234'000) << true << u"\u23F1 render [1.2ms]"_s << qint64(123);
    }

    void timings()
    {
        QFETCH(qint64, tookNs);
        QFETCH(bool, written);
        QFETCH(QString, message);
        QFETCH(qint64, hundredths);
        RecordingEventLog log;
        SteppedNanoseconds clock;
        UITrace trace(log, clock.reader());
        // The clock moves only inside the measured function, so the trace sees exactly `tookNs`
        // between its readings.
        const int result = trace.measure(u"render"_s, 0.3, [&] {
            clock.now += tookNs;
            return 42;
        });
        // The function's result comes back whether or not the timing was written.
        QCOMPARE(result, 42);
        const auto entries = log.entries();
        QCOMPARE(entries.size(), written ? 1 : 0);
        if (!written)
            return;
        QCOMPARE(entries[0].kind, EventKind::perfStep);
        QCOMPARE(entries[0].message, message);
        QCOMPARE(entries[0].payload.value(u"step"_s), u"ui_perf"_s);
        QCOMPARE(entries[0].payload.value(u"label"_s), u"render"_s);
        QCOMPARE(entries[0].payload.value(u"ms_x100"_s).toLongLong(), hundredths);
    }

    // View code measures a script function the same way.
    void measuresScriptWork()
    {
        RecordingEventLog log;
        SteppedNanoseconds clock;
        UITrace trace(log, clock.reader());
        // Shares the clock with the trace, so a script's `clock.advance` lengthens what
        // `trace.measure` sees.
        ClockDriver driver(clock);
        QJSEngine engine;
        engine.globalObject().setProperty(u"trace"_s, engine.newQObject(&trace));
        engine.globalObject().setProperty(u"clock"_s, engine.newQObject(&driver));
        // The engine takes ownership of wrapped objects that have no parent and could delete them
        // when it collects garbage. These two live on the stack, so they must stay owned by C++.
        QJSEngine::setObjectOwnership(&trace, QJSEngine::CppOwnership);
        QJSEngine::setObjectOwnership(&driver, QJSEngine::CppOwnership);
        // 100 microseconds are 0.1 ms, under the threshold of 0.3: the result is returned and
        // nothing is logged.
        const QJSValue fast = engine.evaluate(u"trace.measure('list', 0.3, function() { clock.advance(100); return 7 })"_s);
        QCOMPARE(fast.toInt(), 7);
        QCOMPARE(log.entries().size(), 0);
        // 500 microseconds are 0.5 ms, over the threshold, logged as 50 hundredths. Returning a
        // text this time shows that results of different types pass through.
        const QJSValue slow = engine.evaluate(u"trace.measure('list', 0.3, function() { clock.advance(500); return 'done' })"_s);
        QCOMPARE(slow.toString(), u"done"_s);
        QCOMPARE(log.entries().size(), 1);
        QCOMPARE(log.entries()[0].payload.value(u"ms_x100"_s).toLongLong(), 50);
    }
};

// The trace and the script engine need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestUITrace)
#include "tst_ui_trace.moc"
