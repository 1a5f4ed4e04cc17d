/*
 * Checks the text matching behind wake phrases: finding a phrase exactly apart from case, accents,
 * width and punctuation, finding near misses by similarity scores, and stripping phrases from the
 * front of a text. Ranges refer to the text as it was given, not to a folded copy, so the cases
 * cut the original with them and compare the piece. An absent result means that nothing matched,
 * while an empty string means that a phrase matched and nothing was left. Similarity bars are
 * passed in by the caller, either built in or read from settings, and the last case runs the exact
 * search from several threads.
 */
#include "Core/SettingsStore.h"
#include "Voice/WakeWord/WakeWordMatching.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

// Lets the optional be used as a column type in the data tables, where values travel as variants.
Q_DECLARE_METATYPE(std::optional<QString>)

class WakeWordMatchingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot ending in _data first to fill the table, then the slot of the same name
    // once for each row, so the two names must stay in step.
    void invocationRangeFindsThePhraseWhateverItsSpelling_data();
    void invocationRangeFindsThePhraseWhateverItsSpelling();
    void fuzzyMatchHearsNearMisses_data();
    void fuzzyMatchHearsNearMisses();
    void fuzzyThresholdsComeFromTheSettings();
    void leadingStripsOneGivenPhrase_data();
    void leadingStripsOneGivenPhrase();
    void leadingStripOfCurrentPhrasesIsExactAndLongestFirst();
    void repeatedInvocationsCountOnlyWhenNothingElseIsLeft_data();
    void repeatedInvocationsCountOnlyWhenNothingElseIsLeft();
    void phraseListsAreDeduplicatedAndOrdered();
    void trimCharactersCoverQuotesBracketsAndDashes();
    void patternsServeManyThreadsAtOnce();
};

void WakeWordMatchingTest::invocationRangeFindsThePhraseWhateverItsSpelling_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anchored");
    // The text the range covers, or a null string for no match.
    QTest::addColumn<QString>("covered");

    // The range takes in the punctuation and space after the phrase: 13 characters here, so the
    // text from its end on is "write this" with nothing left to trim.
    QTest::newRow("punctuation between words") << u"hey nolvar"_s << u"Hey, Nolvar! write this"_s << true << u"Hey, Nolvar! "_s;
    QTest::newRow("accents ignored") << u"nolvar"_s << u"Nólvár write"_s << true << u"Nólvár "_s;
    // The accent is a character of its own, so the name takes 7 units in the text though the
    // phrase has 6. With the comma and the space the range is 9 long; a length taken from the
    // folded form would cut it short.
    QTest::newRow("decomposed accents kept in range")
        << u"nolvar"_s << u"No\u0301lvar, go"_s << true << u"No\u0301lvar, "_s;
    QTest::newRow("full width") << u"nolvar"_s << u"ｎｏｌｖａｒ write"_s << true << u"ｎｏｌｖａｒ "_s;
    QTest::newRow("ellipsis and em dash") << u"hey nolvar"_s << u"hey…—nolvar… write"_s << true << u"hey…—nolvar… "_s;
    // An anchored match starts at 0 and covers the white space in front: 2 spaces, 6 letters and 1
    // space.
    QTest::newRow("leading white space") << u"nolvar"_s << u"  nolvar go"_s << true << u"  nolvar "_s;
    // The phrase is reduced to its words as well, so its own comma and exclamation mark need not
    // occur in the text.
    QTest::newRow("phrase given with punctuation") << u"Hey, Nolvar!"_s << u"hey nolvar go"_s << true << u"hey nolvar "_s;
    QTest::newRow("whole text") << u"ok nolvar"_s << u"OK NOLVAR"_s << true << u"OK NOLVAR"_s;
    // Plus signs are quantifiers in a regular expression, so the phrase has to be matched as
    // literal text.
    QTest::newRow("literal, not a pattern") << u"c++ bot"_s << u"c++ bot, go"_s << true << u"c++ bot, "_s;
    QTest::newRow("anchored needs the start") << u"nolvar"_s << u"say nolvar"_s << true << QString();
    // Without the anchor the range begins at the phrase itself, at 5, and leaves the separator
    // before it outside.
    QTest::newRow("unanchored after a separator") << u"nolvar"_s << u"say, nolvar go"_s << false << u"nolvar "_s;
    QTest::newRow("not the start of a longer word") << u"nolvar"_s << u"nolvarian music"_s << true << QString();
    QTest::newRow("not the end of a longer word") << u"nolvar"_s << u"xnolvar go"_s << false << QString();
    // A quote is not accepted between the words of a phrase, although commas, dashes and an
    // ellipsis are.
    QTest::newRow("quote does not part words") << u"hey nolvar"_s << u"hey 'nolvar go"_s << true << QString();
    // A phrase that has no words left matches nowhere. As an empty pattern it would match any
    // text.
    QTest::newRow("phrase without words") << u" ... "_s << u"... go"_s << true << QString();
    QTest::newRow("empty phrase") << QString() << u"go"_s << false << QString();
}

void WakeWordMatchingTest::invocationRangeFindsThePhraseWhateverItsSpelling()
{
    QFETCH(QString, word);
    QFETCH(QString, text);
    QFETCH(bool, anchored);
    QFETCH(QString, covered);

    const std::optional<WakeWordRange> range = WakeWordMatching::invocationRange(word, text, anchored);
    // Null and not merely empty: the rows use a null string to say that no range may be found.
    if (covered.isNull()) {
        QVERIFY(!range);
        return;
    }
    QVERIFY(range);
    QCOMPARE(text.mid(range->start, range->length), covered);
}

void WakeWordMatchingTest::fuzzyMatchHearsNearMisses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("startToken");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("word");

    // In these rows a start token of -1 means that no place is given and the whole text is
    // searched.
    const QStringList name{u"nolvar"_s};
    QTest::newRow("one letter off") << u"Nolvor, write an email"_s << name << -1 << u"Nolvor"_s << u"nolvar"_s;
    // Two tokens can stand for one word: joined they read "nolvar", and the range spans both with
    // the space between them.
    QTest::newRow("split in two") << u"so nol var write"_s << name << -1 << u"nol var"_s << u"nolvar"_s;
    QTest::newRow("extra letter") << u"Noelvar take a note"_s << name << -1 << u"Noelvar"_s << u"nolvar"_s;
    QTest::newRow("greeting phrase") << u"Hey noelvar, note"_s << QStringList{u"hey nolvar"_s} << -1 << u"Hey noelvar"_s
                                     << u"hey nolvar"_s;
    // The longer phrase comes first in the list but its greeting is not in the text. The match
    // names the phrase that fitted, which is how a caller learns which of several was heard.
    QTest::newRow("best of several phrases")
        << u"so nolvor"_s << QStringList{u"hey nolvar"_s, u"nolvar"_s} << -1 << u"nolvor"_s << u"nolvar"_s;
    // These words share many letters with the name, so the row fails if the built-in bars become
    // too loose.
    QTest::newRow("ordinary words are not the name") << u"A novel about Nolan and Volvo"_s << name << -1 << QString()
                                                     << QString();
    // Tokens count from 0: "please" is 0, "tell" is 1 and "nolvor" is 2. A given token is the only
    // place tried, so 0 finds nothing and 2, in the next row, finds the name.
    QTest::newRow("start token pins the place") << u"please tell nolvor"_s << name << 0 << QString() << QString();
    QTest::newRow("start token at the phrase") << u"please tell nolvor"_s << name << 2 << u"nolvor"_s << u"nolvar"_s;
    // An index beyond the last token gives no match; the caller need not check it against the text
    // first.
    QTest::newRow("start token past the end") << u"nolvor"_s << name << 4 << QString() << QString();
    QTest::newRow("no words") << u" — … "_s << name << -1 << QString() << QString();
}

void WakeWordMatchingTest::fuzzyMatchHearsNearMisses()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(int, startToken);
    QFETCH(QString, heard);
    QFETCH(QString, word);

    const std::optional<qsizetype> start = startToken < 0 ? std::nullopt : std::optional<qsizetype>(startToken);
    // Default thresholds keep these rows independent of any settings.
    const std::optional<FuzzyWakeWordMatch> match =
        WakeWordMatching::findFuzzyWakeWordMatch(text, words, WakeWordFuzzyThresholds{}, start);
    if (heard.isNull()) {
        // The message looks at the match before reading its word, so it can be built when there is
        // none.
        QVERIFY2(!match, qPrintable(match ? match->word : QString()));
        return;
    }
    QVERIFY(match);
    QCOMPARE(text.mid(match->range.start, match->range.length), heard);
    QCOMPARE(match->word, word);
    QVERIFY(match->score > 0.0 && match->score <= 1.0);
}

void WakeWordMatchingTest::fuzzyThresholdsComeFromTheSettings()
{
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    const QString text = u"Nolvor, write"_s;
    // The starting point: with nothing stored the near miss passes, so its refusal below is due to
    // the raised bar alone.
    QVERIFY(WakeWordMatching::findFuzzyWakeWordMatch(text, {u"nolvar"_s}, WakeWordFuzzyThresholds::read(settings)));

    // One letter in six differs. Standard Jaro-Winkler gives about 0.89 for the shared letters and
    // about 0.93 with the common prefix, which is under 0.99.
    settings.set(WakeWordSettings::jaroWinklerThreshold, 0.99);
    QVERIFY(!WakeWordMatching::findFuzzyWakeWordMatch(text, {u"nolvar"_s}, WakeWordFuzzyThresholds::read(settings)));

    // Short phrases have their own bar; out-of-range values are clamped, not taken as they are.
    settings.set(WakeWordSettings::jaroWinklerThresholdShort, 7.0);
    settings.set(WakeWordSettings::trigramJaccardThresholdShort, 0.5);
    const WakeWordFuzzyThresholds read = WakeWordFuzzyThresholds::read(settings);
    QCOMPARE(read.jaroWinkler, 0.99);
    // 7.0 was stored. No score goes above 1.0, so taking it as it is would shut out even a perfect
    // match; clamped, it still lets one through.
    QCOMPARE(read.jaroWinklerShort, 1.0);
    QCOMPARE(read.trigramJaccardShort, 0.5);
    // Never stored here, so the built-in value has to come back although its neighbours were
    // changed.
    QCOMPARE(read.trigramJaccard, WakeWordSettings::trigramJaccardThreshold.builtIn);
    // "alexo" differs in one letter of five and misses the full bar, while the exact word below
    // still reaches it.
    QVERIFY(!WakeWordMatching::findFuzzyWakeWordMatch(u"alexo go"_s, {u"alexa"_s}, read));
    QVERIFY(WakeWordMatching::findFuzzyWakeWordMatch(u"alexa go"_s, {u"alexa"_s}, read));
}

void WakeWordMatchingTest::leadingStripsOneGivenPhrase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<std::optional<QString>>("exact");
    QTest::addColumn<std::optional<QString>>("exactOrFuzzy");

    // Stands for a phrase that was not found, as distinct from an optional holding an empty
    // string, where the phrase was the whole text.
    const std::optional<QString> none;
    // The rest is trimmed at both ends, so the closing full stop goes along with the phrase.
    QTest::newRow("exact") << u"Hey Nolvar, send it."_s << u"hey nolvar"_s << std::optional(u"send it"_s)
                           << std::optional(u"send it"_s);
    // The exact strip refuses the misspelling. The tolerant one accepts it, looks past the opening
    // quote and clears the closing quote and the dash from the rest.
    QTest::newRow("fuzzy after quotes and a dash")
        << u"“Nolvor” — send it"_s << u"nolvar"_s << none << std::optional(u"send it"_s);
    // Even the tolerant strip needs the phrase as the first word; a near miss further on is taken
    // as part of the speech.
    QTest::newRow("fuzzy after words") << u"so nolvor send it"_s << u"nolvar"_s << none << none;
    QTest::newRow("phrase alone") << u"Nolvar."_s << u"nolvar"_s << std::optional(QString()) << std::optional(QString());
    QTest::newRow("empty phrase") << u"send it"_s << QString() << none << none;
}

void WakeWordMatchingTest::leadingStripsOneGivenPhrase()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(std::optional<QString>, exact);
    QFETCH(std::optional<QString>, exactOrFuzzy);

    QCOMPARE(WakeWordMatching::stripLeadingExactInvocation(text, word), exact);
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(text, word, WakeWordFuzzyThresholds{}), exactOrFuzzy);
}

void WakeWordMatchingTest::leadingStripOfCurrentPhrasesIsExactAndLongestFirst()
{
    // Listed with the shorter phrases first on purpose: trying "hey" before "hey nolvar" would
    // leave "nolvar, hey there". Just one phrase is taken off, so the second "hey" stays in the
    // result.
    const QStringList current{u"nolvar"_s, u"hey"_s, u"hey nolvar"_s};
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"Hey nolvar, hey there"_s, current), u"hey there"_s);
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"hey there"_s, current), u"there"_s);
    // This form takes no thresholds and accepts no near miss.
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"nolvor there"_s, current), std::nullopt);
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"nolvar there"_s, QStringList()), std::nullopt);
}

void WakeWordMatchingTest::repeatedInvocationsCountOnlyWhenNothingElseIsLeft_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<int>("removals");

    // In the rows below, -1 removals means that no result is expected.
    const QStringList name{u"nolvar"_s};
    QTest::newRow("three with punctuation") << u" Nolvar. Nolvar, nolvar! "_s << name << 12 << 3;
    // All or nothing: two phrases could be removed, but "write" remains, so there is no result
    // instead of a partly stripped text.
    QTest::newRow("speech after them") << u"Nolvar nolvar write"_s << name << 12 << -1;
    // After the 2 allowed removals a third phrase is left over, and that counts as something else
    // remaining.
    QTest::newRow("more than allowed") << u"nolvar nolvar nolvar"_s << name << 2 << -1;
    // "hey nolvar" goes as one removal, not as a stray "hey" and a name, and "nolvor" goes as a
    // near miss: 2 in all.
    QTest::newRow("longer phrase and a near miss")
        << u"hey nolvar, nolvor"_s << QStringList{u"nolvar"_s, u"hey nolvar"_s} << 12 << 2;
    // With an empty candidate list the phrases in the fourth argument are used instead.
    QTest::newRow("current phrases when no candidates") << u"ok nolvar ok nolvar"_s << QStringList() << 12 << 2;
    // Blank text has nothing left over, but with no phrase removed it is not reported as a
    // repeated invocation.
    QTest::newRow("nothing to remove") << u"   "_s << name << 12 << -1;
}

void WakeWordMatchingTest::repeatedInvocationsCountOnlyWhenNothingElseIsLeft()
{
    QFETCH(QString, text);
    QFETCH(QStringList, candidates);
    QFETCH(int, maxCount);
    QFETCH(int, removals);

    const std::optional<RepeatedInvocationStrip> strip = WakeWordMatching::stripOnlyRepeatedLeadingInvocations(
        text, candidates, maxCount, {u"ok nolvar"_s}, WakeWordFuzzyThresholds{});
    if (removals < 0) {
        QVERIFY(!strip);
        return;
    }
    QVERIFY(strip);
    QCOMPARE(strip->text, QString());
    QCOMPARE(strip->removals, removals);
}

void WakeWordMatchingTest::phraseListsAreDeduplicatedAndOrdered()
{
    // Seven entries come down to two. Case, accents and punctuation do not tell phrases apart, the
    // first spelling met is kept as written, and entries without words are dropped.
    const QStringList phrases{u"Hey, Nolvar"_s, u"hey nolvar"_s, u"Hey Nólvár!"_s, u"nolvar"_s, QString(), u"..."_s,
                              u"NOLVAR"_s};
    QCOMPARE(WakeWordMatching::deduplicated(phrases), (QStringList{u"Hey, Nolvar"_s, u"nolvar"_s}));
    QCOMPARE(WakeWordMatching::stripInvocationCandidates(phrases), (QStringList{u"Hey, Nolvar"_s, u"nolvar"_s}));
    // Characters as the user sees them: the flag counts once; equal lengths keep their order.
    QCOMPARE(WakeWordMatching::longestFirst({u"ab"_s, u"🇫🇷🇫🇷🇫🇷"_s, u"abcd"_s, u"cd"_s, u"abc"_s}),
             (QStringList{u"abcd"_s, u"🇫🇷🇫🇷🇫🇷"_s, u"abc"_s, u"ab"_s, u"cd"_s}));
}

void WakeWordMatchingTest::trimCharactersCoverQuotesBracketsAndDashes()
{
    // Trimming goes on from both ends through any mixture of these characters until another one is
    // met.
    QCOMPARE(WakeWordMatching::trimWakeWordTrimCharacters(u"\n “(Hello)”, —…"_s), u"Hello"_s);
    QCOMPARE(WakeWordMatching::trimWakeWordTrimCharacters(u"{['’]}"_s), QString());
    // The hash and the asterisk are not in the set, so they stay as part of the text.
    QCOMPARE(WakeWordMatching::trimWakeWordTrimCharacters(u"#tag*"_s), u"#tag*"_s);
}

void WakeWordMatchingTest::patternsServeManyThreadsAtOnce()
{
    // The threads only count. A failed check macro inside the lambda would return from the lambda
    // and not from the test, so the verdict is given after the joins.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 300; ++i) {
                // The offset makes the threads ask for different words at the same step, while 300
                // steps over 40 words bring each thread back to every word several times, so first
                // and repeated lookups overlap.
                const QString word = u"wake%1"_s.arg((i + t) % 40);
                const QString text = word + u", go"_s;
                const std::optional<WakeWordRange> range = WakeWordMatching::invocationRange(word, text, i % 2 == 0);
                // The match covers the word, the comma and the space: for "wake7" that is 5 + 2 =
                // 7. The word opens the text, so the anchored and the unanchored search must
                // agree.
                if (!range || range->length != word.size() + 2)
                    ++wrong;
            }
        });
    }
    // The threads hold a reference to the counter, so they have to end before it is read and goes
    // out of scope.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
}

QTEST_GUILESS_MAIN(WakeWordMatchingTest)
#include "tst_wake_word_matching.moc"
