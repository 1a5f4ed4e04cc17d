/*
 * Checks how a wake phrase is found in recognised text and cut from it. Table-driven tests pair a
 * data function, which fills typed rows, with a test function that runs once per row; the plain
 * tests hold their cases inline. Exact lookups and strips ignore case, accents and the separators
 * between words, while the fuzzy ones also accept near misses that clear the similarity bars.
 * Ranges are checked by cutting the original text with them, so a position in folded text would
 * show up as a wrong piece. The tests share no state: settings live in a temporary directory and
 * the threads are joined before their count is read.
 */
#include "Core/SettingsStore.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;


namespace
{
// A bar that one changed letter of the name clears (a third of its trigrams stay).
WakeWordFuzzyThresholds lenientThresholds()
{
    WakeWordFuzzyThresholds thresholds;
    // Only this bar moves; the other three keep their defaults, so a near miss must still pass
    // Jaro-Winkler. "nolvor" and "nolvar" share 3 of 9 trigrams, 0.33, which clears 0.3 but not
    // the default 0.55.
    thresholds.trigramJaccard = 0.3;
    return thresholds;
}
}

// Qt Test finds the private slots through the meta-object and pairs a test with its rows by the
// _data suffix, so the two names must change together.
class WakeWordMatchingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void invocationRangeFindsThePhraseWhateverItsSpelling_data();
    void invocationRangeFindsThePhraseWhateverItsSpelling();
    void fuzzyMatchHearsNearMisses_data();
    void fuzzyMatchHearsNearMisses();
    void fuzzyThresholdsComeFromTheSettings();
    void thresholdTierFollowsThePhrasesLength_data();
    void thresholdTierFollowsThePhrasesLength();
    void leadingStripsOneGivenPhrase_data();
    void leadingStripsOneGivenPhrase();
    void leadingStripOfCurrentPhrasesIsExactAndLongestFirst();
    void matchedStripCutsWhereverThePhraseStands();
    void repeatedInvocationsCountOnlyWhenNothingElseIsLeft_data();
    void repeatedInvocationsCountOnlyWhenNothingElseIsLeft();
    void phraseListsAreDeduplicatedAndOrdered();
    void stripCandidatesAreBounded();
    void trimCharactersCoverQuotesBracketsAndDashes();
    void patternsServeManyThreadsAtOnce();
};

void WakeWordMatchingTest::invocationRangeFindsThePhraseWhateverItsSpelling_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    // True accepts the phrase only at the start of the text, after separators at most; false also
    // finds it further in.
    QTest::addColumn<bool>("anchored");
    // The text the range covers, or a null string for no match.
    QTest::addColumn<QString>("covered");

    // The range takes in the separators after the phrase, so what follows it begins directly at
    // "write".
    QTest::newRow("punctuation between words") << u"hey nolvar"_s << u"Hey, Nolvar! write this"_s << true << u"Hey, Nolvar! "_s;
    QTest::newRow("accents ignored") << u"nolvar"_s << u"Nólvár write"_s << true << u"Nólvár "_s;
    // The combining accent is a code unit of its own: the range is 9 units long, although the
    // folded name and the two separators make only 8.
    QTest::newRow("decomposed accents kept in range")
        << u"nolvar"_s << u"No\u0301lvar, go"_s << true << u"No\u0301lvar, "_s;
    QTest::newRow("full width") << u"nolvar"_s << u"ｎｏｌｖａｒ write"_s << true << u"ｎｏｌｖａｒ "_s;
    QTest::newRow("ellipsis and em dash") << u"hey nolvar"_s << u"hey…—nolvar… write"_s << true << u"hey…—nolvar… "_s;
    QTest::newRow("leading white space") << u"nolvar"_s << u"  nolvar go"_s << true << u"  nolvar "_s;
    QTest::newRow("phrase given with punctuation") << u"Hey, Nolvar!"_s << u"hey nolvar go"_s << true << u"hey nolvar "_s;
    QTest::newRow("whole text") << u"ok nolvar"_s << u"OK NOLVAR"_s << true << u"OK NOLVAR"_s;
    // As a regular expression "c++" would mean a run of c's and never match the plus signs, so the
    // phrase has to be taken literally.
    QTest::newRow("literal, not a pattern") << u"c++ bot"_s << u"c++ bot, go"_s << true << u"c++ bot, "_s;
    QTest::newRow("anchored needs the start") << u"nolvar"_s << u"say nolvar"_s << true << QString();
    // Unanchored, the separators before the phrase belong to the match.
    QTest::newRow("unanchored after a separator") << u"nolvar"_s << u"say, nolvar go"_s << false << u", nolvar "_s;
    QTest::newRow("unanchored greeting phrase") << u"hey nolvar"_s << u"ok, hey nolvar write"_s << false
                                                << u", hey nolvar "_s;
    QTest::newRow("unanchored at the start") << u"hey nolvar"_s << u"Hey, Nolvár! go"_s << false << u"Hey, Nolvár! "_s;
    QTest::newRow("phrase runs on into a word") << u"nolvar"_s << u"he said nolvarish"_s << false << QString();
    // Folding shortens half-width kana with a voicing mark: the range must be mapped back.
    QTest::newRow("after half-width katakana") << u"nolvar"_s << u"ｶﾞｰﾃﾞﾝ nolvar go"_s << false << u" nolvar "_s;
    // The voicing mark is a separate unit here, so the range covers 6 units where the folded
    // phrase and its space have 5.
    QTest::newRow("half-width katakana phrase") << u"ノルバー"_s << u"ﾉﾙﾊﾞｰ ｶﾞ go"_s << true << u"ﾉﾙﾊﾞｰ "_s;
    QTest::newRow("not the start of a longer word") << u"nolvar"_s << u"nolvarian music"_s << true << QString();
    QTest::newRow("not the end of a longer word") << u"nolvar"_s << u"xnolvar go"_s << false << QString();
    // A quote is not among the separators, so it breaks an exact phrase. The fuzzy search treats
    // quotes differently, as its "quoted word" row shows.
    QTest::newRow("quote does not part words") << u"hey nolvar"_s << u"hey 'nolvar go"_s << true << QString();
    // A phrase that is empty once its separators are gone must match nothing; otherwise it would
    // be found in front of any text.
    QTest::newRow("phrase without words") << u" ... "_s << u"... go"_s << true << QString();
    QTest::newRow("empty phrase") << QString() << u"go"_s << false << QString();
}

void WakeWordMatchingTest::invocationRangeFindsThePhraseWhateverItsSpelling()
{
    // Column names and types are compared only at run time, so each fetch has to repeat what the
    // data function declared.
    QFETCH(QString, word);
    QFETCH(QString, text);
    QFETCH(bool, anchored);
    QFETCH(QString, covered);

    const std::optional<WakeWordRange> range = WakeWordMatching::invocationRange(word, text, anchored);
    // The test is for null, not for empty: a row that expected an empty range would have to give a
    // non-null empty string.
    if (covered.isNull()) {
        QVERIFY(!range);
        return;
    }
    // On failure QVERIFY leaves the function, which keeps the next line from reading an empty
    // optional.
    QVERIFY(range);
    QCOMPARE(text.mid(range->start, range->length), covered);
}

void WakeWordMatchingTest::fuzzyMatchHearsNearMisses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    // Zero-based index of the word at which the phrase must begin; -1 searches the whole text.
    QTest::addColumn<int>("startToken");
    QTest::addColumn<bool>("lenient");
    // The piece of the original text that was taken for the phrase, without the separators around
    // it; null when nothing may match.
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("word");

    const QStringList name{u"nolvar"_s};
    QTest::newRow("one letter off") << u"Nolvor, write an email"_s << name << -1 << true << u"Nolvor"_s << u"nolvar"_s;
    // One changed letter of six shares only a third of the trigrams: the built-in bar wants more.
    QTest::newRow("one letter off, built-in bar") << u"Nolvor, write an email"_s << name << -1 << false << QString()
                                                  << QString();
    // Doubling the last letter costs less than changing one: 5 of 8 trigrams are shared, 0.63,
    // which is above 0.55.
    QTest::newRow("doubled last letter") << u"Nolvarr, write"_s << name << -1 << false << u"Nolvarr"_s << u"nolvar"_s;
    // A window holds as many heard words as the phrase has.
    QTest::newRow("split in two") << u"so nol var write"_s << name << -1 << true << QString() << QString();
    // 4 of 9 trigrams are shared, 0.44, so this needs the lenient bar.
    QTest::newRow("extra letter") << u"Noelvar take a note"_s << name << -1 << true << u"Noelvar"_s << u"nolvar"_s;
    // The same misspelling passes the built-in bar here, because the greeting adds shared
    // trigrams: 8 of 13, 0.62.
    QTest::newRow("greeting phrase") << u"Hey noelvar, note"_s << QStringList{u"hey nolvar"_s} << -1 << false
                                     << u"Hey noelvar"_s << u"hey nolvar"_s;
    // "so nolvor" shares only 3 of 16 trigrams with "hey nolvar", 0.19, so the search moves on to
    // the second phrase.
    QTest::newRow("first phrase that passes")
        << u"so nolvor"_s << QStringList{u"hey nolvar"_s, u"nolvar"_s} << -1 << true << u"nolvor"_s << u"nolvar"_s;
    // List order first, then the leftmost window: no search for the closest hearing.
    QTest::newRow("leftmost window wins") << u"nolvor and nolvar"_s << name << -1 << true << u"nolvor"_s
                                          << u"nolvar"_s;
    // The closest word is "Nolan" with 2 of 9 trigrams, 0.22. A lenient bar lowered that far would
    // begin to accept it.
    QTest::newRow("ordinary words are not the name") << u"A novel about Nolan and Volvo"_s << name << -1 << true
                                                     << QString() << QString();
    // Word 0 is "please". A start index fixes the place and is not a point to search onwards from,
    // so "nolvor" at index 2 goes unheard.
    QTest::newRow("start token pins the place") << u"please tell nolvor"_s << name << 0 << true << QString()
                                                << QString();
    QTest::newRow("start token at the phrase") << u"please tell nolvor"_s << name << 2 << true << u"nolvor"_s
                                               << u"nolvar"_s;
    QTest::newRow("start token past the end") << u"nolvor"_s << name << 4 << true << QString() << QString();
    // The words have indexes 0 and 1, so 2 is the first index without a word; it gives no match
    // even though the exact name is in the text.
    QTest::newRow("start token at the end") << u"say nolvar"_s << name << 2 << false << QString() << QString();
    QTest::newRow("no words") << u" — … "_s << name << -1 << true << QString() << QString();
    // Quotes are no separators: they stay in the word and normalisation drops them.
    QTest::newRow("quoted word") << u"  “nolvar” go"_s << name << -1 << false << u"“nolvar”"_s << u"nolvar"_s;
    // Cyrillic heard for the Latin name: compared again once both are folded to Latin letters.
    QTest::newRow("other script") << u"нолвар, пиши"_s << name << -1 << false << u"нолвар"_s << u"nolvar"_s;
}

void WakeWordMatchingTest::fuzzyMatchHearsNearMisses()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(int, startToken);
    QFETCH(bool, lenient);
    QFETCH(QString, heard);
    QFETCH(QString, word);

    // The table cannot leave a cell out, so a negative index stands for "no fixed place" and
    // becomes an empty optional here.
    const std::optional<qsizetype> start = startToken < 0 ? std::nullopt : std::optional<qsizetype>(startToken);
    const std::optional<WakeWordMatch> match = WakeWordMatching::findFuzzyWakeWordMatch(
        text, words, lenient ? lenientThresholds() : WakeWordFuzzyThresholds{}, start);
    if (heard.isNull()) {
        // The message may be built even when the check passes, so it must not read the match
        // without testing it first.
        QVERIFY2(!match, qPrintable(match ? match->word : QString()));
        return;
    }
    QVERIFY(match);
    QCOMPARE(text.mid(match->range.start, match->range.length), heard);
    // The result names the phrase from the list, not the spelling that was heard.
    QCOMPARE(match->word, word);
}

void WakeWordMatchingTest::fuzzyThresholdsComeFromTheSettings()
{
    QTemporaryDir dir;
    // A file in a fresh temporary directory starts without stored thresholds, so the first read
    // gives the built-in bars and "Nolvor" fails with its 0.33.
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    const QString text = u"Nolvor, write"_s;
    QVERIFY(!WakeWordMatching::findFuzzyWakeWordMatch(text, {u"nolvar"_s}, WakeWordFuzzyThresholds::read(settings)));

    // A stored value above 0 applies at the next read, as it is.
    settings.set(WakeWordSettings::trigramJaccardThreshold, 0.3);
    QVERIFY(WakeWordMatching::findFuzzyWakeWordMatch(text, {u"nolvar"_s}, WakeWordFuzzyThresholds::read(settings)));
    // Both measures must pass: the trigram bar is still 0.3, but the pair's Jaro-Winkler score of
    // about 0.93 is now too low.
    settings.set(WakeWordSettings::jaroWinklerThreshold, 0.99);
    QVERIFY(!WakeWordMatching::findFuzzyWakeWordMatch(text, {u"nolvar"_s}, WakeWordFuzzyThresholds::read(settings)));

    // 0 and negative values leave the built-in bar; nothing is clamped.
    settings.set(WakeWordSettings::jaroWinklerThreshold, 0.0);
    settings.set(WakeWordSettings::trigramJaccardThreshold, -1.0);
    settings.set(WakeWordSettings::jaroWinklerThresholdShort, 7.0);
    settings.set(WakeWordSettings::trigramJaccardThresholdShort, 0.5);
    // This holds the values as they are now; the change to the settings further down reaches only
    // a new read.
    const WakeWordFuzzyThresholds read = WakeWordFuzzyThresholds::read(settings);
    QCOMPARE(read.jaroWinkler, 0.86);
    QCOMPARE(read.trigramJaccard, 0.55);
    QCOMPARE(read.jaroWinklerShort, 7.0);
    QCOMPARE(read.trigramJaccardShort, 0.5);
    // "alexa" has 5 characters, so the short bars apply. Jaro-Winkler scores end at 1 and cannot
    // reach 7.0, and the trigram score of 0.43 is under 0.5 as well.
    QVERIFY(!WakeWordMatching::findFuzzyWakeWordMatch(u"alexo go"_s, {u"alexa"_s}, read));
    settings.set(WakeWordSettings::jaroWinklerThresholdShort, 0.9);
    QVERIFY(WakeWordMatching::findFuzzyWakeWordMatch(u"alexa go"_s, {u"alexa"_s}, WakeWordFuzzyThresholds::read(settings)));
}

void WakeWordMatchingTest::thresholdTierFollowsThePhrasesLength_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("heard");

    // "alexo"/"alexa": Jaro-Winkler 0.92, trigrams 3 of 7 (0.43): short bar yes, long bar no.
    QTest::newRow("5 characters: short bar") << u"alexa"_s << u"alexo"_s << true;
    // "alexon"/"alexan": Jaro-Winkler 0.93, trigrams 3 of 9 (0.33) fails the long bar of 0.55.
    QTest::newRow("6 characters: long bar") << u"alexan"_s << u"alexon"_s << false;
    // The tier counts the normalised phrase with its space: "al-exa!" reads "al exa", 6 characters,
    // and "al exo" (0.93, trigrams 0.50) would pass only the short bar.
    QTest::newRow("the space counts") << u"al-exa!"_s << u"al exo"_s << false;
}

void WakeWordMatchingTest::thresholdTierFollowsThePhrasesLength()
{
    QFETCH(QString, word);
    QFETCH(QString, text);
    QFETCH(bool, heard);
    // Default thresholds are used on purpose: the lenient set would let "alexon" through with 0.33
    // and hide which tier was chosen.
    QCOMPARE(WakeWordMatching::findFuzzyWakeWordMatch(text, {word}, WakeWordFuzzyThresholds{}).has_value(), heard);
}

void WakeWordMatchingTest::leadingStripsOneGivenPhrase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    // Three outcomes are told apart: no value when the phrase does not lead the text, an empty
    // string when nothing follows it, and otherwise the remaining text.
    QTest::addColumn<std::optional<QString>>("exact");
    QTest::addColumn<std::optional<QString>>("exactOrFuzzy");

    // A cell takes the type of its expression, so a bare std::nullopt would not fit the optional
    // string columns.
    const std::optional<QString> none;
    // The remainder is trimmed at both ends: the comma after the phrase goes, and so does the
    // final full stop.
    QTest::newRow("exact") << u"Hey Nolvar, send it."_s << u"hey nolvar"_s << std::optional(u"send it"_s)
                           << std::optional(u"send it"_s);
    QTest::newRow("fuzzy after quotes and a dash")
        << u"“Nolvor” — send it"_s << u"nolvar"_s << none << std::optional(u"send it"_s);
    // A near miss counts only from the first word on; "so" stands there, and nothing is cut.
    QTest::newRow("fuzzy after words") << u"so nolvor send it"_s << u"nolvar"_s << none << none;
    // The weaker hearing at the start is the invocation; the exact name later is the user's text.
    QTest::newRow("leading near miss before the name")
        << u"Nolvor, write to nolvar"_s << u"nolvar"_s << none << std::optional(u"write to nolvar"_s);
    QTest::newRow("phrase after other words") << u"note: hey nolvar send"_s << u"hey nolvar"_s << none << none;
    QTest::newRow("phrase alone") << u"Nolvar."_s << u"nolvar"_s << std::optional(QString()) << std::optional(QString());
    QTest::newRow("empty phrase") << u"send it"_s << QString() << none << none;
}

void WakeWordMatchingTest::leadingStripsOneGivenPhrase()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(std::optional<QString>, exact);
    QFETCH(std::optional<QString>, exactOrFuzzy);

    // Every row goes through both functions, so a near miss shows the difference: no value from
    // the exact one, the remainder from the other.
    QCOMPARE(WakeWordMatching::stripLeadingExactInvocation(text, word), exact);
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(text, word, lenientThresholds()), exactOrFuzzy);
}

void WakeWordMatchingTest::leadingStripOfCurrentPhrasesIsExactAndLongestFirst()
{
    // The short phrases come first on purpose. Taken in this order, "hey" would be cut alone and
    // leave "nolvar, hey there".
    const QStringList current{u"nolvar"_s, u"hey"_s, u"hey nolvar"_s};
    // One phrase is removed per call, so the second "hey" stays as part of the user's text.
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"Hey nolvar, hey there"_s, current), u"hey there"_s);
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"hey there"_s, current), u"there"_s);
    // This overload takes no thresholds and hears exact phrases only, so the near miss stays.
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"nolvor there"_s, current), std::nullopt);
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"nolvar there"_s, QStringList()), std::nullopt);
    // The phrase alone leaves the empty text, which is not "no phrase".
    QCOMPARE(WakeWordMatching::stripLeadingInvocation(u"hey nolvar"_s, current), std::optional(QString()));
}

void WakeWordMatchingTest::matchedStripCutsWhereverThePhraseStands()
{
    // The words before the phrase are dropped along with it: "ok," does not come back in the
    // result.
    QCOMPARE(WakeWordMatching::stripLeadingInvocationMatched(u"ok, hey nolvar write"_s, u"hey nolvar"_s),
             std::optional(u"write"_s));
    QCOMPARE(WakeWordMatching::stripLeadingInvocationMatched(u"so nolvor write"_s, u"nolvar"_s), std::nullopt);
}

void WakeWordMatchingTest::repeatedInvocationsCountOnlyWhenNothingElseIsLeft_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<int>("maxCount");
    // The expected number of phrases removed; -1 means that no result may come back.
    QTest::addColumn<int>("removals");

    const QStringList name{u"nolvar"_s};
    QTest::newRow("three with punctuation") << u" Nolvar. Nolvar, nolvar! "_s << name << 12 << 3;
    // Other speech voids the whole strip: the two names already passed are not reported as a
    // partial result.
    QTest::newRow("speech after them") << u"Nolvar nolvar write"_s << name << 12 << -1;
    // The limit is no stopping point. After 2 removals a third name is left over, so the text does
    // not count as repeats only.
    QTest::newRow("more than allowed") << u"nolvar nolvar nolvar"_s << name << 2 << -1;
    // "hey nolvar" goes as one phrase and "nolvor" as a near miss of "nolvar", which makes 2
    // removals.
    QTest::newRow("longer phrase and a near miss")
        << u"hey nolvar, nolvor"_s << QStringList{u"nolvar"_s, u"hey nolvar"_s} << 12 << 2;
    QTest::newRow("current phrases when no candidates") << u"ok nolvar ok nolvar"_s << QStringList() << 12 << 2;
    QTest::newRow("twice, no candidates") << u"hey nolvar, hey nolvar."_s << QStringList() << 12 << 2;
    QTest::newRow("twice, one allowed") << u"hey nolvar, hey nolvar."_s << QStringList() << 1 << -1;
    QTest::newRow("none allowed") << u"nolvar"_s << name << 0 << -1;
    // Blank text leaves nothing either, but without a removal it is not a repeated invocation.
    QTest::newRow("nothing to remove") << u"   "_s << name << 12 << -1;
}

void WakeWordMatchingTest::repeatedInvocationsCountOnlyWhenNothingElseIsLeft()
{
    QFETCH(QString, text);
    QFETCH(QStringList, candidates);
    QFETCH(int, maxCount);
    QFETCH(int, removals);

    // The fourth argument holds the current phrases, which stand in when a row gives no
    // candidates.
    const std::optional<RepeatedInvocationStrip> strip = WakeWordMatching::stripOnlyRepeatedLeadingInvocations(
        text, candidates, maxCount, {u"ok nolvar"_s, u"hey nolvar"_s}, lenientThresholds());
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
    // Three spellings fold to "hey nolvar" and two to "nolvar"; the empty string and the dots have
    // no words and drop out.
    const QStringList phrases{u"Hey, Nolvar"_s, u"hey nolvar"_s, u"Hey Nólvár!"_s, u"nolvar"_s, QString(), u"..."_s,
                              u"NOLVAR"_s};
    // The lists hold normal forms: the first spelling decides the order, not the text.
    QCOMPARE(WakeWordMatching::deduplicated(phrases), (QStringList{u"hey nolvar"_s, u"nolvar"_s}));
    QCOMPARE(WakeWordMatching::stripInvocationCandidates(phrases), (QStringList{u"hey nolvar"_s, u"nolvar"_s}));
    // Characters as the user sees them: the flag counts once; equal lengths keep their order.
    QCOMPARE(WakeWordMatching::longestFirst({u"ab"_s, u"🇫🇷🇫🇷🇫🇷"_s, u"abcd"_s, u"cd"_s, u"abc"_s}),
             (QStringList{u"abcd"_s, u"🇫🇷🇫🇷🇫🇷"_s, u"abc"_s, u"ab"_s, u"cd"_s}));
}

void WakeWordMatchingTest::stripCandidatesAreBounded()
{
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many.append(u"phrase %1"_s.arg(i));
    const QStringList bounded = WakeWordMatching::stripInvocationCandidates(many);
    QCOMPARE(bounded.size(), 80);
    // The first 80 are kept in the order given. Sorting them by length would put a shorter one
    // such as "phrase 9" last.
    QCOMPARE(bounded.last(), u"phrase 79"_s);

    const QString longPhrase = QString(120, u'a');
    // An overlong phrase is shortened to 80 characters, not dropped.
    QCOMPARE(WakeWordMatching::stripInvocationCandidates({longPhrase}), QStringList{QString(80, u'a')});
    // Cut by user-perceived characters: a flag is never split in two.
    const QString flags = QString(u"🇫🇷"_s).repeated(81);
    // A flag takes 4 UTF-16 units, so 80 flags are 320 units; a limit counted in units would keep
    // only 20 of them.
    QCOMPARE(WakeWordMatching::stripInvocationCandidates({flags}), QStringList{QString(u"🇫🇷"_s).repeated(80)});
}

void WakeWordMatchingTest::trimCharactersCoverQuotesBracketsAndDashes()
{
    // Trimming goes on through nested and mixed characters until a letter stands at either end.
    QCOMPARE(WakeWordMatching::trimWakeWordTrimCharacters(u"\n “(Hello)”, —…"_s), u"Hello"_s);
    QCOMPARE(WakeWordMatching::trimWakeWordTrimCharacters(u"{['’]}"_s), QString());
    // "#" and "*" are not in the trimmed set, so the text comes back unchanged.
    QCOMPARE(WakeWordMatching::trimWakeWordTrimCharacters(u"#tag*"_s), u"#tag*"_s);
}

void WakeWordMatchingTest::patternsServeManyThreadsAtOnce()
{
    // The threads only count errors. A QVERIFY inside the lambda would leave just the lambda, and
    // the test would run on.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The index is copied because the loop changes it; the counter can be a reference because
        // it outlives the joined threads.
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 300; ++i) {
                // The offset makes the threads ask for different phrases at the same step, while
                // 300 steps over 40 phrases bring each one back at least 7 times per thread.
                const QString word = u"wake%1"_s.arg((i + t) % 40);
                const QString text = word + u", go"_s;
                // One phrase is asked for in both modes by different threads: "wake3" comes at
                // step 3 in thread 0, unanchored, and at step 2 in thread 1, anchored.
                const std::optional<WakeWordRange> range = WakeWordMatching::invocationRange(word, text, i % 2 == 0);
                // The phrase opens the text, so both modes must give the same range: "wake7, go"
                // yields 5 characters plus the comma and the space, 7.
                if (!range || range->length != word.size() + 2)
                    ++wrong;
            }
        });
    }
    // Joining must come before the count is read and before the vector goes away, since destroying
    // a joinable std::thread ends the program.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
}

// Runs the tests under a QCoreApplication, so no display is needed. The include after it supplies
// the meta-object code for a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(WakeWordMatchingTest)
#include "tst_wake_word_matching.moc"
