/*
 * Checks how names that the polish step added to a dictation end up in the dictionary. NameTagger
 * picks capitalised words out of the polished text, and the service keeps those missing from the
 * transcript as pending and saves a name on its second sighting within a day. Tests drive this
 * through a Learner with a temporary store and a manual clock, so hours pass without waiting.
 * Results are read back from the store, so only saved entries count.
 */
#include "support/ManualClock.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Context/DictionaryAutoLearnService.h"
#include "Voice/Roads/Context/NameTagger.h"
#include "support/TemporaryStore.h"

#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
// In milliseconds, the unit in which the tests advance the clock.
constexpr qint64 Hour = 3600 * 1000;

// A distinct name of letters only for every number ("Qaaa", "Qaab", ...).
QString nameFor(int number)
{
    QString name = u"Q"_s;
    for (int i = 0; i < 3; ++i) {
        // Inserting right after the Q puts the lowest digit last: 27 gives b, then b, then a,
        // which reads "Qabb". Three letters cover 17576 numbers before names repeat.
        name.insert(1, QChar(u'a' + number % 26));
        number /= 26;
    }
    return name;
}
}

class DictionaryAutoLearnTest : public QObject
{
    Q_OBJECT

    struct Learner {
        // Store and clock come before the service because members are built in this order and the
        // service takes both.
        TemporaryStore store;
        ManualClock clock;
        DictionaryAutoLearnService service{store.container(), clock};

        // The polish wrote `name` into a sentence whose transcript lacked it.
        void sight(const QString &name) { service.observe(u"i spoke with about the plan"_s, u"I spoke with "_s + name + u" about the plan."_s); }
        // What was saved: a fresh context does not see unsaved inserts of the service's context.
        [[nodiscard]] QList<std::shared_ptr<DictionaryEntry>> entries()
        {
            return store.container().makeContext()->fetch<DictionaryEntry>();
        }
        [[nodiscard]] QStringList terms()
        {
            QStringList terms;
            for (const auto &entry : entries())
                terms.append(entry->term());
            // Sorted so that comparisons do not depend on the order in which the store returns
            // entries.
            terms.sort();
            return terms;
        }
    };

private Q_SLOTS:
    // The tagger goes by capital letters and position, so a capital that opens a sentence or line
    // proves nothing and is skipped. Names come back in text order, one word each, with repeats
    // kept; counting them once is left to the service.
    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("a name inside a sentence") << u"Please send it to Marguerite today."_s << QStringList{u"Marguerite"_s};
        QTest::newRow("each word of a place on its own") << u"We flew to Buenos Aires last year."_s
                                                         << QStringList{u"Buenos"_s, u"Aires"_s};
        QTest::newRow("the opening word of each sentence is grammar") << u"Thanks. Could you call me?"_s << QStringList{};
        QTest::newRow("a new line opens a sentence too") << u"Agenda:\nBudget review with Oksana"_s
                                                         << QStringList{u"Oksana"_s};
        QTest::newRow("an abbreviation does not end the sentence") << u"I saw Dr. Okafor at noon."_s
                                                                   << QStringList{u"Okafor"_s};
        QTest::newRow("weekdays and months are not names") << u"See you on Monday in March, Priya."_s
                                                           << QStringList{u"Priya"_s};
        QTest::newRow("hyphenated names split") << u"Ask Jean-Luc about it."_s << QStringList{u"Jean"_s, u"Luc"_s};
        // Three different reasons for rejection in one sentence: too short, too many digits, no
        // capital at the start.
        QTest::newRow("two letters, digits, lower case") << u"Ship it to Al, R2D2 and ikea now."_s << QStringList{};
        QTest::newRow("repeats are all listed") << u"Tell Zoe that Zoe won."_s << QStringList{u"Zoe"_s, u"Zoe"_s};
        QTest::newRow("non-latin names") << u"Привет, я встретил Олену вчера."_s << QStringList{u"Олену"_s};
    }

    void names()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QCOMPARE(NameTagger::titleCaseNouns(text), names);
    }

    // A word needs a capital start, at least three characters and about 95 percent letters.
    void acceptableWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("three letters") << u"Ada"_s << true;
        QTest::newRow("two letters") << u"Al"_s << false;
        QTest::newRow("lower-case start") << u"ikea"_s << false;
        // 19 letters of 20 are 95 percent and pass; in the next row 18 of 19 are 94.7 percent and
        // fail.
        QTest::newRow("one digit in twenty") << u"Abcdefghijklmnopqrs1"_s << true;
        QTest::newRow("one digit in nineteen") << u"Abcdefghijklmnopqr1"_s << false;
        // Were the mark not counted as a letter, 3 of 4 would be only 75 percent.
        QTest::newRow("combining marks count as letters") << u"Zoe\u0308"_s << true;
        QTest::newRow("apostrophe") << u"O'Neil"_s << false;
    }

    void acceptableWords()
    {
        QFETCH(QString, word);
        QFETCH(bool, acceptable);
        QCOMPARE(NameTagger::isAcceptable(word), acceptable);
    }

    // The first sighting only makes the name pending and saves nothing; the second, still within
    // the day, writes the entry with the time of that second sighting.
    void learnsOnTheSecondSighting()
    {
        Learner l;
        QVERIFY(l.store.isOpen());
        l.sight(u"Marguerite"_s);
        QVERIFY(l.entries().isEmpty());

        l.clock.advance(23 * Hour);
        l.sight(u"Marguerite"_s);
        const auto entries = l.entries();
        QCOMPARE(entries.size(), 1);
        const auto &entry = *entries.first();
        QCOMPARE(entry.term(), u"Marguerite"_s);
        QCOMPARE(entry.replacement(), u"Marguerite"_s);
        QCOMPARE(entry.source(), DictionaryEntry::Source::automatic);
        QCOMPARE(entry.sourceRaw(), u"auto"_s);
        QCOMPARE(entry.addedAt(), l.clock.now());
        QVERIFY(entry.categoryRaw().isEmpty() && entry.aliases().isEmpty() && entry.soundsLike().isEmpty());

        // Learned: never proposed again.
        l.sight(u"Marguerite"_s);
        // Two more sightings are needed here, since a single one would not save a new entry
        // anyway.
        l.sight(u"Marguerite"_s);
        QCOMPARE(l.entries().size(), 1);
    }

    // The transcript check ignores letter case, looks inside longer words and treats composed and
    // decomposed accents as equal. In each row the speaker did say the name, so the polish only
    // changed how it is written.
    void aNameTheTranscriptHeldIsNotACandidate_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("polished");
        QTest::newRow("lower case in the transcript") << u"i met marguerite"_s << u"I met Marguerite."_s;
        QTest::newRow("capitals in the transcript") << u"i met MARGUERITE"_s << u"I met Marguerite."_s;
        QTest::newRow("inside a longer word") << u"the margueritebar was busy"_s << u"The bar of Marguerite was busy."_s;
        QTest::newRow("decomposed accent in the transcript") << u"ask rene\u0301 now"_s << u"Ask Ren\u00E9 now."_s;
    }

    void aNameTheTranscriptHeldIsNotACandidate()
    {
        QFETCH(QString, transcript);
        QFETCH(QString, polished);
        Learner l;
        // Three calls, one more than learning takes, so an empty result means that the name never
        // became pending.
        for (int i = 0; i < 3; ++i)
            l.service.observe(transcript, polished);
        QVERIFY(l.entries().isEmpty());
    }

    void oneDictationCountsOnce()
    {
        Learner l;
        // Three mentions in one text are one sighting; the next dictation brings the second and
        // saves the name.
        l.service.observe(u"tell her that she won"_s, u"Tell Zoe that Zoe won, yes Zoe."_s);
        QVERIFY(l.entries().isEmpty());
        l.sight(u"Zoe"_s);
        QCOMPARE(l.terms(), QStringList{u"Zoe"_s});
    }

    void twoWordNamesAreLearnedWordByWord()
    {
        Learner l;
        // After this call both words are pending with one sighting each.
        l.service.observe(u"we flew there last year"_s, u"We flew to Buenos Aires last year."_s);
        l.service.observe(u"buenos is great"_s, u"The city of Buenos Aires is great."_s);
        // "buenos" was in the second transcript; only "Aires" was new both times.
        QCOMPARE(l.terms(), QStringList{u"Aires"_s});
    }

    void pendingNamesExpireAfterADay()
    {
        Learner l;
        l.sight(u"Oksana"_s);
        // One second past the limit: the first sighting has lapsed, so the next one counts as a
        // first again.
        l.clock.advance(24 * Hour + 1000);
        l.sight(u"Oksana"_s);
        QVERIFY(l.entries().isEmpty());
        // That sighting started it again.
        l.clock.advance(Hour);
        l.sight(u"Oksana"_s);
        QCOMPARE(l.terms(), QStringList{u"Oksana"_s});
    }

    void exactlyADayOldIsStillPending()
    {
        Learner l;
        l.sight(u"Oksana"_s);
        // The limit is inclusive. Together with the test above this places the cut-off after 24
        // hours and no later than one second beyond.
        l.clock.advance(24 * Hour);
        l.sight(u"Oksana"_s);
        QCOMPARE(l.terms(), QStringList{u"Oksana"_s});
    }

    // The stored term has blanks, a line break and capitals around the same name, so the
    // comparison with known terms must trim and ignore case. Two sightings would otherwise save a
    // second entry.
    void knownTermsAreNeverPending()
    {
        Learner l;
        auto &context = l.store.container().mainContext();
        context.insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), u"  MARGUERITE\n"_s, u"Marguerite"_s,
                                                         l.clock.now(), DictionaryEntry::Source::taught, std::nullopt,
                                                         QString(), QString()));
        QVERIFY(context.save());
        l.sight(u"Marguerite"_s);
        l.sight(u"Marguerite"_s);
        QCOMPARE(l.entries().size(), 1);
    }

    // Sightings are matched without regard to case. The first spelling becomes the term and the
    // second the replacement, so later dictations map one to the other.
    void letterCaseOfTheTwoSightingsMakesAReplacement()
    {
        Learner l;
        l.sight(u"McAdams"_s);
        l.sight(u"Mcadams"_s);
        const auto entries = l.entries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->term(), u"McAdams"_s);
        QCOMPARE(entries.first()->replacement(), u"Mcadams"_s);
    }

    void theOldestOf501PendingNamesIsDropped()
    {
        Learner l;
        // The loop includes 500 and so makes 501 names. They are one second apart, about eight
        // minutes in all, so none of them lapses by age.
        for (int i = 0; i <= 500; ++i) {
            l.sight(nameFor(i));
            l.clock.advance(1000);
        }
        QVERIFY(l.entries().isEmpty());
        // The call prunes first: 501 pending, so the oldest goes before its second sighting is seen.
        l.sight(nameFor(0));
        QVERIFY(l.entries().isEmpty());
        // The previous call put name 0 back as the newest, which made 501 again, so this call
        // first drops name 1. Name 2 survives and gets its second sighting; name 1 would not do
        // here.
        l.sight(nameFor(2));
        QCOMPARE(l.terms(), QStringList{nameFor(2)});
    }
};

QTEST_GUILESS_MAIN(DictionaryAutoLearnTest)
#include "tst_dictionary_auto_learn.moc"
