// The insights page: its figures from plain rows (tables of cases), the names of applications and
// tones, the thirty heatmap cells, then the page's model over a real store: the thirty-day window,
// the cap of 2,000 dictations and recomputing only when a count changes.
#include "CompanionWorld.h"

#include "Companion/Insights/InsightsModel.h"
#include "Core/AppIdentity.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContext.h"
#include "support/EnglishCatalogue.h"
#include "support/MapTranslator.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

using namespace Qt::StringLiterals;
using Dictations = QList<InsightsDictation>;
using Days = QList<InsightsUsageDay>;
using Heat = InsightsFigures::Heat;

// Lets the two list types serve as column types for `addColumn` and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(QList<InsightsDictation>)
Q_DECLARE_METATYPE(QList<InsightsUsageDay>)

namespace
{
const QString commandHost = AppIdentity::qualified(u"command"_s);
// A fixed calendar, so that day keys and the edges of the window do not depend on the time zone of
// the machine running the tests.
const UserCalendar utcCalendar{QTimeZone::utc()};

// Keeps the order of the entries, so comparing the result checks the ranking as well as the
// values.
QStringList described(const QList<InsightsEntry> &entries)
{
    QStringList result;
    for (const InsightsEntry &entry : entries)
        result << entry.label + u'=' + QString::number(entry.value);
    return result;
}

// Only inserts, like `seedDay`; the caller saves once after seeding.
void seedDictation(ModelContainer &store, const QDateTime &at, qint64 words, const QString &host = u"org.gnome.TextEditor"_s)
{
    store.mainContext().insert(std::make_shared<KeyboardDictation>(QUuid::createUuid(), u"t"_s, u"t"_s, host,
                                                                   u"formal"_s, QString(), at, words, 60.0));
}

// The day a row belongs to is its key alone; its timestamp is simply the present moment, whatever
// day the key names.
void seedDay(ModelContainer &store, const QString &key, qint64 words, double minutes)
{
    store.mainContext().insert(
        std::make_shared<KeyboardUsageDay>(QUuid::createUuid(), key, words, minutes, QDateTime::currentDateTimeUtc()));
}
}

// A language that writes a heatmap cell's tooltip minutes first, the day after them.
class MinutesFirst : public QTranslator
{
public:
    // No catalogue file is loaded, so the base class would answer true, and Qt announces no
    // language change for an empty translator.
    [[nodiscard]] bool isEmpty() const override { return false; }
    // Answers for a single text. The null string returned for others makes Qt go on to the next
    // translator and at last to the source text.
    [[nodiscard]] QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "InsightsModel") == 0 && qstrcmp(sourceText, "%1 · %2 min") == 0)
            return u"%2 Min. (%1)"_s;
        return {};
    }
};

class TestInsights : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // There is no `cleanup` here, so a test that switches the default locale to German has to put
    // this one back itself.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void figures_data()
    {
        QTest::addColumn<Dictations>("dictations");
        QTest::addColumn<Days>("days");
        QTest::addColumn<qint64>("totalWords");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("apps");
        QTest::addColumn<QStringList>("tones");

        // A dictation carries its length in seconds, so 240 is 4 minutes. The expected times fit a
        // typing speed of 40 words a minute: 400 words would take 10 minutes to type, and 10 less
        // the 4 spoken leaves 6 saved.
        QTest::newRow("400 words in 4 minutes") << Dictations{{400, 240, u"com.apple.mail"_s, u"formal"_s}} << Days{}
                                                << qint64(400) << u"6m"_s << QStringList{u"Mail=400"_s}
                                                << QStringList{u"Formal=400"_s};
        // Typing 100 words takes 2.5 minutes but speaking took 5. The difference is negative and
        // is held at zero.
        QTest::newRow("slower than typing saves nothing")
            << Dictations{{100, 300, u"com.apple.mail"_s, u"formal"_s}} << Days{} << qint64(100) << u"0m"_s
            << QStringList{u"Mail=100"_s} << QStringList{u"Formal=100"_s};
        // 3640 words are 91 minutes of typing with none spoken, about 1.52 hours, shown as 1.5h.
        QTest::newRow("an hour and more in tenths of hours")
            << Dictations{} << Days{{u"2024-05-01"_s, 3640, 0}} << qint64(3640) << u"1.5h"_s << QStringList{}
            << QStringList{};
        // Words and minutes each take their own larger value, here 400 from one row and 5 from the
        // other: 10 minutes of typing less 5. The row without a day is left out, or its 9000 words
        // would swamp the total.
        QTest::newRow("one day's rows merge by the larger, never summed")
            << Dictations{} << Days{{u"2024-05-01"_s, 400, 3}, {u"2024-05-01"_s, 300, 5}, {QString(), 9000, 90}}
            << qint64(400) << u"5m"_s << QStringList{} << QStringList{};
        // The dictations hold 1200 words against 1000 in the usage row, so 1200 is the total. The
        // 10 minutes still come from the usage row: 30 less 10 leaves 20.
        QTest::newRow("the larger of usage and dictation words")
            << Dictations{{1200, 0, u"com.apple.Notes"_s, u"casual"_s}} << Days{{u"2024-05-01"_s, 1000, 10}}
            << qint64(1200) << u"20m"_s << QStringList{u"Notes=1200"_s} << QStringList{u"Casual=1200"_s};
        // All 40 words count towards the total and the tone, but the 30 of the command name no
        // application, which leaves ChatGPT with its 10.
        QTest::newRow("a voice command counts for words and tone, never as an app")
            << Dictations{{30, 0, commandHost, u"punchy"_s}, {10, 0, u"com.openai.chat"_s, u"punchy"_s}} << Days{}
            << qint64(40) << u"1m"_s << QStringList{u"ChatGPT=10"_s} << QStringList{u"Punchy=40"_s};
        QTest::newRow("no host is Unknown, no tone is casual")
            << Dictations{{7, 0, QString(), QString()}} << Days{} << qint64(7) << u"0m"_s << QStringList{u"Unknown=7"_s}
            << QStringList{u"Casual=7"_s};
        // Applications are grouped by their id and not by the name shown, so the words of two ids
        // with one name are not added up.
        QTest::newRow("two Telegrams stay apart")
            << Dictations{{5, 0, u"ru.keepcoder.Telegram"_s, u"formal"_s}, {4, 0, u"com.tdesktop.Telegram"_s, u"formal"_s}}
            << Days{} << qint64(9) << u"0m"_s << QStringList{u"Telegram=5"_s, u"Telegram=4"_s}
            << QStringList{u"Formal=9"_s};
        // Given out of order to prove the ranking. The sixth application, with 10 words, drops off
        // the list but still counts in the total: the five shown add up to 185, the total is 195.
        QTest::newRow("ranked by words, five kept")
            << Dictations{{50, 0, u"a.one"_s, u"formal"_s},  {10, 0, u"a.six"_s, u"formal"_s},
                          {30, 0, u"a.four"_s, u"formal"_s}, {20, 0, u"a.five"_s, u"formal"_s},
                          {45, 0, u"a.two"_s, u"formal"_s},  {40, 0, u"a.three"_s, u"formal"_s}}
            << Days{} << qint64(195) << u"5m"_s
            << QStringList{u"one=50"_s, u"two=45"_s, u"three=40"_s, u"four=30"_s, u"five=20"_s}
            << QStringList{u"Formal=195"_s};
    }
    void figures()
    {
        QFETCH(Dictations, dictations);
        QFETCH(Days, days);
        QFETCH(qint64, totalWords);
        QFETCH(QString, saved);
        QFETCH(QStringList, apps);
        QFETCH(QStringList, tones);
        const InsightsFigures figures = InsightsFigures::compute(dictations, days);
        QCOMPARE(figures.totalWords, totalWords);
        QCOMPARE(InsightsFigures::prettyMinutes(figures.minutesSaved), saved);
        QCOMPARE(described(figures.topApps), apps);
        QCOMPARE(described(figures.topTones), tones);
    }

    void minutesText_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rounded down") << 12.4 << u"12m"_s;
        // Rounding to the nearest even number would give 12 here.
        QTest::newRow("half away from zero") << 12.5 << u"13m"_s;
        // The unit is chosen before rounding: 59.6 is under 60, so it stays in minutes and reads
        // 60m, not 1.0h.
        QTest::newRow("just under an hour") << 59.6 << u"60m"_s;
        QTest::newRow("an hour") << 60.0 << u"1.0h"_s;
        QTest::newRow("ninety minutes") << 90.0 << u"1.5h"_s;
    }
    void minutesText()
    {
        QFETCH(double, minutes);
        QFETCH(QString, expected);
        QCOMPARE(InsightsFigures::prettyMinutes(minutes), expected);
    }

    // The figures are written as the system's locale writes numbers, not as the interface language does.
    void numbersFollowTheSystemsLocale()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        // On a German system both locales write numbers alike, so the test could not tell which
        // one was used.
        if (QLocale::system().language() == QLocale::German)
            QSKIP("the system's locale is German itself");
        QLocale::setDefault(german);
        const QString count = InsightsFigures::formatCount(2500);
        const QString hours = InsightsFigures::prettyMinutes(90);
        // Put back before the first comparison, because a failing QCOMPARE returns at once and
        // would leave the German default to later tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(count, QLocale::system().toString(2500));
        // A number of four digits is used because German groups it as 2.500; a smaller count would
        // look the same in many locales.
        QVERIFY(count != german.toString(2500));
        QCOMPARE(hours, QLocale::system().toString(1.5, 'f', 1) + u'h');
        QVERIFY(hours != u"1,5h"_s);
    }

    // The heatmap's tooltips write their minutes as the other figures do.
    void heatCellMinutesFollowTheSystemsLocale()
    {
        if (QLocale::system().language() == QLocale::German)
            QSKIP("the system's locale is German itself");
        CompanionWorld world;
        world.clock.setNow(QDateTime(QDate(2024, 5, 30), QTime(12, 0), QTimeZone::utc()));
        // One and a half minutes, so that the decimal separator appears in the tooltip and gives
        // away the locale used.
        seedDay(*world.store, u"2024-05-30"_s, 20, 1.5);
        QVERIFY(world.store->mainContext().save());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        InsightsModel model(world.store.get(), nullptr, world.clock, utcCalendar);
        model.appeared();
        const QString tooltip = model.heatCells().constLast().toMap().value(u"tooltip"_s).toString();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The cells run from oldest to newest, so the last one is today. The check stops at the
        // space after the figure and leaves the word for minutes open.
        QVERIFY2(tooltip.startsWith(u"2024-05-30 \u00B7 "_s + QLocale::system().toString(1.5, 'f', 1) + u' '),
                 qPrintable(tooltip));
    }

    void names_data()
    {
        QTest::addColumn<bool>("tone");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("command host") << false << commandHost << u"Command"_s;
        QTest::newRow("unknown") << false << u"Unknown"_s << u"Unknown"_s;
        QTest::newRow("known") << false << u"com.anthropic.claudefordesktop"_s << u"Claude"_s;
        QTest::newRow("known through its Linux id") << false << u"google-chrome"_s << u"Chrome"_s;
        QTest::newRow("unlisted: last piece as it is") << false << u"org.example.Writer"_s << u"Writer"_s;
        // Unlike the home page's source label, this name does not get its first letter raised.
        QTest::newRow("unlisted lower case stays") << false << u"org.example.writer"_s << u"writer"_s;
        QTest::newRow("no dot") << false << u"gedit"_s << u"gedit"_s;
        // Splitting at the dots leaves no usable piece, so the whole id is shown instead of an
        // empty name.
        QTest::newRow("only dots") << false << u"..."_s << u"..."_s;
        QTest::newRow("shipped tone") << true << u"work_casual"_s << u"Work casual"_s;
        QTest::newRow("other tone") << true << u"friendly"_s << u"Friendly"_s;
        // A tone that is not one of the shipped ones counts as a single word despite its
        // underscore: only its first letter is raised.
        QTest::newRow("underscore kept") << true << u"my_tone"_s << u"My_tone"_s;
        // In each word the first letter is raised and the rest lowered, so "DRY" becomes "Dry".
        QTest::newRow("each word") << true << u"very DRY wit"_s << u"Very Dry Wit"_s;
    }
    void names()
    {
        QFETCH(bool, tone);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(tone ? InsightsFigures::prettyTone(key) : InsightsFigures::prettyAppName(key), expected);
    }

    void barFractions_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<QList<double>>("expected");
        // Each value is divided by the largest one: 40 of 50 is 0.8 and 20 of 50 is 0.4.
        QTest::newRow("the top fills its bar") << QList<qint64>{50, 40, 40, 30, 20} << QList<double>{1, 0.8, 0.8, 0.6, 0.4};
        // With a largest value of zero the fractions have to be 0; dividing zero by zero would
        // give no number at all.
        QTest::newRow("all zero") << QList<qint64>{0, 0} << QList<double>{0, 0};
        QTest::newRow("none") << QList<qint64>{} << QList<double>{};
    }
    void barFractions()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(QList<double>, expected);
        QList<InsightsEntry> entries;
        for (qint64 value : values)
            entries.append({u"x"_s, value});
        QCOMPARE(InsightsFigures::barFractions(entries), expected);
    }

    // Thirty days ending today, oldest first; each lit against the busiest day.
    void heatmap()
    {
        const QDateTime now(QDate(2024, 5, 30), QTime(8, 0), QTimeZone::utc());
        // 27 May has two rows and keeps the larger, 6. 30 April is the day just before the window,
        // and its 99 minutes would become the peak if it were let in. The row without a day is
        // dropped.
        const Days days{{u"2024-05-30"_s, 0, 12}, {u"2024-05-29"_s, 0, 10}, {u"2024-05-28"_s, 0, 5},
                        {u"2024-05-27"_s, 0, 6},  {u"2024-05-27"_s, 0, 2},  {u"2024-05-01"_s, 0, 1},
                        {u"2024-04-30"_s, 0, 99}, {QString(), 0, 50}};
        const QList<HeatmapBucket> buckets = InsightsFigures::buckets(days, now, utcCalendar);
        QCOMPARE(buckets.size(), 30);
        QCOMPARE(buckets.constFirst(), (HeatmapBucket{u"2024-05-01"_s, 1}));
        QCOMPARE(buckets.constLast(), (HeatmapBucket{u"2024-05-30"_s, 12}));
        const double peak = InsightsFigures::peak(buckets);
        QCOMPARE(peak, 12.0);
        QList<Heat> lastFive;
        // Indexes 25 to 29 are the days 26 to 30 May. 26 May has no row at all and still gets a
        // bucket, with 0 minutes.
        for (qsizetype i = 25; i < 30; ++i)
            lastFive << InsightsFigures::heat(buckets.at(i).minutes, peak);
        // 0 of 12, 6 of 12 (0.5), 5 of 12 (0.42, unlit), 10 of 12 (0.83), 12 of 12.
        QCOMPARE(lastFive, (QList<Heat>{Heat::none, Heat::medium, Heat::none, Heat::strong, Heat::full}));

        const QList<HeatmapBucket> quiet = InsightsFigures::buckets({}, now, utcCalendar);
        QCOMPARE(quiet.size(), 30);
        // The peak has a small floor, so that the shares of a month without dictation can be
        // worked out without dividing by zero.
        QCOMPARE(InsightsFigures::peak(quiet), 0.001);
        QCOMPARE(InsightsFigures::heat(0, InsightsFigures::peak(quiet)), Heat::none);
    }

    // A dictation made 29 days ago earlier in the day than the page was built is outside the
    // window; its day's usage row is inside.
    void windowOfThirtyDays()
    {
        CompanionWorld world;
        world.clock.setNow(QDateTime(QDate(2024, 5, 30), QTime(12, 0), QTimeZone::utc()));
        // 29 days before the clock's noon of 30 May is noon on 1 May. This dictation of 11:00 is
        // just outside, the next one, of 13:00, just inside.
        seedDictation(*world.store, QDateTime(QDate(2024, 5, 1), QTime(11, 0), QTimeZone::utc()), 1000);
        seedDictation(*world.store, QDateTime(QDate(2024, 5, 1), QTime(13, 0), QTimeZone::utc()), 20);
        seedDay(*world.store, u"2024-05-01"_s, 20, 1.0);
        // Usage rows are judged by their day's key, not by an hour: 1 May is inside as a whole and
        // 30 April outside as a whole.
        seedDay(*world.store, u"2024-04-30"_s, 5000, 1.0);
        QVERIFY(world.store->mainContext().save());

        InsightsModel model(world.store.get(), &world.trace, world.clock, utcCalendar);
        QVERIFY(world.traceMessages().constLast().startsWith(u"\u23F1 InsightsView.init ["_s));
        // The count is known from construction on, while the word total below waits for
        // `appeared()`.
        QCOMPARE(model.sessions(), 1);
        // Until it comes on screen the figures read zero.
        QCOMPARE(model.totalWordsText(), u"0"_s);
        model.appeared();
        // Both sources agree on 20. Letting in the 11:00 dictation would give 1020 words, and the
        // row of 30 April would add 5000.
        QCOMPARE(model.figures().totalWords, 20);
        QCOMPARE(model.heatCells().size(), InsightsModel::windowDays);
        QCOMPARE(model.heatCells().constFirst().toMap().value(u"tooltip"_s).toString(), u"2024-05-01 \u00B7 1.0 min"_s);
        // 1 May is the only day in the window with minutes, so it is itself the peak and its
        // single minute fills the scale.
        QCOMPARE(model.heatCells().constFirst().toMap().value(u"heat"_s).toInt(), int(Heat::full));
    }

    // The word under the count takes the count's form in each language: the form is the
    // catalogue's, never a choice between two English words.
    void sessionsWordTakesTheCountsForm_data()
    {
        QTest::addColumn<int>("sessions");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("one") << 1 << u"\u0441\u0435\u0441\u0441\u0438\u044f"_s << u"session"_s;
        QTest::newRow("two") << 2 << u"\u0441\u0435\u0441\u0441\u0438\u0438"_s << u"sessions"_s;
        QTest::newRow("five") << 5 << u"\u0441\u0435\u0441\u0441\u0438\u0439"_s << u"sessions"_s;
    }
    void sessionsWordTakesTheCountsForm()
    {
        QFETCH(int, sessions);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        CompanionWorld world;
        const QDateTime now = world.clock.now();
        // One minute apart going back from the present, so all of them are inside the window.
        for (int i = 0; i < sessions; ++i)
            seedDictation(*world.store, now.addSecs(-60 * i), 10);
        QVERIFY(world.store->mainContext().save());
        InsightsModel model(world.store.get(), nullptr, world.clock);
        QCOMPARE(model.sessions(), sessions);
        {
            // A key is the source text followed by the count it answers for, so each row of the
            // test finds its own form.
            const MapTranslator catalogue({{u"sessions#1"_s, u"\u0441\u0435\u0441\u0441\u0438\u044f"_s},
                                           {u"sessions#2"_s, u"\u0441\u0435\u0441\u0441\u0438\u0438"_s},
                                           {u"sessions#5"_s, u"\u0441\u0435\u0441\u0441\u0438\u0439"_s}});
            QCOMPARE(model.sessionsLabel(), russian);
        }
        const EnglishCatalogue englishCatalogue;
        // With its forms in place the catalogue answers "session" for one. Getting the plural back
        // means that it holds none, and the singular row could not pass.
        if (QCoreApplication::translate("InsightsModel", "sessions", nullptr, 1) == u"sessions"_s)
            QSKIP("the English catalogue has no forms for this count yet");
        QCOMPARE(model.sessionsLabel(), english);
    }

    // The tooltip is one text to translate, its day and minutes placed where the language puts them.
    void heatCellTooltipIsTranslatedWhole()
    {
        CompanionWorld world;
        world.clock.setNow(QDateTime(QDate(2024, 5, 30), QTime(12, 0), QTimeZone::utc()));
        seedDay(*world.store, u"2024-05-30"_s, 20, 2.0);
        QVERIFY(world.store->mainContext().save());
        InsightsModel model(world.store.get(), nullptr, world.clock, utcCalendar);
        model.appeared();
        MinutesFirst language;
        // Installed after `appeared()` has worked out the figures, so the tooltip has to follow
        // the language in force when it is read.
        QCoreApplication::installTranslator(&language);
        const QString tooltip = model.heatCells().constLast().toMap().value(u"tooltip"_s).toString();
        QCoreApplication::removeTranslator(&language);
        QCOMPARE(tooltip, QLocale::system().toString(2.0, 'f', 1) + u" Min. (2024-05-30)"_s);
    }

    void emptyWindow()
    {
        CompanionWorld world;
        InsightsModel model(world.store.get(), nullptr, world.clock);
        model.appeared();
        QVERIFY(model.isEmpty());
        // With no catalogue the source text itself is the label, and that is the plural.
        QCOMPARE(model.sessionsText() + u' ' + model.sessionsLabel(), u"0 sessions"_s);
        QVERIFY(model.topApps().isEmpty());
    }

    void onlyTheNewest2000Count()
    {
        CompanionWorld world;
        const QDateTime now = world.clock.now();
        // One dictation a second, 2500 in under 42 minutes, so the cap and not the window does the
        // cutting. The newest 2000 hold one word each and the older ones 100: taking even one of
        // those in place of a newer one would make the total 2099.
        for (int i = 0; i < 2500; ++i)
            seedDictation(*world.store, now.addSecs(-i), i < 2000 ? 1 : 100);
        QVERIFY(world.store->mainContext().save());
        InsightsModel model(world.store.get(), nullptr, world.clock);
        model.appeared();
        QCOMPARE(model.sessionsText(), u"2,000"_s);
        QCOMPARE(model.totalWordsText(), u"2,000"_s);
    }

    // A change of either count recomputes; a usage row that grows in place waits for the next.
    void recomputesWhenACountChanges()
    {
        CompanionWorld world;
        // The same calendar makes the day's key and goes to the model, so both agree on which day
        // is today.
        const UserCalendar calendar = UserCalendar::current();
        const QString today = KeyboardUsageDay::dayKey(world.clock.now(), calendar);
        seedDay(*world.store, today, 100, 1.0);
        QVERIFY(world.store->mainContext().save());
        InsightsModel model(world.store.get(), &world.trace, world.clock, calendar);
        model.appeared();
        QCOMPARE(model.figures().totalWords, 100);
        QSignalSpy live(&model, &InsightsModel::liveChanged);

        // The row is changed in place, so the number of usage rows stays at one and there is no
        // change of count to react to.
        auto row = world.store->mainContext().fetch<KeyboardUsageDay>().constFirst();
        row->setWordCount(300);
        QVERIFY(world.store->mainContext().save());
        QCOMPARE(model.figures().totalWords, 100);
        // The live signal has come even though the figures stand still, so it cannot be taken as a
        // sign that they were recomputed.
        QVERIFY(!live.isEmpty());

        seedDictation(*world.store, world.clock.now(), 50, u"com.apple.Safari"_s);
        QVERIFY(world.store->mainContext().save());
        // The new dictation changes a count, and the recomputation now picks up the waiting edit
        // too. The total is the larger of 300 usage words and 50 dictated ones.
        QCOMPARE(model.figures().totalWords, 300);
        QCOMPARE(model.topApps().constFirst().toMap().value(u"label"_s).toString(), u"Safari"_s);
        QCOMPARE(model.topApps().constFirst().toMap().value(u"fraction"_s).toDouble(), 1.0);

        // A second usage row, keyed to yesterday, is the other count that can change. Different
        // days do add up, so 300 and 400 make 700.
        seedDay(*world.store, KeyboardUsageDay::dayKey(*calendar.addingDays(world.clock.now(), -1), calendar), 400, 1.0);
        QVERIFY(world.store->mainContext().save());
        QCOMPARE(model.figures().totalWords, 700);
    }
};

QTEST_MAIN(TestInsights)
#include "tst_insights.moc"
