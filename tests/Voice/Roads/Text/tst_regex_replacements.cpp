// The dictionary's taught entries as whole-word replacements: which entries become rules, where
// they match, how the case of the replaced word carries over, and the per-call time budget.
#include "TextFixture.h"

#include "Voice/Roads/Text/RegexReplacementApplier.h"

using namespace Qt::StringLiterals;

namespace
{
// Moves a fixed step on every reading, as if each rule took that long.
class SteppingClock final : public Clock
{
public:
    explicit SteppingClock(qint64 stepMs) : m_stepMs(stepMs) { }

    [[nodiscard]] QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(monotonicMs(), Qt::UTC); }
    [[nodiscard]] qint64 monotonicMs() const override { return m_ms += m_stepMs; }
    TimerId schedule(qint64, QObject *, std::function<void()>) override { return 0; }
    TimerId scheduleRepeating(qint64, QObject *, std::function<void()>) override { return 0; }
    void cancel(TimerId) override { }

private:
    qint64 m_stepMs;
    mutable qint64 m_ms = 0;
};

using Entries = QList<QStringList>;
}

class TestRegexReplacements : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TextFixture> world;
    std::unique_ptr<RegexReplacementApplier> applier;

    // {term, replacement[, "auto"]}, oldest first.
    void addEntries(const Entries &entries)
    {
        for (const QStringList &entry : entries) {
            const auto source = entry.value(2) == u"auto"_s ? DictionaryEntry::Source::automatic
                                                            : DictionaryEntry::Source::taught;
            world->addEntry(entry.at(0), entry.at(1), source);
        }
        world->save();
    }

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<TextFixture>();
        applier = std::make_unique<RegexReplacementApplier>(world->store.container(), world->clock);
    }

    void caseCarriesOver_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("lower") << u"teh"_s << u"the"_s << u"teh end"_s << u"the end"_s;
        QTest::newRow("title") << u"teh"_s << u"the"_s << u"Teh end"_s << u"The end"_s;
        QTest::newRow("capitals") << u"teh"_s << u"the"_s << u"TEH END"_s << u"THE END"_s;
        QTest::newRow("other mix: as stored") << u"teh"_s << u"the"_s << u"tEh"_s << u"the"_s;
        QTest::newRow("mixed target from capitals") << u"iphone"_s << u"iPhone"_s << u"IPHONE"_s << u"iPhone"_s;
        QTest::newRow("mixed target from title") << u"iphone"_s << u"iPhone"_s << u"Iphone"_s << u"iPhone"_s;
        QTest::newRow("mixed target from lower") << u"iphone"_s << u"iPhone"_s << u"iphone"_s << u"iPhone"_s;
        QTest::newRow("capital target from title") << u"gpt"_s << u"GPT"_s << u"Gpt"_s << u"GPT"_s;
        QTest::newRow("capital target from lower") << u"gpt"_s << u"GPT"_s << u"gpt"_s << u"GPT"_s;
        QTest::newRow("title with a digit") << u"mp3s"_s << u"mp3 files"_s << u"Mp3s"_s << u"Mp3 files"_s;
        QTest::newRow("one capital letter: as stored") << u"x"_s << u"ex"_s << u"X marks"_s << u"ex marks"_s;
        QTest::newRow("non-Latin capitals") << u"привет"_s << u"здравствуй"_s << u"ПРИВЕТ"_s << u"ЗДРАВСТВУЙ"_s;
        QTest::newRow("non-Latin title") << u"привет"_s << u"здравствуй"_s << u"Привет"_s << u"Здравствуй"_s;
        QTest::newRow("each match of a longer replacement in its own case")
            << u"pls"_s << u"please"_s << u"pls, Pls or PLS?"_s << u"please, Please or PLEASE?"_s;
    }

    void caseCarriesOver()
    {
        QFETCH(QString, term);
        QFETCH(QString, replacement);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        addEntries({{term, replacement}});
        QCOMPARE(applier->apply(input), expected);
    }

    void wholeWords_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("hyphen after") << u"cat-like"_s << u"dog-like"_s;
        QTest::newRow("parentheses") << u"(cat)"_s << u"(dog)"_s;
        QTest::newRow("apostrophe") << u"cat's"_s << u"dog's"_s;
        QTest::newRow("every occurrence") << u"cat, Cat, CAT"_s << u"dog, Dog, DOG"_s;
        QTest::newRow("inside a word") << u"concat"_s << u"concat"_s;
        QTest::newRow("plural") << u"cats"_s << u"cats"_s;
        QTest::newRow("underscore") << u"cat_1"_s << u"cat_1"_s;
        QTest::newRow("digit") << u"cat2"_s << u"cat2"_s;
        QTest::newRow("combining mark") << u"cat\u20DD"_s << u"cat\u20DD"_s;
    }

    void wholeWords()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        addEntries({{u"cat"_s, u"dog"_s}});
        QCOMPARE(applier->apply(input), expected);
    }

    void whichEntriesBecomeRules_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("term with a space never applies") << Entries{{u"new york"_s, u"NYC"_s}} << u"new york"_s
                                                         << u"new york"_s;
        QTest::newRow("hex digits and s are never terms")
            << Entries{{u"a"_s, u"x"_s}, {u"F"_s, u"x"_s}, {u"7"_s, u"x"_s}, {u"s"_s, u"x"_s}, {u"S"_s, u"x"_s}}
            << u"a F 7 s S"_s << u"a F 7 s S"_s;
        QTest::newRow("other single letter applies") << Entries{{u" x "_s, u"times"_s}} << u"2 x 3"_s << u"2 times 3"_s;
        QTest::newRow("learned entries never apply") << Entries{{u"kubernetes"_s, u"K8s"_s, u"auto"_s}}
                                                     << u"kubernetes"_s << u"kubernetes"_s;
        QTest::newRow("terms differing in case: newer wins")
            << Entries{{u"Teh"_s, u"tea"_s}, {u"teh"_s, u"the"_s}} << u"teh"_s << u"the"_s;
        QTest::newRow("identity entry does not hide an older one")
            << Entries{{u"teh"_s, u"the"_s}, {u"teh"_s, u"teh"_s}} << u"teh"_s << u"the"_s;
        QTest::newRow("newer rules run first, later ones see their output")
            << Entries{{u"foo"_s, u"baz"_s}, {u"bar"_s, u"foo"_s}} << u"bar"_s << u"baz"_s;
        QTest::newRow("dollar and backslash are literal")
            << Entries{{u"price"_s, u"$1 \\0 \\\\"_s}} << u"the price"_s << u"the $1 \\0 \\\\"_s;
        QTest::newRow("regex characters in a term are literal") << Entries{{u"c++"_s, u"C++"_s}} << u"c++ cxx"_s
                                                                << u"C++ cxx"_s;
        QTest::newRow("terms and replacements trimmed") << Entries{{u" teh\n"_s, u"\tthe "_s}} << u"teh."_s << u"the."_s;
    }

    void whichEntriesBecomeRules()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        addEntries(entries);
        QCOMPARE(applier->apply(input), expected);
    }

    void normalisationOnlyWithRules()
    {
        const QString decomposed = u"cafe\u0301"_s;
        QCOMPARE(applier->apply(QString()), QString());
        QCOMPARE(applier->apply(decomposed), decomposed);
        addEntries({{u"teh"_s, u"the"_s}});
        QCOMPARE(applier->apply(decomposed), u"café"_s);
    }

    void onlyTheNewestThousandEntriesCount()
    {
        // The oldest of 1001 entries is the only one that would match.
        world->addEntry(u"oldest"_s, u"replaced"_s);
        for (int i = 0; i < RegexReplacementApplier::kFetchLimit; ++i)
            world->addEntry(u"term%1"_s.arg(i), u"word%1"_s.arg(i));
        world->save();
        QCOMPARE(applier->apply(u"oldest term999"_s), u"oldest word999"_s);
    }

    void budgetStopsFurtherRules()
    {
        // Each reading moves 30 ms: the deadline (50 ms after the start) passes after two rules.
        SteppingClock clock(30);
        RegexReplacementApplier budgeted(world->store.container(), clock);
        addEntries({{u"three"_s, u"3"_s}, {u"two"_s, u"2"_s}, {u"one"_s, u"1"_s}});
        QCOMPARE(budgeted.apply(u"one two three"_s), u"1 2 three"_s);
    }

    void editsRenewTheCompiledRules()
    {
        auto entry = world->addEntry(u"teh"_s, u"the"_s);
        world->save();
        QCOMPARE(applier->apply(u"teh"_s), u"the"_s);
        const quint64 first = applier->cachedFingerprint();

        entry->setTerm(u"hte"_s);
        world->save();
        QCOMPARE(applier->apply(u"teh hte"_s), u"teh the"_s);
        QVERIFY(applier->cachedFingerprint() != first);
    }
};

QTEST_GUILESS_MAIN(TestRegexReplacements)
#include "tst_regex_replacements.moc"
