/*
 * Checks three text steps around a dictation: removing the wake phrase from the start, removing
 * end words from the end, and joining a hint with the transcript for dispatch. Each is a static
 * call without state between calls, so each test is a table of inputs and expected text with a
 * one-call body. The tables also pin when text must come back untouched, blanks included, and when
 * it is trimmed.
 */
#include "Voice/Roads/Cleanup/TranscriptCleanup.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TranscriptCleanupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wakePhrasesLeaveOnlyWakeWordSessions_data();
    void wakePhrasesLeaveOnlyWakeWordSessions();
    void trailingEndWordsGo_data();
    void trailingEndWordsGo();
    void dispatchTextJoinsHintAndTranscript_data();
    void dispatchTextJoinsHintAndTranscript();
};

// Rows differ in three things that decide how much is stripped: the session source, whether a
// matched phrase is known, and whether its end time is known. With an end time only exact repeats
// of the matched phrase go; without one, approximate hearings and the other candidates may go as
// well.
void TranscriptCleanupTest::wakePhrasesLeaveOnlyWakeWordSessions_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("matched");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<bool>("endTimeKnown");
    QTest::addColumn<QString>("expected");

    const QString wake = u"wake_word"_s;
    const QStringList names{u"nolvar"_s, u"hey nolvar"_s};
    // Outside wake word sessions not even the outer blanks are trimmed.
    QTest::newRow("hotkey session keeps everything")
        << u"  Nolvar, write this "_s << u"hotkey"_s << u"nolvar"_s << names << false << u"  Nolvar, write this "_s;
    // The source has to equal "wake_word"; containing it is not enough.
    QTest::newRow("onboarding practice is not stripped")
        << u"Nolvar write"_s << u"onboarding_wake_word"_s << QString() << names << false << u"Nolvar write"_s;
    QTest::newRow("phrase alone, repeated, no end time")
        << u"Nolvar. Nolvar, nolvar!"_s << wake << u"nolvar"_s << names << false << QString();
    // The phrase comes from the context in the test body, not from the candidates, and matches
    // across the comma and in any letter case.
    QTest::newRow("phrase alone, no matched phrase")
        << u"Ok Nolvar… ok, nolvar"_s << wake << QString() << names << false << QString();
    QTest::newRow("three repeats with end time")
        << u"nolvar, nolvar. nolvar"_s << wake << u"nolvar"_s << names << true << QString();
    // With a known end time at most three repeats are removed, so 4 - 3 = 1 stays. The next row
    // has the same text without an end time, where no such cap applies.
    QTest::newRow("four repeats with end time keep one")
        << u"nolvar nolvar nolvar nolvar"_s << wake << u"nolvar"_s << names << true << u"nolvar"_s;
    QTest::newRow("four repeats without end time all go")
        << u"nolvar nolvar nolvar nolvar"_s << wake << u"nolvar"_s << names << false << QString();
    QTest::newRow("end time: approximate hearing stays")
        << u"Nolvarr, write it"_s << wake << u"nolvar"_s << names << true << u"Nolvarr, write it"_s;
    // The text starts with "hey", not with the matched phrase, and the candidate "hey nolvar" is
    // not tried when the end time is known.
    QTest::newRow("end time: only the matched phrase")
        << u"hey nolvar write"_s << wake << u"nolvar"_s << names << true << u"hey nolvar write"_s;
    QTest::newRow("no end time: approximate hearing goes")
        << u"Nolvarr, write it"_s << wake << u"nolvar"_s << names << false << u"write it"_s;
    // Quotes and the dash around the phrase go with it, so the result starts at the first real
    // word.
    QTest::newRow("no matched phrase: approximate candidate goes")
        << u"“Nolvarr” — write it"_s << wake << QString() << names << false << u"write it"_s;
    QTest::newRow("approximate hearing mid-text stays")
        << u"please ask nolvarr to write"_s << wake << QString() << names << false << u"please ask nolvarr to write"_s;
    // Both names are candidates; "hey nolvar" is taken as a whole, and the later "hey" belongs to
    // the sentence and stays.
    QTest::newRow("longer candidate wins")
        << u"Hey nolvar, hey there"_s << wake << QString() << names << false << u"hey there"_s;
    // After the matched phrase has gone, one more candidate may still be removed from the new
    // start.
    QTest::newRow("matched once, then another variant")
        << u"Nolvar, hey nolvar, write"_s << wake << u"nolvar"_s << names << false << u"write"_s;
    QTest::newRow("matched phrase absent, variant at start")
        << u"hey nolvar write"_s << wake << u"computer"_s << names << false << u"write"_s;
    // Both "ok nolvar" go because it is a current phrase, then a single "hey nolvar" goes as a
    // candidate, which leaves the second one in the text.
    QTest::newRow("current phrases go repeatedly, one candidate once")
        << u"ok nolvar, ok nolvar hey nolvar hey nolvar write"_s << wake << QString() << names << false
        << u"hey nolvar write"_s;
    QTest::newRow("nothing to strip is trimmed")
        << u"  write this  "_s << wake << QString() << names << false << u"write this"_s;
}

void TranscriptCleanupTest::wakePhrasesLeaveOnlyWakeWordSessions()
{
    QFETCH(QString, transcript);
    QFETCH(QString, source);
    QFETCH(QString, matched);
    QFETCH(QStringList, candidates);
    QFETCH(bool, endTimeKnown);
    QFETCH(QString, expected);

    // The first list holds the current phrases; the second stays empty for all rows.
    const WakeWordStripContext context{{u"ok nolvar"_s}, {}};
    QCOMPARE(TranscriptCleanup::stripWakeWordInvocationIfNeeded(transcript, source, matched, candidates, endTimeKnown,
                                                                context),
             expected);
}

// End words are matched as whole words at the very end, in any letter case, one after another. If
// none is found the text is returned exactly as it came, blanks and line break included; if one is
// removed, the punctuation left at the edges goes too.
void TranscriptCleanupTest::trailingEndWordsGo_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QStringList>("endWords");
    QTest::addColumn<QString>("expected");

    const QStringList words{u"send"_s, u"done"_s};
    // "done" goes first, then "send", then the comma that stood before them.
    QTest::newRow("several in a row with punctuation") << u"Write it, send done."_s << words << u"Write it"_s;
    QTest::newRow("any letter case") << u"Book the room SEND!"_s << words << u"Book the room"_s;
    QTest::newRow("longer word ending in the letters stays") << u"I will resend"_s << words << u"I will resend"_s;
    QTest::newRow("end word alone") << u"  Done!! "_s << words << QString();
    QTest::newRow("no end word: untouched") << u"  keep me as I am \n"_s << words << u"  keep me as I am \n"_s;
    QTest::newRow("only punctuation: untouched") << u" ... "_s << words << u" ... "_s;
    QTest::newRow("no end words at all") << u"please send"_s << QStringList() << u"please send"_s;
    // Removing the end word also strips the guillemets, including the opening one at the far
    // start.
    QTest::newRow("quotes and guillemets around") << u"«Write it» send"_s << words << u"Write it"_s;
    QTest::newRow("phrase as end word") << u"Call me later, over and out."_s << QStringList{u"over and out"_s}
                                        << u"Call me later"_s;
    QTest::newRow("only inside the text") << u"send the done file"_s << words << u"send the done file"_s;
}

void TranscriptCleanupTest::trailingEndWordsGo()
{
    QFETCH(QString, transcript);
    QFETCH(QStringList, endWords);
    QFETCH(QString, expected);

    QCOMPARE(TranscriptCleanup::stripTrailingEndWords(transcript, endWords), expected);
}

// If one text holds the other, ignoring letter case, the longer one is returned in its own
// spelling; otherwise hint and transcript are joined by a space, hint first. A blank side leaves
// the other one, trimmed.
void TranscriptCleanupTest::dispatchTextJoinsHintAndTranscript_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no hint") << u"  "_s << u"  open mail "_s << u"open mail"_s;
    QTest::newRow("no transcript") << u" open Mail "_s << QString() << u"open Mail"_s;
    QTest::newRow("hint inside transcript") << u"Open mail"_s << u"please open mail now"_s << u"please open mail now"_s;
    QTest::newRow("transcript inside hint") << u"open mail now please"_s << u"Mail now"_s << u"open mail now please"_s;
    QTest::newRow("neither holds the other") << u"open"_s << u"mail"_s << u"open mail"_s;
}

void TranscriptCleanupTest::dispatchTextJoinsHintAndTranscript()
{
    QFETCH(QString, hint);
    QFETCH(QString, transcript);
    QFETCH(QString, expected);

    QCOMPARE(TranscriptCleanup::combineForDispatch(hint, transcript), expected);
}

QTEST_GUILESS_MAIN(TranscriptCleanupTest)
#include "tst_transcript_cleanup.moc"
