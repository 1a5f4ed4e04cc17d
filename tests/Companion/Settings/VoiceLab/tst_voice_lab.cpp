// The Voice Lab's live view as models: the dashboard's level, speech bands, device, profile and
// phase chip; the wake-word panel's ages, last word and match flash; the always-on panel's state
// and skip reasons; and the event ribbon's fetches, filtering, pills and debounced reloads.
#include "AppState/AppState.h"
#include "Companion/Settings/VoiceLab/VoiceLabAlwaysOnPanelModel.h"
#include "Companion/Settings/VoiceLab/VoiceLabDashboardModel.h"
#include "Companion/Settings/VoiceLab/VoiceLabEventRibbonModel.h"
#include "Companion/Settings/VoiceLab/VoiceLabStrings.h"
#include "Companion/Settings/VoiceLab/VoiceLabWakeWordPanelModel.h"
#include "Models/DebugEvent.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Band = VoiceLabDashboardModel::Band;
using Events = QList<std::shared_ptr<DebugEvent>>;

namespace
{
// The kind is passed as raw text, which lets a test make events of a kind the log does not know.
// Each event gets a new id and the current time.
std::shared_ptr<DebugEvent> makeEvent(const QString &raw, const QString &message = {})
{
    return std::make_shared<DebugEvent>(QUuid::createUuid(), QDateTime::currentDateTimeUtc(), raw, message, QString(),
                                        QString());
}

// `count` events, newest first: from the `from`th on one of a shown kind in every `stride`, the
// rest of hidden kinds.
Events store(int count, int stride, int from = 0)
{
    // With a stride of 4, events 0, 4, 8 and so on are shown ones. The test for `i >= from` is
    // needed: with stride 1 and from 96 the remainder is 0 for the earlier events too, and they
    // would all count as shown.
    Events events;
    for (int i = 0; i < count; ++i)
        events.append(makeEvent(i >= from && (i - from) % stride == 0 ? u"transcribe"_s : u"perf.cpu"_s));
    return events;
}
}

// Most tests call the models' static functions with plain values, so they need no services. Where
// a model is built, the null pointers stand for services that the tested path has to do without,
// and a ManualClock moves time only when the test advances it. Nothing is shared between tests:
// there is no init() and no member.
class TestVoiceLab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelPercent_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<int>("percent");
        // Values outside 0 to 1 are clamped, so a level of 1.3 shows 100 and not 130.
        QTest::newRow("above full") << 1.3f << 100;
        QTest::newRow("full") << 1.0f << 100;
        QTest::newRow("negative") << -0.2f << 0;
        // 0.125 is exact in binary, so this is a true half: 12.5 percent becomes 13, while 12.4
        // below becomes 12.
        QTest::newRow("half rounds up") << 0.125f << 13;
        QTest::newRow("below half rounds down") << 0.124f << 12;
        // NaN compares false with every number, so a plain clamp can let it through, and
        // converting it to int is undefined. It has to come out as 0.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
    }
    void levelPercent()
    {
        QFETCH(float, level);
        QFETCH(int, percent);
        QCOMPARE(VoiceLabDashboardModel::levelPercent(level), percent);
    }

    void speechBands_data()
    {
        QTest::addColumn<float>("confidence");
        QTest::addColumn<Band>("band");
        QTest::addColumn<QString>("label");
        // A limit belongs to the band above it: 0.3 is already hearing and 0.15 already maybe, so
        // both comparisons have to include the limit.
        QTest::newRow("exactly 0.3") << 0.3f << Band::hearing << u"Hearing speech"_s;
        QTest::newRow("just under 0.3") << 0.2999f << Band::maybe << u"Maybe speech"_s;
        QTest::newRow("exactly 0.15") << 0.15f << Band::maybe << u"Maybe speech"_s;
        QTest::newRow("just under 0.15") << 0.1499f << Band::quiet << u"Quiet"_s;
        QTest::newRow("zero") << 0.0f << Band::quiet << u"Quiet"_s;
    }
    void speechBands()
    {
        QFETCH(float, confidence);
        QFETCH(Band, band);
        QFETCH(QString, label);
        QCOMPARE(VoiceLabDashboardModel::band(confidence), band);
        // The label is asked for the expected band, not the computed one, so the wording is
        // checked apart from the limits.
        QCOMPARE(VoiceLabDashboardModel::bandLabel(band), label);
    }

    void deviceNames()
    {
        const QList<AudioInputDevice> devices{{u"usb"_s, u"Yeti USB Microphone"_s, false},
                                              {u"builtin"_s, u"Built-in Audio"_s, true}};
        // No chosen device and a chosen one that is not in the list are different cases: the first
        // follows the system, the second must not pretend to.
        QCOMPARE(VoiceLabDashboardModel::deviceName(std::nullopt, devices), u"System default"_s);
        QCOMPARE(VoiceLabDashboardModel::deviceName(u"builtin"_s, devices), u"Built-in Audio"_s);
        QCOMPARE(VoiceLabDashboardModel::deviceName(u"unplugged"_s, devices), u"Unknown device"_s);
        QCOMPARE(VoiceLabDashboardModel::profileStatus(true, 3), u"Voice profile ready · 3 samples"_s);
        QCOMPARE(VoiceLabDashboardModel::profileStatus(false, 0), u"Voice profile not set up yet"_s);
    }

    void phaseChip_data()
    {
        QTest::addColumn<DictationPhase>("phase");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("color");
        QTest::newRow("idle") << DictationPhase::idle() << u"Idle"_s << u"fg3"_s;
        // Seconds are cut, not rounded: 12.7 shows 12, so the chip never runs ahead of the time
        // recorded.
        QTest::newRow("listening 12.7 s") << DictationPhase::listening(12.7, 0.4f) << u"Recording (12s)"_s << u"pink"_s;
        QTest::newRow("listening just begun") << DictationPhase::listening(0, 0) << u"Recording (0s)"_s << u"pink"_s;
        QTest::newRow("processing") << DictationPhase::processing() << u"Processing"_s << u"cyan"_s;
        QTest::newRow("result") << DictationPhase::result(u"a"_s, u"A"_s) << u"Done"_s << u"purple"_s;
        // The chip shows only the kind of phase; the texts carried by a result or an error do not
        // reach it.
        QTest::newRow("error hides its message") << DictationPhase::error(u"Network down"_s) << u"Error"_s << u"pink"_s;
    }
    void phaseChip()
    {
        QFETCH(DictationPhase, phase);
        QFETCH(QString, label);
        QFETCH(QString, color);
        const VoiceLabDashboardModel::PhaseChip chip = VoiceLabDashboardModel::phaseChip(phase);
        QCOMPARE(chip.label, label);
        QCOMPARE(chip.color, color);
    }

    // The pipeline says how long a session has recorded only as it begins; the chip counts on
    // from there while it listens, and nothing ticks once it stops.
    void phaseChipCountsWhileListening()
    {
        AppState appState;
        ManualClock clock;
        // Only the app state and the clock are given, which is all that the chip's counting needs.
        const VoiceLabDashboardModel dashboard(nullptr, nullptr, nullptr, nullptr, &appState, nullptr, nullptr, &clock);
        // No tick may be scheduled while idle, even right after construction.
        QCOMPARE(clock.pendingCount(), 0);
        appState.setDictationPhase(DictationPhase::listening(0, 0));
        clock.advance(300);
        // The recorder runs: its first report of the time it has recorded.
        appState.setDictationPhase(DictationPhase::listening(0.2, 0.3f));
        QCOMPARE(dashboard.phaseLabel(), u"Recording (0s)"_s);
        // The spy starts after the two phase reports, so it counts only redraws that come from
        // ticks.
        QSignalSpy redraws(&dashboard, &VoiceLabDashboardModel::phaseChanged);
        clock.advance(800);
        // The 0.2 s reported plus 800 ms makes 1.0 s, just enough for the next whole second.
        QCOMPARE(dashboard.phaseLabel(), u"Recording (1s)"_s);
        QCOMPARE(redraws.count(), 1);
        clock.advance(11'000);
        QCOMPARE(dashboard.phaseLabel(), u"Recording (12s)"_s);
        // One redraw for the first second and eleven for the next eleven: the label is announced
        // once for each whole second, also when the clock jumps far ahead.
        QCOMPARE(redraws.count(), 12);
        appState.setDictationPhase(DictationPhase::processing());
        QCOMPARE(dashboard.phaseLabel(), u"Processing"_s);
        // Leaving the listening phase has to cancel the waiting tick, or the dashboard would go on
        // waking up with nothing to count.
        QCOMPARE(clock.pendingCount(), 0);
        // The next session counts from its own start.
        appState.setDictationPhase(DictationPhase::listening(0, 0));
        clock.advance(2'500);
        // 2.5 s is cut to 2. A start kept from the first session would give 14 s, as 0.3, 0.8, 11
        // and 2.5 s have passed in all.
        QCOMPARE(dashboard.phaseLabel(), u"Recording (2s)"_s);
        appState.setDictationPhase(DictationPhase::idle());
        QCOMPARE(clock.pendingCount(), 0);
    }

    void modeBlurbs()
    {
        QCOMPARE(VoiceLabStrings::keyboardBlurb(u"Right ⌥"_s),
                 u"Hold Right ⌥ to dictate. Mic stays off the rest of the time."_s);
        QVERIFY(VoiceLabStrings::wakeWordBlurb({u"hey nolvar"_s}).startsWith(u"Say “hey nolvar” to start"_s));
        // A list that holds just an empty phrase counts as no phrase, so the text asks for one
        // instead of quoting nothing.
        QVERIFY(VoiceLabStrings::wakeWordBlurb({QString()}).startsWith(u"Configure a wake phrase"_s));
        // A detector that is stopped, or whose request was relaxed, still decodes on this machine.
        WakeWordPhraseLists stopped;
        const VoiceLabDashboardModel dashboard(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &stopped);
        // Makes sure the flag is off before the blurb is read. This is the case in which a text
        // chosen by that flag would wrongly speak of online recognition.
        QVERIFY(!stopped.usingOnDeviceRecognition());
        const QString blurb = dashboard.modeBlurb(u"wake_word"_s);
        QVERIFY2(blurb.contains(u"no audio leaves the device"_s) && !blurb.contains(u"online"_s), qPrintable(blurb));
    }

    void formatAge_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<QString>("shown");
        // Each pair sits on either side of a change of unit, and the age is cut down to whole
        // units: 3599 s is 59.98 minutes and shows 59m, 200000 s is 2.3 days and shows 2d.
        QTest::newRow("59.9 s") << qint64(59900) << u"59s"_s;
        QTest::newRow("60 s") << qint64(60000) << u"1m"_s;
        QTest::newRow("3599 s") << qint64(3599000) << u"59m"_s;
        QTest::newRow("3600 s") << qint64(3600000) << u"1h"_s;
        QTest::newRow("86399 s") << qint64(86399000) << u"23h"_s;
        QTest::newRow("86400 s") << qint64(86400000) << u"1d"_s;
        QTest::newRow("200000 s") << qint64(200000000) << u"2d"_s;
        // A time later than now has no age, so it gets the dash and not a negative number or 0s.
        QTest::newRow("in the future") << qint64(-1000) << u"—"_s;
    }
    void formatAge()
    {
        QFETCH(qint64, ageMs);
        QFETCH(QString, shown);
        // A fixed present makes the ages exact to the millisecond, which the limits above need. A
        // negative age puts the event after it.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
        QCOMPARE(VoiceLabWakeWordPanelModel::formatAge(now.addMSecs(-ageMs), now), shown);
        // An invalid time, meaning that nothing has happened yet, shows the same dash.
        QCOMPARE(VoiceLabWakeWordPanelModel::formatAge(QDateTime(), now), u"—"_s);
    }

    void lastTrailingWord_data()
    {
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("word");
        // The blanks at the end must be dropped before the last word is taken, or the result would
        // be empty.
        QTest::newRow("several words with blanks around") << u"  hey there nolvar \n"_s << u"nolvar"_s;
        QTest::newRow("one word") << u"nolvar"_s << u"nolvar"_s;
        QTest::newRow("only blanks") << u"   "_s << QString();
        // Any white space parts words, not just the space character.
        QTest::newRow("across a line break") << u"hey\nnolvar"_s << u"nolvar"_s;
    }
    void lastTrailingWord()
    {
        QFETCH(QString, heard);
        QFETCH(QString, word);
        QCOMPARE(VoiceLabWakeWordPanelModel::lastTrailingWord(heard), word);
    }

    void matchFlash()
    {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
        using Match = VoiceLabWakeWordPanelModel::Match;
        // Newest first, with a second match that is always 1 s old and would flash on its own. The
        // 5000 ms case can therefore be false only if the older match is ignored.
        const auto newestAged = [&](qint64 ms) {
            return QList<Match>{{u"nolvar"_s, u"sf"_s, now.addMSecs(-ms)}, {u"nolvar"_s, u"sf"_s, now.addMSecs(-1000)}};
        };
        // With no matches there is no newest one to look at, and nothing flashes.
        QVERIFY(!VoiceLabWakeWordPanelModel::flashes({}, now));
        QVERIFY(VoiceLabWakeWordPanelModel::flashes(newestAged(4900), now));
        // The flash lasts for less than 5 s: 4900 ms still flashes, exactly 5000 does not.
        QVERIFY(!VoiceLabWakeWordPanelModel::flashes(newestAged(5000), now));
        // Only the newest counts, and one from a clock moved back still flashes.
        QVERIFY(VoiceLabWakeWordPanelModel::flashes(newestAged(-2000), now));
        QCOMPARE(VoiceLabWakeWordPanelModel::recognitionModeLabel(true), u"on-device · brand model"_s);
        QCOMPARE(VoiceLabWakeWordPanelModel::recognitionModeLabel(false), u"on-device"_s);
    }

    void alwaysOnState_data()
    {
        QTest::addColumn<bool>("capturing");
        QTest::addColumn<bool>("engaged");
        QTest::addColumn<bool>("warming");
        QTest::addColumn<bool>("master");
        QTest::addColumn<bool>("selfWindow");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("color");
        // Several flags can be set at once, and the first that applies decides, in this order:
        // capturing, engaged, warming, then the master switch with or without Nolvar's window in
        // front. With all five set, capturing wins.
        QTest::newRow("capturing wins") << true << true << true << true << true << u"Capturing right now"_s
                                        << u"pink"_s;
        QTest::newRow("engaged") << false << true << false << true << false << u"Engaged, waiting for voice"_s
                                 << u"success"_s;
        // Warming hides the focused window, though both flags are set.
        QTest::newRow("warming") << false << false << true << true << true << u"Warming up…"_s << u"amber"_s;
        QTest::newRow("Nolvar in front") << false << false << false << true << true
                                         << u"Paused — Nolvar window is focused"_s << u"fg3"_s;
        QTest::newRow("master on, idle") << false << false << false << true << false << u"Paused"_s << u"fg3"_s;
        // Both pauses and Off share the colour fg3, so only the label tells them apart.
        QTest::newRow("master off") << false << false << false << false << false << u"Off"_s << u"fg3"_s;
    }
    void alwaysOnState()
    {
        QFETCH(bool, capturing);
        QFETCH(bool, engaged);
        QFETCH(bool, warming);
        QFETCH(bool, master);
        QFETCH(bool, selfWindow);
        QFETCH(QString, label);
        QFETCH(QString, color);
        // The flags are filled by position and all are bools, so a changed order in the struct
        // would still compile and mix up the states.
        const VoiceLabAlwaysOnPanelModel::Flags flags{capturing, engaged, warming, master, selfWindow};
        QCOMPARE(VoiceLabAlwaysOnPanelModel::stateLabel(flags), label);
        QCOMPARE(VoiceLabAlwaysOnPanelModel::stateColor(flags), color);
    }

    void dropReasons_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        // The marker is looked for inside the text, so a prefix or a score around it does not
        // matter.
        QTest::newRow("not owner") << u"dropped: not_owner (0.61)"_s << u"wasn’t your voice"_s;
        QTest::newRow("upper-case silent") << u"LOCAL_SILENT"_s << u"no speech heard"_s;
        // Both markers are present, so the order of the checks decides: silent has to be tested
        // before empty.
        QTest::newRow("silent before empty") << u"silent and empty"_s << u"no speech heard"_s;
        QTest::newRow("too short") << u"tooShort 0.4s"_s << u"too short"_s;
        QTest::newRow("not directed") << u"not_directed"_s << u"not for Nolvar"_s;
        QTest::newRow("empty") << u"Empty transcript"_s << u"empty transcript"_s;
        // A reason without a known marker is shown as it came, with its capitals kept.
        QTest::newRow("anything else verbatim") << u"Hallucination filtered"_s << u"Hallucination filtered"_s;
    }
    void dropReasons()
    {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QCOMPARE(VoiceLabAlwaysOnPanelModel::simpleDropReason(reason), shown);
    }

    void skippedCountsEveryReason()
    {
        ContinuousDictationCounters counters;
        QCOMPARE(VoiceLabAlwaysOnPanelModel::totalSkipped(counters), 0);
        // Filled by position. The seven values from 1 to 7 are the skip reasons and add up to 28;
        // the leading 5 and the 9 are other counters and must stay out. As the seven differ, the
        // shortfall tells which one a wrong sum left out.
        counters = {5, 0, 0, 1, 2, 3, 4, 5, 6, 7, 9, 0};
        QCOMPARE(VoiceLabAlwaysOnPanelModel::totalSkipped(counters), 1 + 2 + 3 + 4 + 5 + 6 + 7);
    }

    // Each fetch replaces the last; the limit doubles from 12 until six shown events or 96.
    void ribbonFetches_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("stride");
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("limits");
        QTest::addColumn<int>("events");
        QTest::newRow("twelve shown among twelve") << 12 << 1 << 0 << QList<int>{12} << 12;
        // The first 12 events hold shown ones at 0, 4 and 8, too few; the first 24 hold six, so
        // the search stops there.
        QTest::newRow("three per twelve") << 200 << 4 << 0 << QList<int>{12, 24} << 6;
        // Shown ones sit at 0, 20, 40, 60 and 80. Even 96 events give five, and the search ends at
        // the limit with fewer than six.
        QTest::newRow("one per twenty") << 200 << 20 << 0 << QList<int>{12, 24, 48, 96} << 5;
        // The first shown event has index 96, one past the last that the largest fetch returns.
        QTest::newRow("shown ones only past the newest 96") << 200 << 1 << 96 << QList<int>{12, 24, 48, 96} << 0;
        // A fetch that returns fewer events than asked for does not end the search: all four
        // limits are tried even on an empty store.
        QTest::newRow("empty store") << 0 << 1 << 0 << QList<int>{12, 24, 48, 96} << 0;
    }
    void ribbonFetches()
    {
        QFETCH(int, stored);
        QFETCH(int, stride);
        QFETCH(int, from);
        QFETCH(QList<int>, limits);
        QFETCH(int, events);
        Events all = store(stored, stride, from);
        QList<int> asked;
        // Notes each limit in turn and, like a real store, returns fewer events when it holds
        // fewer.
        const auto fetch = [&](int limit) {
            asked.append(limit);
            return all.mid(0, limit);
        };
        // Had the fetches been added up, the "three per twelve" row would give 3 + 6 = 9 instead
        // of 6.
        QCOMPARE(VoiceLabEventRibbonModel::shownEvents(fetch).size(), events);
        QCOMPARE(asked, limits);
    }

    void ribbonPills()
    {
        ManualClock clock;
        Events all{makeEvent(u"stitch.flush"_s), makeEvent(u"no.such.kind"_s, u"line one\nline two"_s),
                   makeEvent(u"polish"_s, u"Answer chip retone polish.stream.done tone=neutral source=chip"_s),
                   makeEvent(u"bug.report"_s)};
        for (int i = 0; i < 7; ++i)
            all.append(makeEvent(u"paste"_s));
        // The fetch reads `all` by reference, so the list has to outlive the ribbon; it is
        // declared first for that reason too.
        VoiceLabEventRibbonModel ribbon([&](int limit) { return all.mid(0, limit); }, clock);
        // Building the ribbon fetches nothing: the pills stay empty until the first reload.
        QVERIFY(ribbon.pills().isEmpty());
        QCOMPARE(VoiceLabEventRibbonModel::placeholders().size(), 4);
        QCOMPARE(VoiceLabEventRibbonModel::placeholders().constFirst().toMap().value(u"label"_s), u"Listening"_s);
        QCOMPARE(VoiceLabEventRibbonModel::placeholders().constLast().toMap().value(u"label"_s), u"Sent"_s);

        ribbon.reload();
        // Eleven events are stored and fit in the first fetch of 12; one of them, bug.report, is
        // of a hidden kind.
        QCOMPARE(ribbon.events().size(), 10);
        const QVariantList pills = ribbon.pills();
        // The pills are capped at six, though ten events are kept.
        QCOMPARE(pills.size(), 6);
        // The second code point is an invisible variation selector that asks for the emoji form of
        // the arrow. It is escaped here so that it can be seen and is not lost in editing.
        QCOMPARE(pills[0].toMap().value(u"icon"_s), u"\u2194\uFE0F"_s);
        QCOMPARE(pills[0].toMap().value(u"label"_s), u"Joined"_s);
        QCOMPARE(pills[0].toMap().value(u"tooltip"_s), u"Joined utterances"_s);
        // A kind the log does not know reads as an error.
        QCOMPARE(pills[1].toMap().value(u"label"_s), u"Error"_s);
        // The log's own words are for developers: a pill says in words what happened, never the
        // log's keys.
        QCOMPARE(pills[1].toMap().value(u"tooltip"_s), u"Error"_s);
        QCOMPARE(pills[2].toMap().value(u"label"_s), u"Polished"_s);
        QCOMPARE(pills[2].toMap().value(u"tooltip"_s), u"Polished"_s);
        // The fourth pill is the first paste: the hidden bug.report before it leaves no gap.
        QCOMPARE(pills[3].toMap().value(u"label"_s), u"Sent"_s);
    }

    void ribbonReloadsOnceAfterABurst()
    {
        ManualClock clock;
        Events all;
        int fetches = 0;
        VoiceLabEventRibbonModel ribbon(
            [&](int limit) {
                // Counts fetches, not reloads. The two agree here only because the six shown
                // events added below satisfy the first fetch; with fewer, one reload would ask up
                // to four times.
                ++fetches;
                return all.mid(0, limit);
            },
            clock);
        for (int i = 0; i < 6; ++i)
            all.append(makeEvent(u"transcribe"_s));
        ribbon.announced();
        clock.advance(100);
        // A second announcement 100 ms after the first starts the wait of 120 ms anew.
        ribbon.announced();
        clock.advance(119);
        // This is 219 ms after the first announcement and 119 after the second. A wait that was
        // not restarted would have fetched at 120.
        QCOMPARE(fetches, 0);
        clock.advance(1);
        // At 220 ms the wait after the last announcement is over, and the burst has caused a
        // single fetch.
        QCOMPARE(fetches, 1);
        QCOMPARE(ribbon.pills().size(), 6);
        clock.advance(1000);
        // The timer fires once and does not repeat; another reload needs another announcement.
        QCOMPARE(fetches, 1);
    }
};

// Runs with a QCoreApplication only, so no display is needed. A test that opens a window would
// need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestVoiceLab)
#include "tst_voice_lab.moc"
