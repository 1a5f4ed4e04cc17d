// The right rail's figures: computed from plain rows (table of cases), then read from a real store,
// recomputed after a real dictation is saved, and throttled on activation.
#include "CompanionWorld.h"

#include "Companion/RightRailModel.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "support/RecordingFaultReporter.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<UsageDayStatsSnapshot>)
Q_DECLARE_METATYPE(QList<DictationStatsSnapshot>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(RightRailFigures)

namespace
{
// The table cases pass this calendar and the moment below to compute(), so their day counts do not
// depend on the machine's time zone or date.
const UserCalendar utc{QTimeZone::utc()};
const QDateTime today(QDate(2024, 5, 3), QTime(15, 0), QTimeZone::utc());

QDateTime at(int month, int day)
{
    return QDateTime(QDate(2024, month, day), QTime(10, 0), QTimeZone::utc());
}

RightRailFigures figures(qint64 total, qint64 wpmWords, double seconds, qint64 days)
{
    RightRailFigures result;
    result.totalWords = total;
    result.wpmWords = wpmWords;
    result.totalAudioSeconds = seconds;
    result.daysCount = days;
    return result;
}
}

class TestRightRail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected labels such as "1,500" rely on the default locale's digit grouping; QTest runs this
    // slot before the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A usage row holds day key, words and minutes; a dictation holds time, words and seconds. The
    // expected figures hold seconds throughout, so 2.0 minutes from a usage row appears as 120.
    // The recent list and the first dictation are separate inputs because the day count can reach
    // further back than the list.
    void figuresFromRows_data()
    {
        using Days = QList<UsageDayStatsSnapshot>;
        using Recent = QList<DictationStatsSnapshot>;
        QTest::addColumn<Days>("days");
        QTest::addColumn<Recent>("recent");
        QTest::addColumn<std::optional<QDateTime>>("first");
        QTest::addColumn<RightRailFigures>("expected");
        QTest::addColumn<QString>("wpm");

        const std::optional<QDateTime> none;
        QTest::newRow("empty store") << Days{} << Recent{} << none << figures(0, 0, 0, 1) << u"\u2014"_s;
        // For 1 May the words become max(120, 100) = 120 and the minutes max(1.5, 2.0) = 2.0. The
        // total is 120 + 300 = 420, but 3 May has no audio and stays out of the rate: 120 words in
        // 2 minutes is 60. The span from 1 to 3 May counts both ends, giving 3 days.
        QTest::newRow("one day twice, larger of each")
            << Days{{u"2024-05-01"_s, 120, 1.5}, {u"2024-05-01"_s, 100, 2.0}, {u"2024-05-03"_s, 300, 0}} << Recent{}
            << none << figures(420, 120, 120, 3) << u"60"_s;
        QTest::newRow("dictations without audio: rate from the days")
            << Days{{u"2024-05-03"_s, 90, 1.5}} << Recent{{at(5, 3), 40, 0}} << std::optional(at(5, 3))
            << figures(90, 90, 90, 1) << u"60"_s;
        // The dictation without audio counts in the total, 500 + 50 = 550, but not in the rate:
        // 500 words in 120 seconds is 250. The usage row's 300 words in 10 minutes would give 30
        // and is not used.
        QTest::newRow("dictations with audio: rate from them alone")
            << Days{{u"2024-05-03"_s, 300, 10}} << Recent{{at(5, 3), 500, 120}, {at(5, 3), 50, 0}}
            << std::optional(at(5, 3)) << figures(550, 500, 120, 1) << u"250"_s;
        QTest::newRow("total is the larger sum, never both")
            << Days{{u"2024-05-03"_s, 300, 0}} << Recent{{at(5, 3), 500, 0}} << std::optional(at(5, 3))
            << figures(500, 0, 0, 1) << u"\u2014"_s;
        QTest::newRow("negative audio counts as none")
            << Days{{u"2024-05-03"_s, 10, 0}} << Recent{{at(5, 3), 60, 60}, {at(5, 3), 5, -30}}
            << std::optional(at(5, 3)) << figures(65, 60, 60, 1) << u"60"_s;
        QTest::newRow("first use yesterday") << Days{{u"2024-05-02"_s, 1, 0}} << Recent{} << none
                                             << figures(1, 0, 0, 2) << u"\u2014"_s;
        QTest::newRow("first use in the future") << Days{{u"2024-06-01"_s, 1, 0}} << Recent{} << none
                                                 << figures(1, 0, 0, 1) << u"\u2014"_s;
        QTest::newRow("key without leading zeros") << Days{{u"2024-5-1"_s, 1, 0}} << Recent{} << none
                                                   << figures(1, 0, 0, 3) << u"\u2014"_s;
        // The key does not name a day, yet its word still counts. The days then run from the first
        // dictation: 30 April to 3 May, both ends included, is 4.
        QTest::newRow("two-part key: days from the first dictation")
            << Days{{u"2024-05"_s, 1, 0}} << Recent{} << std::optional(at(4, 30)) << figures(1, 0, 0, 4) << u"\u2014"_s;
        QTest::newRow("four-part key and no dictation")
            << Days{{u"2024-05-01-1"_s, 1, 0}} << Recent{} << none << figures(1, 0, 0, 1) << u"\u2014"_s;
        QTest::newRow("empty key ignored") << Days{{QString(), 900, 9}} << Recent{} << none << figures(0, 0, 0, 1)
                                           << u"\u2014"_s;
        // 1 April is older than both listed dictations and sets the start: 30 days of April plus 3
        // of May is 33.
        QTest::newRow("no usage rows: dictations alone, oldest of all for the days")
            << Days{} << Recent{{at(5, 3), 30, 30}, {at(5, 2), 20, 0}} << std::optional(at(4, 1))
            << figures(50, 30, 30, 33) << u"60"_s;
    }
    void figuresFromRows()
    {
        QFETCH(QList<UsageDayStatsSnapshot>, days);
        QFETCH(QList<DictationStatsSnapshot>, recent);
        QFETCH(std::optional<QDateTime>, first);
        QFETCH(RightRailFigures, expected);
        QFETCH(QString, wpm);
        const RightRailFigures computed = RightRailFigures::compute(days, recent, first, today, utc);
        QCOMPARE(computed.totalWords, expected.totalWords);
        QCOMPARE(computed.wpmWords, expected.wpmWords);
        QCOMPARE(computed.totalAudioSeconds, expected.totalAudioSeconds);
        QCOMPARE(computed.daysCount, expected.daysCount);
        QCOMPARE(computed.wpmLabel(), wpm);
    }

    void voiceProfileThreshold()
    {
        CompanionWorld world;
        RightRailModel rail;
        // Before the first recompute: the initial state.
        QCOMPARE(rail.totalWordsLabel(), u"0"_s);
        QCOMPARE(rail.wpmLabel(), u"\u2014"_s);
        QCOMPARE(rail.daysLabel() + u' ' + rail.daysUnit(), u"1 day"_s);
        QCOMPARE(rail.voiceProfileSubtitle(), u"Discover how you use your voice."_s);
        QCOMPARE(rail.voiceProfileStatus(), u"Unlocks in 2,000 words"_s);

        RightRailFigures almost;
        almost.totalWords = 1999;
        // Progress is the total divided by 2,000 and capped at 1, so 5,000 words give 1.0 and not
        // 2.5.
        QCOMPARE(almost.voiceProfileProgress(), 1999.0 / 2000.0);
        almost.totalWords = 5000;
        QCOMPARE(almost.voiceProfileProgress(), 1.0);
    }

    // Seeded rows in a real store, then a dictation saved by the real writer.
    void readsTheStoreAndFollowsSavedDictations()
    {
        CompanionWorld world;
        world.clock.setNow(QDateTime::currentDateTimeUtc());
        ModelContext &context = world.store->mainContext();
        const UserCalendar calendar = UserCalendar::current();
        const QDateTime now = world.clock.now();
        // Two days back, because the day count includes today: the day before yesterday, yesterday
        // and today give the "3 days" expected below.
        const QDateTime threeDaysAgo = *calendar.addingDays(now, -2);
        context.insert(std::make_shared<KeyboardUsageDay>(QUuid::createUuid(), KeyboardUsageDay::dayKey(threeDaysAgo, calendar),
                                                          1500, 10.0, threeDaysAgo));
        // The same 1,500 words are stored as a usage day and as a dictation. The larger sum is
        // taken, so the total stays 1,500 instead of 3,000. 600 seconds is 10 minutes, hence 150
        // words a minute from either source.
        context.insert(std::make_shared<KeyboardDictation>(QUuid::createUuid(), u"a"_s, u"a"_s, QString(), QString(),
                                                           QString(), threeDaysAgo, 1500, 600.0));
        QVERIFY(context.save());

        RecordingFaultReporter faults;
        DictationRecordWriter writer(*world.store, world.clock, world.log, faults, calendar);
        RightRailModel rail(world.store.get(), &writer, &world.trace, world.clock);
        rail.appeared();
        QCOMPARE(rail.totalWordsLabel(), u"1,500"_s);
        QCOMPARE(rail.wpmLabel(), u"150"_s);
        QCOMPARE(rail.daysLabel() + u' ' + rail.daysUnit(), u"3 days"_s);
        QCOMPARE(rail.voiceProfileSubtitle(), u"Discover how you use your voice."_s);

        QSignalSpy changed(&rail, &RightRailModel::figuresChanged);
        const QString words = QStringList(600, u"word"_s).join(u' ');
        writer.persistDictation(words, words, QString(), QString(), QString(), 120.0);
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(rail.totalWordsLabel(), u"2,100"_s);
        QCOMPARE(rail.voiceProfileSubtitle(), u"Unlocked \u2014 your voice signature is active."_s);
        QCOMPARE(rail.voiceProfileStatus(), u"UNLOCKED"_s);
    }

    void onlyTheNewest365DaysCount()
    {
        CompanionWorld world;
        world.clock.setNow(QDateTime(QDate(2025, 12, 31), QTime(12, 0), QTimeZone::systemTimeZone()));
        ModelContext &context = world.store->mainContext();
        const UserCalendar calendar = UserCalendar::current();
        QDate day(2024, 12, 31);
        // The 366 days run from 31 December 2024 to 31 December 2025 with one word each, so the
        // total equals the number of days read. Only the oldest falls outside the limit, and
        // counting then starts on 1 January 2025, which also gives 365 days.
        for (int i = 0; i < 366; ++i, day = day.addDays(1))
            context.insert(std::make_shared<KeyboardUsageDay>(QUuid::createUuid(), day.toString(u"yyyy-MM-dd"_s), 1,
                                                              0.0, world.clock.now()));
        QVERIFY(context.save());
        RightRailModel rail(world.store.get(), nullptr, nullptr, world.clock);
        rail.appeared();
        QCOMPARE(rail.figures().totalWords, 365);
        QCOMPARE(rail.figures().daysCount, 365);
    }

    void activationRecomputesAtMostOnceAMinute()
    {
        CompanionWorld world;
        RightRailModel rail(world.store.get(), nullptr, &world.trace, world.clock);
        // The day depends on words % 5, so the values 1 to 4 land on four different days, 11 to 14
        // January. Two rows for one day would be merged to the larger instead of added.
        const auto seed = [&world](qint64 words) {
            world.store->mainContext().insert(std::make_shared<KeyboardUsageDay>(
                QUuid::createUuid(), u"2026-01-%1"_s.arg(10 + words % 5), words, 0.0, world.clock.now()));
            QVERIFY(world.store->mainContext().save());
        };
        // The appearance recompute does not stamp: the first activation runs.
        rail.appeared();
        seed(1);
        rail.applicationDidBecomeActive();
        QCOMPARE(rail.figures().totalWords, 1);
        seed(2);
        // Exactly the throttle time is still too soon: the store holds 1 + 2 = 3 words but the
        // rail keeps 1. One more millisecond lets the next activation recompute.
        world.clock.advance(RightRailModel::activationThrottleMs);
        rail.applicationDidBecomeActive();
        QCOMPARE(rail.figures().totalWords, 1);
        world.clock.advance(1);
        rail.applicationDidBecomeActive();
        QCOMPARE(rail.figures().totalWords, 3);
        // A saved dictation stamps the time as well.
        seed(3);
        world.clock.advance(RightRailModel::activationThrottleMs + 1);
        // The window has already passed here, so an activation would run. This call recomputes to
        // 1 + 2 + 3 = 6 and restarts the window, which is why the activation after seed(4) still
        // shows 6 and not 10.
        rail.dictationDidPersist();
        seed(4);
        rail.applicationDidBecomeActive();
        QCOMPARE(rail.figures().totalWords, 6);
    }
};

QTEST_MAIN(TestRightRail)
#include "tst_right_rail.moc"
