/*
 * Checks the text side of wake word matching on fixed inputs, with no audio and no running
 * detector. Most tests come in pairs: a _data function fills a table, and Qt Test runs the slot of
 * the same name once for each row, with QFETCH reading the columns by name. The tests follow a
 * text along the matching path: normal form, full name, Latin fold, similarity scores and verdict,
 * then how widely fuzzy matching may search and whether the recogniser was sure enough. The
 * utterance tracker keeps state between calls, so the tests that use it build a new one.
 */
#include "Voice/Listening/WakeWord/TextSimilarity.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyCadencePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzySimilarityPolicy.h"
#include "Voice/Listening/WakeWord/WakeWordSegmentConfidenceGate.h"
#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"
#include "Voice/Listening/WakeWord/WakeWordUtteranceRecognitionTracker.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;


class WakeWordSimilarityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalFormForgetsCasePunctuationAndAccents_data();
    void normalFormForgetsCasePunctuationAndAccents();
    void fullFormIsTheNameStandingAlone_data();
    void fullFormIsTheNameStandingAlone();
    // Has no _data partner, so it runs once; the same goes for boundariesRearmTheOrdinals.
    void vocabularyFollowsItsStructure();
    void latinFoldTransliteratesOtherScripts_data();
    void latinFoldTransliteratesOtherScripts();
    void jaroWinklerAndTrigrams_data();
    void jaroWinklerAndTrigrams();
    void evaluationUsesTheTargetsTierInBothPasses_data();
    void evaluationUsesTheTargetsTierInBothPasses();
    void cadenceKeepsCostlyScopesRare_data();
    void cadenceKeepsCostlyScopesRare();
    void utteranceStartsAfterTheWordsBeforeTheSilence_data();
    void utteranceStartsAfterTheWordsBeforeTheSilence();
    void boundariesRearmTheOrdinals();
    void segmentGateTurnsDownUnsureFinalWords_data();
    void segmentGateTurnsDownUnsureFinalWords();
};

void WakeWordSimilarityTest::normalFormForgetsCasePunctuationAndAccents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normal");

    // Runs of spaces shrink to one and the ends are trimmed, in addition to the marks being
    // dropped.
    QTest::newRow("spaces and marks") << u"  Hey,   NOLVAR!!"_s << u"hey nolvar"_s;
    // The dash joins two words without any spaces, so it has to turn into a space; simply dropping
    // it would give "okaynolvar".
    QTest::newRow("quotes, dash, ellipsis") << u"“Okay—nolvar…”"_s << u"okay nolvar"_s;
    // Full-width letters fold to plain ones, so both spellings end up as the same word.
    QTest::newRow("accents and width") << u"Hey Nólvár ｎｏｌｖａｒ"_s << u"hey nolvar nolvar"_s;
    // The pair "]{" between "nolvar" and "x" must separate them, yet leave one space and not two.
    QTest::newRow("brackets and line breaks") << u"(hey)\n[nolvar]{x}"_s << u"hey nolvar x"_s;
    // Marks outside the dropped set are kept, so "#nolvar*" does not become the bare name.
    QTest::newRow("other marks stay") << u"#nolvar* @home"_s << u"#nolvar* @home"_s;
    // Qt treats a null and an empty QString as equal, so this row asks for empty text and does not
    // tell the two apart.
    QTest::newRow("nothing left") << u" …!? "_s << QString();
}

void WakeWordSimilarityTest::normalFormForgetsCasePunctuationAndAccents()
{
    QFETCH(QString, text);
    QFETCH(QString, normal);
    QCOMPARE(WakeWordStaticBrandLexicon::normalise(text), normal);
}

void WakeWordSimilarityTest::fullFormIsTheNameStandingAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isFullForm");

    // The comparison is made on the normal form, which is why a trailing full stop or capitals do
    // not matter.
    QTest::newRow("the name with a full stop") << u"Nolvar."_s << true;
    QTest::newRow("second Latin form") << u"NOLWAR"_s << true;
    QTest::newRow("Cyrillic") << u"Нолвар!"_s << true;
    QTest::newRow("Ukrainian") << u"нілвар"_s << true;
    QTest::newRow("Chinese") << u"诺尔瓦尔"_s << true;
    // One more word is enough to fail: the whole text has to be the name.
    QTest::newRow("with a greeting") << u"hey nolvar"_s << false;
    QTest::newRow("diminutive") << u"нолька"_s << false;
    // Near misses do not count here; closeness is judged by the similarity policy instead.
    QTest::newRow("mishearing") << u"novar"_s << false;
}

void WakeWordSimilarityTest::fullFormIsTheNameStandingAlone()
{
    QFETCH(QString, text);
    QFETCH(bool, isFullForm);
    QCOMPARE(WakeWordStaticBrandLexicon::isIsolatedFullStaticBrand(text), isFullForm);
}

void WakeWordSimilarityTest::vocabularyFollowsItsStructure()
{
    // Number of phrases expected for each language code. The order within a language matters too,
    // since the checks further down look at the last phrase and at index 1.
    const QHash<QString, int> phrasesPerLanguage{
        {u"ar"_s, 4}, {u"cs"_s, 3}, {u"da"_s, 2}, {u"de"_s, 3}, {u"el"_s, 2}, {u"en"_s, 3}, {u"es"_s, 3},
        {u"fi"_s, 2}, {u"fr"_s, 2}, {u"he"_s, 3}, {u"hi"_s, 3}, {u"hu"_s, 2}, {u"id"_s, 3}, {u"it"_s, 2},
        {u"ja"_s, 4}, {u"ko"_s, 3}, {u"nl"_s, 2}, {u"no"_s, 2}, {u"pl"_s, 2}, {u"pt"_s, 3}, {u"ro"_s, 2},
        {u"ru"_s, 6}, {u"sv"_s, 2}, {u"th"_s, 2}, {u"tr"_s, 2}, {u"uk"_s, 6}, {u"vi"_s, 2}, {u"zh"_s, 3}};
    const auto &languages = WakeWordVocabulary::languageWakeWords();
    // The loop below only visits the codes in the table above, so this size check is what catches
    // an extra language. A missing one would show up there as a list of size 0.
    QCOMPARE(languages.size(), 28);
    for (auto it = phrasesPerLanguage.cbegin(); it != phrasesPerLanguage.cend(); ++it)
        QCOMPARE(languages.value(it.key()).size(), it.value());
    // Greetings written without a space.
    QVERIFY(languages.value(u"ja"_s).last().startsWith(u"ヘイノ"_s));
    QVERIFY(languages.value(u"zh"_s).last().startsWith(u"嘿诺"_s));
    // Russian and Ukrainian share their second phrase. Both lists were just checked to hold six,
    // so index 1 exists.
    QCOMPARE(languages.value(u"ru"_s)[1], languages.value(u"uk"_s)[1]);

    const auto &garbles = WakeWordVocabulary::languageGarbleAliases();
    // Three entries in total plus a non-empty list for each of the three codes below means that no
    // other language has garble aliases.
    QCOMPARE(garbles.size(), 3);
    QCOMPARE(garbles.value(u"en"_s).size(), 4);
    QCOMPARE(garbles.value(u"ru"_s).size(), 5);
    QCOMPARE(garbles.value(u"uk"_s).size(), 2);

    QCOMPARE(WakeWordVocabulary::cyrillicLanguageCodes().size(), 11);
    QCOMPARE(WakeWordVocabulary::arabicScriptLanguageCodes().size(), 7);
    QCOMPARE(WakeWordVocabulary::devanagariLanguageCodes().size(), 5);
    QCOMPARE(WakeWordVocabulary::cjkLanguageCodes().size(), 4);
    QCOMPARE(WakeWordVocabulary::hebrewLanguageCodes().size(), 2);
    QCOMPARE(WakeWordVocabulary::thaiLanguageCodes().size(), 1);

    // Full forms by script: the lengths of each, in code points.
    QHash<QChar::Script, QList<qsizetype>> lengths;
    // Each form has to be a single lower-case word, because it is compared with text that has
    // already been put into normal form.
    for (const QString &form : WakeWordVocabulary::fullForms()) {
        QVERIFY(!form.contains(u' '));
        QCOMPARE(form, form.toLower());
        // The first code point decides the script of the whole form. Lengths are taken from UCS-4
        // so that they count code points and not UTF-16 units; first() needs the form to be
        // non-empty.
        lengths[QChar::script(form.toUcs4().first())].append(form.toUcs4().size());
    }
    // Sorting makes the comparisons below independent of the order in which the forms are listed.
    for (QList<qsizetype> &each : lengths)
        std::sort(each.begin(), each.end());
    // The lists below add up to the same 14 (2 Latin, 2 Cyrillic, 2 Katakana, 2 Thai and one each
    // for six more scripts), so a form in any other script would break the sums.
    QCOMPARE(WakeWordVocabulary::fullForms().size(), 14);
    // The outer parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    QCOMPARE(lengths.value(QChar::Script_Latin), (QList<qsizetype>{6, 6}));
    QCOMPARE(lengths.value(QChar::Script_Cyrillic), (QList<qsizetype>{6, 6}));
    QCOMPARE(lengths.value(QChar::Script_Greek), QList<qsizetype>{6});
    QCOMPARE(lengths.value(QChar::Script_Arabic), QList<qsizetype>{6});
    QCOMPARE(lengths.value(QChar::Script_Hebrew), QList<qsizetype>{6});
    QCOMPARE(lengths.value(QChar::Script_Devanagari), QList<qsizetype>{8});
    QCOMPARE(lengths.value(QChar::Script_Katakana), (QList<qsizetype>{4, 5}));
    QCOMPARE(lengths.value(QChar::Script_Hangul), QList<qsizetype>{4});
    QCOMPARE(lengths.value(QChar::Script_Thai), (QList<qsizetype>{7, 8}));
    QCOMPARE(lengths.value(QChar::Script_Han), QList<qsizetype>{4});
}

void WakeWordSimilarityTest::latinFoldTransliteratesOtherScripts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QString>>("folded");

    // Expected values are ICU's own Any-Latin output (uconv -x Any-Latin), normalised.
    QTest::newRow("Cyrillic") << u"Нолвар"_s << std::optional(u"nolvar"_s);
    // Beta becomes "b" and not "v", so the Greek name folds to something one letter away from
    // "nolvar".
    QTest::newRow("Greek") << u"νόλβαρ"_s << std::optional(u"nolbar"_s);
    // Each character gives a syllable of its own, separated by spaces: 4 characters grow to 12.
    // That is why the similarity policy has to choose its tier before folding.
    QTest::newRow("Han") << u"诺尔瓦尔"_s << std::optional(u"nuo er wa er"_s);
    QTest::newRow("Katakana") << u"ノルバー"_s << std::optional(u"noruba"_s);
    // No value means that there is no other script to transliterate, which is different from a
    // fold that yields empty text. Accents alone, as in the next row, do not count either, since
    // the normal form already removes them.
    QTest::newRow("Latin") << u"Hey Nolvar"_s << std::optional<QString>();
    QTest::newRow("Latin with accents") << u"Nólvár"_s << std::optional<QString>();
    QTest::newRow("empty") << QString() << std::optional<QString>();
}

void WakeWordSimilarityTest::latinFoldTransliteratesOtherScripts()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QString>, folded);
    QCOMPARE(WakeWordStaticBrandLexicon::latinFold(text), folded);
}

void WakeWordSimilarityTest::jaroWinklerAndTrigrams_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("jaroWinkler");
    QTest::addColumn<double>("trigramJaccard");

    QTest::newRow("identical") << u"nolvar"_s << u"nolvar"_s << 1.0 << 1.0;
    // Jaro 0.9444 with a common prefix of 3; trigrams " ma","mar" and "ha " of 10.
    QTest::newRow("martha, marhta") << u"martha"_s << u"marhta"_s << 0.9611 << 0.2;
    // An empty text has no trigrams, so nothing can be shared.
    QTest::newRow("empty against a letter") << QString() << u"a"_s << 0.0 << 0.0;
    // Two empty texts are equal for Jaro-Winkler, but trigrams have nothing to divide by and give
    // 0 instead of an undefined result.
    QTest::newRow("both empty") << QString() << QString() << 1.0 << 0.0;
    QTest::newRow("two single letters") << u"a"_s << u"b"_s << 0.0 << 0.0;
    // Jaro finds 5 of 6 letters: (5/6 + 5/6 + 1) / 3 = 0.8889. The common prefix "nolv" adds 4 *
    // 0.1 * 0.1111, giving 0.9333. With a space added at both ends each word has 6 trigrams; 3 are
    // shared among 9 different ones.
    QTest::newRow("one changed letter") << u"nolvor"_s << u"nolvar"_s << 0.9333 << 0.3333;
    // Characters as the user sees them, canonically equivalent spellings equal.
    QTest::newRow("composed and decomposed") << u"nólvar"_s << u"no\u0301lvar"_s << 1.0 << 1.0;
}

void WakeWordSimilarityTest::jaroWinklerAndTrigrams()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, jaroWinkler);
    QFETCH(double, trigramJaccard);
    // Rounded to four decimals so that the table can state short values.
    QCOMPARE(qRound(TextSimilarity::jaroWinkler(a, b) * 10000) / 10000.0, jaroWinkler);
    // Swapping the arguments must not change the score, as callers should not need to know which
    // side is the target.
    QCOMPARE(qRound(TextSimilarity::jaroWinkler(b, a) * 10000) / 10000.0, jaroWinkler);
    QCOMPARE(qRound(TextSimilarity::trigramJaccard(a, b) * 10000) / 10000.0, trigramJaccard);
}

void WakeWordSimilarityTest::evaluationUsesTheTargetsTierInBothPasses_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("viaLatinFold");

    // The direct pass accepts this one, so the fold is not reported as the reason.
    QTest::newRow("normalised before comparing") << u"Hey, NOLVÁR!"_s << u"hey nolvar"_s << true << false;
    // 0.92 and 0.43 clear the short bar of a 5-character phrase.
    QTest::newRow("short phrase") << u"alexo"_s << u"alexa"_s << true << false;
    // Six characters put the target on the long bar. One changed letter scores 0.9333 and 0.3333
    // here, and is refused even though Jaro-Winkler is higher than in the accepted row above.
    QTest::newRow("long phrase") << u"alexon"_s << u"alexan"_s << false << false;
    // The scripts share no letters, so the direct pass finds nothing; the fold turns the candidate
    // into exactly "nolvar".
    QTest::newRow("Cyrillic for the Latin name") << u"нолвар"_s << u"nolvar"_s << true << true;
    // Folds to "nolvor", again 0.9333 and 0.3333 on the long bar. The flag stays false because it
    // marks an acceptance through the fold, not an attempt.
    QTest::newRow("Cyrillic near miss") << u"нолвор"_s << u"nolvar"_s << false << false;
    // The Chinese name has 4 characters: its folded reading (12) is still judged on the short
    // bar, which "nuo er va er" (0.97, trigrams 0.54) clears and the long one would not.
    QTest::newRow("folded, short tier kept") << u"nuo er va er"_s << u"诺尔瓦尔"_s << true << true;
    // Both texts are Latin already, so there is no second pass that could rescue the first.
    QTest::newRow("nothing to fold") << u"computer"_s << u"nolvar"_s << false << false;
}

void WakeWordSimilarityTest::evaluationUsesTheTargetsTierInBothPasses()
{
    QFETCH(QString, candidate);
    QFETCH(QString, target);
    QFETCH(bool, accepted);
    QFETCH(bool, viaLatinFold);
    // Uses the default thresholds, so changing those defaults can change the verdicts in the
    // table.
    const WakeWordFuzzySimilarityEvaluation evaluation =
        WakeWordFuzzySimilarityPolicy::evaluate(candidate, target, WakeWordFuzzyThresholds{});
    QCOMPARE(evaluation.accepted, accepted);
    QCOMPARE(evaluation.viaLatinFold, viaLatinFold);
}

void WakeWordSimilarityTest::cadenceKeepsCostlyScopesRare_data()
{
    QTest::addColumn<quint64>("ordinal");
    QTest::addColumn<bool>("isFinal");
    QTest::addColumn<int>("tokens");
    QTest::addColumn<int>("scope");

    // Short utterances, up to 4 words in these rows, may be matched fuzzily on the anchored
    // phrases on any result; from 5 words on, a result between the wide ones is limited to exact
    // matching.
    QTest::newRow("first result, short utterance") << quint64(1) << false << 3 << int(WakeWordFuzzyMatchScope::anchoredUserAndBrand);
    QTest::newRow("fourth result, short utterance") << quint64(4) << false << 4 << int(WakeWordFuzzyMatchScope::anchoredUserAndBrand);
    QTest::newRow("first result, long utterance") << quint64(1) << false << 5 << int(WakeWordFuzzyMatchScope::exactOnly);
    QTest::newRow("fifth result") << quint64(5) << false << 7 << int(WakeWordFuzzyMatchScope::allWakeWords);
    QTest::newRow("sixth result") << quint64(6) << false << 7 << int(WakeWordFuzzyMatchScope::exactOnly);
    // A tenth result with 2 words gets the widest scope: the interval is looked at before the
    // short-utterance rule.
    QTest::newRow("tenth result") << quint64(10) << false << 2 << int(WakeWordFuzzyMatchScope::allWakeWords);
    QTest::newRow("final result") << quint64(6) << true << 7 << int(WakeWordFuzzyMatchScope::allWakeWords);
    // Ordinal 0 means that no result has been counted since the last re-arm, and it outweighs even
    // a final result.
    QTest::newRow("ordinal 0, final") << quint64(0) << true << 3 << int(WakeWordFuzzyMatchScope::exactOnly);
    // Likewise, with no words in the current utterance there is nothing to search, final or not.
    QTest::newRow("no utterance words, final") << quint64(3) << true << 0 << int(WakeWordFuzzyMatchScope::exactOnly);
}

void WakeWordSimilarityTest::cadenceKeepsCostlyScopesRare()
{
    QFETCH(quint64, ordinal);
    QFETCH(bool, isFinal);
    QFETCH(int, tokens);
    QFETCH(int, scope);
    // The last argument is the interval: with 5, results 5 and 10 get the widest scope.
    QCOMPARE(int(WakeWordFuzzyCadencePolicy::scope(ordinal, isFinal, tokens, 5)), scope);
}

void WakeWordSimilarityTest::utteranceStartsAfterTheWordsBeforeTheSilence_data()
{
    QTest::addColumn<QString>("beforeSilence");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<int>("startToken");
    QTest::addColumn<int>("tokenCount");

    // "there" came back as "their": one of the two earlier words differs, so they still count as
    // the same beginning. The utterance starts at word 2 and holds "friend nolvar".
    QTest::newRow("one revised word tolerated") << u"hello there"_s << u"hello their friend nolvar"_s << 2 << 2;
    // With both earlier words changed the beginning no longer matches, so the whole transcript of
    // 4 words counts as the utterance.
    QTest::newRow("two revised words") << u"hello there"_s << u"jello their friend nolvar"_s << 0 << 4;
    // Nothing follows the earlier words. The result falls back to the whole text, not to an
    // utterance of 0 words, which the cadence policy would limit to exact matching.
    QTest::newRow("no new words") << u"hello there"_s << u"hello there"_s << 0 << 2;
    QTest::newRow("no silence yet") << QString() << u"Hey, Nolvar write"_s << 0 << 3;
    QTest::newRow("normalised words") << u"Hello, there!"_s << u"hello there… nolvar"_s << 2 << 1;
}

void WakeWordSimilarityTest::utteranceStartsAfterTheWordsBeforeTheSilence()
{
    QFETCH(QString, beforeSilence);
    QFETCH(QString, transcript);
    QFETCH(int, startToken);
    QFETCH(int, tokenCount);

    WakeWordUtteranceRecognitionTracker tracker;
    // A null text in the table stands for "no silence noted". Otherwise the earlier words must be
    // observed first, because the boundary keeps the words of the latest result.
    if (!beforeSilence.isNull()) {
        tracker.beginResult(beforeSilence);
        QVERIFY(tracker.noteBoundary(WakeWordUtteranceBoundaryEvent::silent));
    }
    tracker.beginResult(transcript);
    QCOMPARE(tracker.currentUtteranceStartToken(transcript), startToken);
    QCOMPARE(tracker.currentUtteranceTokenCount(transcript), tokenCount);
}

void WakeWordSimilarityTest::boundariesRearmTheOrdinals()
{
    WakeWordUtteranceRecognitionTracker tracker;
    // Ordinals count results from 1, so 0 is left to mean that none has arrived since the last
    // re-arm.
    QCOMPARE(tracker.beginResult(u"hey"_s), quint64(1));
    QCOMPARE(tracker.beginResult(u"hey nolvar"_s), quint64(2));

    QVERIFY(tracker.noteBoundary(WakeWordUtteranceBoundaryEvent::silent));
    // The first number is the ordinal, back at 0; the second goes up by one with each re-arm, as
    // the later checks show.
    QCOMPARE(tracker.ordinalTracker, (WakeWordUtteranceFuzzyOrdinalTracker{0, 1}));
    QCOMPARE(tracker.boundaryTokens, (QStringList{u"hey"_s, u"nolvar"_s}));
    QCOMPARE(tracker.beginResult(u"hey nolvar write"_s), quint64(1));
    // A repeated event is no new boundary: the ordinal and the boundary words stay.
    QVERIFY(!tracker.noteBoundary(WakeWordUtteranceBoundaryEvent::silent));
    QCOMPARE(tracker.ordinalTracker, (WakeWordUtteranceFuzzyOrdinalTracker{1, 1}));
    QCOMPARE(tracker.boundaryTokens, (QStringList{u"hey"_s, u"nolvar"_s}));

    // Speech starting again re-arms without moving the boundary.
    QVERIFY(tracker.noteBoundary(WakeWordUtteranceBoundaryEvent::voiced));
    QCOMPARE(tracker.ordinalTracker, (WakeWordUtteranceFuzzyOrdinalTracker{0, 2}));
    QCOMPARE(tracker.boundaryTokens, (QStringList{u"hey"_s, u"nolvar"_s}));

    // A reset forgets the words and the last event, but the re-arm count carries on to 3 and does
    // not start over.
    tracker.resetSession();
    QCOMPARE(tracker.ordinalTracker, (WakeWordUtteranceFuzzyOrdinalTracker{0, 3}));
    QVERIFY(!tracker.lastBoundaryEvent);
    QVERIFY(tracker.boundaryTokens.isEmpty() && tracker.lastObservedTokens.isEmpty());
}

void WakeWordSimilarityTest::segmentGateTurnsDownUnsureFinalWords_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<float>>("confidences");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("isFinal");
    QTest::addColumn<bool>("passes");

    // These four words match the fixed sentence in the test below; each row varies the
    // confidences.
    const QStringList words{u"Hey"_s, u"Nolvar"_s, u"write"_s, u"this"_s};
    // The bar for a final word is 0.55, so 0.54 just misses it.
    QTest::newRow("unsure name, final") << words << QList<float>{0.9F, 0.54F, 0.9F, 0.9F} << u"nolvar"_s << true << false;
    QTest::newRow("bar is inclusive") << words << QList<float>{0.9F, 0.55F, 0.9F, 0.9F} << u"nolvar"_s << true << true;
    // Same confidences as the refused row, but the result is not final, so they are not judged
    // yet.
    QTest::newRow("partial results pass") << words << QList<float>{0.9F, 0.54F, 0.9F, 0.9F} << u"nolvar"_s << false
                                          << true;
    QTest::newRow("0 means no confidence") << words << QList<float>{0.0F, 0.0F, 0.0F, 0.0F} << u"nolvar"_s << true
                                           << true;
    // Doubts about words after the phrase say nothing about the phrase itself.
    QTest::newRow("unsure word outside the phrase") << words << QList<float>{0.9F, 0.9F, 0.2F, 0.2F} << u"nolvar"_s
                                                    << true << true;
    // The greeting belongs to the matched range here, so its 0.3 fails the match although the name
    // scores 0.9.
    QTest::newRow("any word of the phrase") << words << QList<float>{0.3F, 0.9F, 0.9F, 0.9F} << u"hey nolvar"_s
                                            << true << false;
    // A segment missing from the text is passed over; the ones after it are still found.
    QTest::newRow("missing segment skipped")
        << QStringList{u"Hey"_s, u"elsewhere"_s, u"Nolvar"_s, u"write"_s, u"this"_s}
        << QList<float>{0.9F, 0.9F, 0.3F, 0.9F, 0.9F} << u"nolvar"_s << true << false;
    // Without segments there is no confidence to judge by, and the match goes through.
    QTest::newRow("no segments") << QStringList() << QList<float>() << u"nolvar"_s << true << true;
}

void WakeWordSimilarityTest::segmentGateTurnsDownUnsureFinalWords()
{
    QFETCH(QStringList, words);
    QFETCH(QList<float>, confidences);
    QFETCH(QString, phrase);
    QFETCH(bool, isFinal);
    QFETCH(bool, passes);

    SpeechRecognitionResult result;
    result.formattedString = u"Hey Nolvar write this"_s;
    // Needs as many confidences as words in a row, since both lists are read by the same index.
    for (qsizetype i = 0; i < words.size(); ++i)
        result.segments.append({words[i], confidences[i]});
    const QString lowered = result.formattedString.toLower();
    // The range refers to the lower-cased text: "nolvar" is at 4 with length 6, "hey nolvar" at 0
    // with length 10. The gate gets that same text, so the positions agree.
    const WakeWordRange range{lowered.indexOf(phrase), phrase.size()};
    QCOMPARE(WakeWordSegmentConfidenceGate::passesSegmentConfidenceGate(result, range, lowered, isFinal), passes);
}

// Runs on a QCoreApplication, so no display is needed. The .moc include has to follow because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(WakeWordSimilarityTest)
#include "tst_wake_word_similarity.moc"
