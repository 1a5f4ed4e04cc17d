// The system-output monitor on the manual clock with a scripted sound server: the live answer,
// the 10 s history of its announced changes and its windows, and the ring and replay correlation
// as units.
#include "Voice/Input/OutputMonitor/LiveSystemAudioOutputMonitor.h"
#include "Voice/Input/OutputMonitor/OutputAudioRing.h"
#include "Voice/Input/OutputMonitor/ReplayCorrelation.h"

#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedAudioHardware.h"

#include <QCoreApplication>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

// Lets the optional answer serve as a test data column. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<bool>)

namespace
{
std::vector<float> noise(size_t count, unsigned seed = 7)
{
    // The fixed seed repeats the same samples on each run. Noise resembles itself only when
    // exactly aligned, so a wrong lag gives a correlation near zero, which a steady tone would
    // not.
    std::mt19937 generator(seed);
    std::normal_distribution<float> normal(0, 0.3f);
    std::vector<float> samples(count);
    for (float &sample : samples)
        sample = normal(generator);
    return samples;
}

// `source` delayed by `delay` samples (zeros in front), cut to the same length.
std::vector<float> delayed(const std::vector<float> &source, size_t delay)
{
    // The delay must not exceed the length of the source, or the copy would run backwards. With
    // 16000 samples and a delay of 100, the first 15900 are kept and the last 100 fall off the
    // end.
    std::vector<float> shifted(source.size(), 0.0f);
    std::copy(source.begin(), source.end() - std::ptrdiff_t(delay), shifted.begin() + std::ptrdiff_t(delay));
    return shifted;
}

// The streams change and the server's announcement of it reaches the monitor.
void announce(ScriptedAudioHardware &hardware, std::optional<QList<bool>> paused)
{
    // The change reaches the monitor as a posted event, so without the call that follows the
    // monitor would not have heard of it when the test asks. The clock does not move.
    hardware.setPlaybackStreams(std::move(paused));
    QCoreApplication::sendPostedEvents();
}
}

class TestSystemOutputMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLiveAnswerReadsThePlaybackStreams_data()
    {
        // The list holds one entry per stream, true for a paused one. An empty list is a known
        // silence, while an empty optional means the streams could not be read, and the two must
        // give different answers.
        QTest::addColumn<std::optional<QList<bool>>>("paused");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<SystemOutputActivity>("activity");
        QTest::newRow("no stream") << std::optional(QList<bool>()) << true << SystemOutputActivity::inactive;
        QTest::newRow("a paused stream") << std::optional(QList<bool>{true}) << true << SystemOutputActivity::inactive;
        QTest::newRow("one of two playing") << std::optional(QList<bool>{true, false}) << true << SystemOutputActivity::active;
        QTest::newRow("streams unreadable") << std::optional<QList<bool>>() << true << SystemOutputActivity::unavailable;
        // The stream is playing, yet an unreachable server outweighs it: the answer is
        // unavailable, not active.
        QTest::newRow("no server") << std::optional(QList<bool>{false}) << false << SystemOutputActivity::unavailable;
    }
    void theLiveAnswerReadsThePlaybackStreams()
    {
        QFETCH(std::optional<QList<bool>>, paused);
        QFETCH(bool, reachable);
        QFETCH(SystemOutputActivity, activity);
        ScriptedAudioHardware hardware;
        hardware.setPlaybackStreams(paused);
        if (!reachable)
            hardware.setServerState(AudioServerState::unreachable);
        ManualClock clock;
        // The live answer needs no tracking to be started, and the monitor accepts a null event
        // log.
        LiveSystemAudioOutputMonitor monitor(hardware, clock, nullptr);
        QCOMPARE(monitor.systemOutputActivity(), activity);
        QCOMPARE(systemOutputActivityFromRaw(rawValue(activity)), std::optional(activity));
    }

    void theHistoryAnswersForWindowsItCovers_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<qint64>("fromAgoMs");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("3 s of silence, last 2 s") << QString() << qint64(2000) << std::optional(false);
        QTest::newRow("one active sample") << u"active"_s << qint64(2000) << std::optional(true);
        // A single unknown stretch of 50 ms takes the answer away for the whole window, because
        // silence can no longer be claimed.
        QTest::newRow("one unavailable sample") << u"unavailable"_s << qint64(2000) << std::optional<bool>();
        // Tracking began 3000 ms before the question, so this window opens 200 ms too early and
        // gets no answer. The next one opens 100 ms too early and is still accepted.
        QTest::newRow("window before sampling began") << QString() << qint64(3200) << std::optional<bool>();
        QTest::newRow("window just within the first sample") << QString() << qint64(3100) << std::optional(false);
    }
    void theHistoryAnswersForWindowsItCovers()
    {
        QFETCH(QString, during);
        QFETCH(qint64, fromAgoMs);
        QFETCH(std::optional<bool>, answer);
        ScriptedAudioHardware hardware;
        ManualClock clock;
        LiveSystemAudioOutputMonitor monitor(hardware, clock, nullptr);
        monitor.startOutputActivityTracking();
        QVERIFY(monitor.isOutputActivityTracking());
        // Timeline: tracking starts at 0, the state under test lasts from 2000 to 2050 ms, and the
        // question is put at 3000 ms. A window of 2000 ms reaches back to 1000 and so contains it.
        clock.advance(2000);
        if (during == u"active")
            announce(hardware, QList<bool>{false});
        else if (during == u"unavailable")
            announce(hardware, std::nullopt);
        clock.advance(50);
        announce(hardware, QList<bool>());
        clock.advance(950);
        const QDateTime now = clock.now();
        QCOMPARE(monitor.systemOutputWasActive(now.addMSecs(-fromAgoMs), now), answer);
    }

    // Nothing polls: the history holds what the server announced, one change per change, and
    // the monitor sets no timer that would wake the application while the output stays as it is.
    void theHistoryKeepsTenSecondsOfAnnouncedChanges()
    {
        ScriptedAudioHardware hardware;
        // Set before tracking starts and not announced afterwards, so the history has to read the
        // current state when it starts. Otherwise the first second would be missing.
        hardware.setPlaybackStreams(QList<bool>{false});
        ManualClock clock;
        LiveSystemAudioOutputMonitor monitor(hardware, clock, nullptr);
        monitor.startOutputActivityTracking();
        QCOMPARE(clock.pendingCount(), 0);
        clock.advance(1000);
        announce(hardware, QList<bool>());
        // The same answer announced again, and a second start, change nothing: the active second is
        // still remembered.
        announce(hardware, QList<bool>{true});
        monitor.startOutputActivityTracking();
        QCOMPARE(clock.pendingCount(), 0);
        clock.advance(9000);
        QDateTime now = clock.now();
        // The clock stands at 10000 ms, so the window is 0 to 1000, the second in which the stream
        // played and the very edge of what is kept.
        QCOMPARE(monitor.systemOutputWasActive(now.addSecs(-10), now.addSecs(-9)), std::optional(true));
        // What is more than 10 s old is gone.
        clock.advance(1050);
        now = clock.now();
        // At 11050 ms the same window, 0 to 1000, has aged out. The answer is unknown, not false,
        // as the history can no longer tell.
        QCOMPARE(monitor.systemOutputWasActive(now.addMSecs(-11050), now.addMSecs(-10050)), std::optional<bool>());
        QCOMPARE(monitor.systemOutputWasActive(now.addSecs(-9), now), std::optional(false));
        monitor.stopOutputActivityTracking();
        QVERIFY(!monitor.isOutputActivityTracking());
        QCOMPARE(clock.pendingCount(), 0);
        // The same window was answered a moment ago, so stopping discards the history as well as
        // ending the tracking.
        QCOMPARE(monitor.systemOutputWasActive(now.addSecs(-9), now), std::optional<bool>());
    }

    void withoutATapNothingIsMeasured()
    {
        ScriptedAudioHardware hardware;
        ManualClock clock;
        RecordingEventLog log;
        LiveSystemAudioOutputMonitor monitor(hardware, clock, &log);
        const QDateTime now = clock.now();
        QVERIFY(!monitor.isRunning());
        QVERIFY(!monitor.lastError());
        QVERIFY(monitor.samples(now.addSecs(-1), now).empty());
        // The measured variant says that there was nothing to measure, whereas the two below turn
        // that into 0.0. A caller that must tell no match from no data needs this one.
        QCOMPARE(monitor.measuredCorrelationWith(noise(16000), now.addSecs(-1), now), std::nullopt);
        QCOMPARE(monitor.correlationWith(noise(16000), now.addSecs(-1), now), 0.0);
        QCOMPARE(monitor.correlationWithAudioFile(u"/nonexistent.wav"_s, now.addSecs(-1), now), 0.0);
        monitor.stop(u"app terminating"_s);
        QCOMPARE(log.steps(), QStringList{u"system_audio_output_monitor_stop_noop"_s});
        QCOMPARE(log.entries().first().payload.value(u"reason"_s).toString(), u"app terminating"_s);
        // Built without an event log, the stop records nothing anywhere.
        LiveSystemAudioOutputMonitor silentMonitor(hardware, clock, nullptr);
        silentMonitor.stop(u"app terminating"_s);
        // The count is still the one entry written by the first monitor.
        QCOMPARE(log.steps().size(), 1);
    }

    void theRingReadsOutWholeChunks_data()
    {
        QTest::addColumn<qint64>("fromMs");
        QTest::addColumn<qint64>("toMs");
        QTest::addColumn<QList<int>>("chunks");
        // Four chunks of 0.1 s starting at 0, 100, 200 and 300 ms.
        QTest::newRow("whole ring") << qint64(-500) << qint64(1000) << QList<int>{0, 1, 2, 3};
        QTest::newRow("inside chunks 1 and 2") << qint64(150) << qint64(250) << QList<int>{1, 2};
        // Both ends of the window are inclusive: chunk 0 ends at 100 ms and chunk 1 starts there,
        // so an instant window touches both.
        QTest::newRow("from at a chunk's end") << qint64(100) << qint64(100) << QList<int>{0, 1};
        // A window wholly before the stored audio still yields the oldest chunk, although they do
        // not overlap. On the other side there is no such allowance: chunk 3 ends at 400 ms, so a
        // window from 401 gets nothing.
        QTest::newRow("before the oldest keeps the oldest") << qint64(-900) << qint64(-500) << QList<int>{0};
        QTest::newRow("after the newest") << qint64(401) << qint64(900) << QList<int>{};
        // A reversed window is empty; its ends are not swapped.
        QTest::newRow("from after to") << qint64(300) << qint64(200) << QList<int>{};
    }
    void theRingReadsOutWholeChunks()
    {
        QFETCH(qint64, fromMs);
        QFETCH(qint64, toMs);
        QFETCH(QList<int>, chunks);
        const QDateTime base(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC);
        // The capacity is given in samples and kept in chunks: 960000 / 1600 = 600, a minute at
        // 0.1 s per chunk.
        OutputAudioRing ring(960000, 1600);
        QCOMPARE(ring.capacityChunks(), 600);
        for (int i = 0; i < 4; ++i)
            QVERIFY(ring.append(std::vector<float>(1600, float(i)), base.addMSecs(100 * i)));
        // A chunk one sample short is refused and must leave no trace: its level of 9 would show
        // up in the whole ring row.
        QVERIFY(!ring.append(std::vector<float>(1599, 9.0f), base.addMSecs(400)));
        std::vector<float> expected;
        // Each chunk is filled with its own index, so the expected samples show which chunks came
        // out and in what order, oldest first.
        for (const int chunk : chunks)
            expected.insert(expected.end(), 1600, float(chunk));
        QCOMPARE(ring.snapshot(base.addMSecs(fromMs), base.addMSecs(toMs)), expected);
        ring.clear();
        QVERIFY(ring.snapshot(base.addMSecs(-500), base.addMSecs(1000)).empty());
    }

    void aFullRingDropsItsOldestChunk()
    {
        const QDateTime base(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC);
        // Room for two chunks. The third append still succeeds and pushes out chunk 0, and the
        // snapshot stays in time order after the wrap.
        OutputAudioRing ring(3200, 1600);
        for (int i = 0; i < 3; ++i)
            QVERIFY(ring.append(std::vector<float>(1600, float(i)), base.addMSecs(100 * i)));
        std::vector<float> expected(1600, 1.0f);
        expected.insert(expected.end(), 1600, 2.0f);
        QCOMPARE(ring.snapshot(base.addSecs(-1), base.addSecs(1)), expected);
    }

    void correlationFindsTheSameSoundWithinTwentyMilliseconds_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<size_t>("n");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("itself") << u"self"_s << size_t(16000) << 1.0 - 1e-6 << 1.0;
        // An inverted signal counts as the same sound, so the peak is taken without regard to
        // sign. The upper limit of 1.0 also means that rounding must not push the result above
        // one.
        QTest::newRow("its negation") << u"negation"_s << size_t(16000) << 1.0 - 1e-6 << 1.0;
        // The limit of 320 samples is 20 ms at 16 kHz. A delay of 100 lies inside it and 15900 of
        // 16000 samples still line up, while the delay of 400 in the next row is out of reach and
        // leaves chance agreement.
        QTest::newRow("delayed 100 samples") << u"delay100"_s << size_t(16000) << 0.97 << 1.0;
        QTest::newRow("delayed 400 samples") << u"delay400"_s << size_t(16000) << 0.0 << 0.1;
        QTest::newRow("n = 648 is too short") << u"self"_s << size_t(648) << 0.0 << 0.0;
        QTest::newRow("n = 649 is measured") << u"self"_s << size_t(649) << 1.0 - 1e-6 << 1.0;
        // Silence has no energy to normalise by. The result has to be 0 and not NaN, which would
        // fail both comparisons.
        QTest::newRow("silent output") << u"silent"_s << size_t(16000) << 0.0 << 0.0;
    }
    void correlationFindsTheSameSoundWithinTwentyMilliseconds()
    {
        QFETCH(QString, pair);
        QFETCH(size_t, n);
        QFETCH(double, low);
        QFETCH(double, high);
        const std::vector<float> a = noise(n);
        std::vector<float> b = a;
        if (pair == u"negation")
            std::ranges::transform(b, b.begin(), [](float x) { return -x; });
        else if (pair == u"delay100")
            b = delayed(a, 100);
        else if (pair == u"delay400")
            b = delayed(a, 400);
        else if (pair == u"silent")
            b.assign(n, 0.0f);
        const double value = ReplayCorrelation::peakNormalisedCrossCorrelation(a, b, 320);
        QVERIFY2(value >= low && value <= high, qPrintable(QString::number(value)));
    }

    void theMeasureNeedsMoreThanEightHundredOutputSamples_data()
    {
        QTest::addColumn<size_t>("output");
        QTest::addColumn<size_t>("mic");
        QTest::addColumn<bool>("measured");
        QTest::newRow("800 output samples") << size_t(800) << size_t(16000) << false;
        QTest::newRow("801 output samples") << size_t(801) << size_t(16000) << true;
        QTest::newRow("no microphone audio") << size_t(16000) << size_t(0) << false;
    }
    void theMeasureNeedsMoreThanEightHundredOutputSamples()
    {
        QFETCH(size_t, output);
        QFETCH(size_t, mic);
        QFETCH(bool, measured);
        const std::vector<float> played = noise(output);
        // The microphone hears the start of what was played. min keeps the copy inside the played
        // samples: with 801 played and 16000 heard, 801 are copied and the resize below adds 15199
        // samples of 0.1.
        std::vector<float> heard(played.begin(), played.begin() + std::ptrdiff_t(std::min(mic, output)));
        heard.resize(mic, 0.1f);
        const auto value = ReplayCorrelation::measured(heard, played);
        QCOMPARE(value.has_value(), measured);
        // The constant padding would pull the value well below 0.99 if it took part, so the
        // measure has to leave out microphone audio beyond the length of the output.
        if (value)
            QVERIFY(*value > 0.99);
    }
};

QTEST_GUILESS_MAIN(TestSystemOutputMonitor)
#include "tst_system_output_monitor.moc"
