/*
 * Checks two ways of spotting phrases that Whisper makes up. The settings-based filter strips
 * listed phrases from the edges of a transcript, judges whether a whole utterance consists of
 * them, and extends its built-in list with the user's extras; the quick check takes only the text
 * and also looks for word loops. Most tests are a table of rows plus a body that makes one call
 * per row. They share one settings file, whose extras are reset before each run so that rows
 * cannot affect one another.
 */
#include "Core/SettingsStore.h"
#include "Voice/Roads/Cleanup/CleanupSettings.h"
#include "Voice/Roads/Cleanup/WhisperHallucinationCheck.h"
#include "Voice/Roads/Cleanup/WhisperHallucinationFilter.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class HallucinationFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void edgesLoseListedPhrases_data();
    void edgesLoseListedPhrases();
    void wholeUtteranceIsJudged_data();
    void wholeUtteranceIsJudged();
    void userExtrasJoinTheList_data();
    void userExtrasJoinTheList();
    void extrasSurviveARestart();
    void quickCheckCatchesArtefactsAndLoops_data();
    void quickCheckCatchesArtefactsAndLoops();

private:
    QTemporaryDir m_dir;
    // Recreated by init() on the same path in m_dir, so values synced by an earlier test would
    // still be there without the reset.
    std::unique_ptr<SettingsStore> m_settings;
};

// Qt Test calls this before each test function and again for each data row.
void HallucinationFilterTest::init()
{
    m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
    m_settings->reset(CleanupSettings::whisperHallucinationExtraPatterns);
}

// An expected empty string means that nothing but listed phrases or edge characters was there.
// Punctuation next to a removed phrase goes with it, while a transcript that loses no phrase keeps
// its final full stop.
void HallucinationFilterTest::edgesLoseListedPhrases_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QString>("expected");

    QTest::newRow("phrase alone") << u"Thanks for watching!"_s << QString();
    QTest::newRow("phrase after a sentence") << u"I'll see you tomorrow. Thank you for watching"_s
                                             << u"I'll see you tomorrow"_s;
    QTest::newRow("comma before the phrase goes") << u"Meeting notes, thank you for watching."_s << u"Meeting notes"_s;
    QTest::newRow("phrase before a sentence") << u"Please subscribe. Buy milk"_s << u"Buy milk"_s;
    QTest::newRow("trailing good night still trimmed") << u"Let's talk tomorrow, good night"_s
                                                       << u"Let's talk tomorrow"_s;
    // Twelve words less five removals of the two-word phrase leave 12 - 5 * 2 = 2 words, so the
    // cap shows in the result.
    QTest::newRow("at most five removals") << u"bye bye bye bye bye bye bye bye bye bye bye bye"_s << u"bye bye"_s;
    // This row and the next pin the asymmetry: the same word with its exclamation mark is stripped
    // at the start but stays at the end.
    QTest::newRow("punctuated phrase only as a prefix") << u"Bye! See you at ten"_s << u"See you at ten"_s;
    QTest::newRow("punctuated phrase never as a suffix") << u"See you at ten, bye!"_s << u"See you at ten, bye!"_s;
    // Dashes are not edge characters, so both remain after the phrases beside them have gone.
    QTest::newRow("both edges") << u"Amara.org — notes — good night."_s << u"— notes —"_s;
    QTest::newRow("other scripts") << u"Купить хлеб. Продолжение следует..."_s << u"Купить хлеб"_s;
    // No phrase is listed here, yet blanks, ellipsis, quote and marks are all trimmed away; the
    // hyphens two rows below are kept.
    QTest::newRow("only edge characters") << u"  …\"!?  "_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("other punctuation stays") << u"--"_s << u"--"_s;
    QTest::newRow("ordinary sentence trimmed only") << u"  Buy milk.  "_s << u"Buy milk."_s;
}

void HallucinationFilterTest::edgesLoseListedPhrases()
{
    QFETCH(QString, transcript);
    QFETCH(QString, expected);

    QCOMPARE(WhisperHallucinationFilter::stripEdges(transcript, *m_settings), expected);
}

// True needs the whole utterance to be made of listed phrases, in any letter case and with
// punctuation around them. One phrase at the start, middle or end of real speech is not enough,
// and text without words is not judged likely.
void HallucinationFilterTest::wholeUtteranceIsJudged_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<bool>("likely");

    QTest::newRow("listed phrase") << u"Thanks for watching."_s << true;
    QTest::newRow("listed phrase in capitals") << u"  GOOD NIGHT!  "_s << true;
    QTest::newRow("only listed phrases") << u"Good night! Please subscribe."_s << true;
    QTest::newRow("sentence ending in a listed phrase") << u"…we'll talk tomorrow, good night"_s << false;
    QTest::newRow("sentence starting with a listed phrase") << u"Bye bye, I'm leaving now"_s << false;
    QTest::newRow("listed phrase in the middle") << u"He said thanks for watching the kids"_s << false;
    QTest::newRow("punctuation only") << u" ...!? "_s << false;
    QTest::newRow("empty") << QString() << false;
}

void HallucinationFilterTest::wholeUtteranceIsJudged()
{
    QFETCH(QString, transcript);
    QFETCH(bool, likely);

    QCOMPARE(WhisperHallucinationFilter::isLikely(transcript, *m_settings), likely);
}

// The stored column is the raw value as a settings file might hold it, the extras column what must
// be appended to the built-in list. Entries are trimmed and lower-cased and blank ones dropped,
// but duplicates stay.
void HallucinationFilterTest::userExtrasJoinTheList_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("extras");

    QTest::newRow("strings, cleaned") << QVariant(QStringList{u"  My OUTRO "_s, u"  "_s, u"ciao"_s, u"ciao"_s})
                                      << QStringList{u"my outro"_s, u"ciao"_s, u"ciao"_s};
    QTest::newRow("list of string values") << QVariant(QVariantList{u"Ciao"_s}) << QStringList{u"ciao"_s};
    // One entry that is not a string discards the whole list, including its valid phrase.
    QTest::newRow("strings mixed with numbers") << QVariant(QVariantList{u"my outro"_s, 3}) << QStringList();
    QTest::newRow("a number") << QVariant(42) << QStringList();
    QTest::newRow("a lone string") << QVariant(u"Ciao"_s) << QStringList{u"ciao"_s};
    QTest::newRow("absent") << QVariant() << QStringList();
}

void HallucinationFilterTest::userExtrasJoinTheList()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, extras);

    // The value is written by key name, which allows types the setting itself would not hold. The
    // absent row writes nothing and relies on the reset in init().
    if (stored.isValid())
        m_settings->setValue(CleanupSettings::whisperHallucinationExtraPatterns.name(), stored);
    const QStringList &builtIn = WhisperHallucinationFilter::builtInPatterns();
    // Size, second and last entry pin the built-in list, so adding or removing a phrase there
    // means updating these lines.
    QCOMPARE(builtIn.size(), 69);
    QCOMPARE(builtIn[1], u"thanks for watching"_s);
    QCOMPARE(builtIn.last(), u"सब्सक्राइब करें"_s);
    // Order counts: the extras follow the built-in phrases.
    QCOMPARE(WhisperHallucinationFilter::patterns(*m_settings), builtIn + extras);
    // Only the first row stores a usable "my outro", so the phrase is judged likely there and
    // nowhere else.
    QCOMPARE(WhisperHallucinationFilter::isLikely(u"My outro!"_s, *m_settings), extras.contains(u"my outro"_s));
}

void HallucinationFilterTest::extrasSurviveARestart()
{
    // The settings file cannot tell a one-phrase list from a lone string: both must count.
    m_settings->setValue(CleanupSettings::whisperHallucinationExtraPatterns.name(), QStringList{u"Ciao ciao"_s});
    // The second store reads the file, so the value has to be written out before it opens.
    m_settings->sync();
    SettingsStore reopened(m_dir.filePath(u"nolvar.conf"_s));
    QCOMPARE(WhisperHallucinationFilter::stripEdges(u"Buy milk. Ciao ciao"_s, reopened), u"Buy milk"_s);

    m_settings->setValue(CleanupSettings::whisperHallucinationExtraPatterns.name(),
                         QStringList{u"ciao ciao"_s, u"adios"_s});
    // A list of two phrases takes the other path through the file format; one phrase is then
    // stripped from each edge.
    m_settings->sync();
    SettingsStore again(m_dir.filePath(u"nolvar.conf"_s));
    QCOMPARE(WhisperHallucinationFilter::stripEdges(u"Adios. Buy milk. Ciao ciao"_s, again), u"Buy milk"_s);
}

// The loop rows bracket three conditions that must hold together: at least eight words, a run of
// at least five equal words, and distinct words below 0.4 of all. Tags and outros count only when
// they are the entire text.
void HallucinationFilterTest::quickCheckCatchesArtefactsAndLoops_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<bool>("hallucination");

    QTest::newRow("note sign") << u" ♪ "_s << true;
    QTest::newRow("music tag, capital, full stop") << u"[Music]."_s << true;
    QTest::newRow("bare word music") << u"music"_s << false;
    QTest::newRow("music tag and words") << u"[music] and then some words"_s << false;
    QTest::newRow("outro with quotes") << u"  «Спасибо за просмотр!»  "_s << true;
    QTest::newRow("outro inside a sentence") << u"I said thanks for watching"_s << false;
    // 3 distinct of 8 is 0.375, below the limit; the next row has 4 of 8, which is 0.5, and passes
    // as speech despite the same run.
    QTest::newRow("run of five, three distinct of eight") << u"yes yes yes yes yes no ok ok"_s << true;
    QTest::newRow("run of five, four distinct of eight") << u"yes yes yes yes yes no ok fine"_s << false;
    QTest::newRow("seven repeats are too few words") << u"yes yes yes yes yes yes yes"_s << false;
    // 4 distinct of 10 is exactly 0.4, which shows that the limit itself is not flagged.
    QTest::newRow("exactly four in ten") << u"a a a a a b c d b c"_s << false;
    QTest::newRow("punctuated loop") << u"Yes, yes, yes, yes, yes, yes, yes, (yes)."_s << true;
    // Eight words and only 2 distinct, but no run longer than four.
    QTest::newRow("run of four only") << u"go go go go stop stop stop stop"_s << false;
}

void HallucinationFilterTest::quickCheckCatchesArtefactsAndLoops()
{
    QFETCH(QString, transcript);
    QFETCH(bool, hallucination);

    QCOMPARE(looksLikeWhisperHallucination(transcript), hallucination);
}

QTEST_GUILESS_MAIN(HallucinationFilterTest)
#include "tst_hallucination_filter.moc"
