/*
 * Checks how one recognition result with several hearings is searched for the wake phrase. Each
 * table row gives a best hearing, its alternatives, an ordinal and a final flag; the test builds
 * the result, runs the search with a recording finder, and compares the calls made as well as the
 * outcome. The finder is a plain substring lookup, so the rows test the order, skipping and scope
 * of the searches rather than fuzzy matching itself.
 */
#include "Voice/Listening/WakeWord/WakeWordTranscriptSearch.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// One question put to the finder. The defaulted equality lets whole lists be compared, so a wrong
// text, scope, order or number of calls fails the test.
struct Searched {
    QString text;
    WakeWordFuzzyMatchScope scope;
    bool operator==(const Searched &) const = default;
};

// Finds "nolvar" wherever it stands, and notes every text it was asked about and with which scope.
WakeWordTranscriptSearch::Find recordingFind(QList<Searched> &searched)
{
    // The list is captured by reference and must outlive the returned finder. The third argument
    // is ignored.
    return [&searched](const QString &text, WakeWordFuzzyMatchScope scope, qsizetype) -> std::optional<WakeWordMatch> {
        searched.append({text, scope});
        // The lookup is case-sensitive: "Hey Nolvar open" is found only because the search passes
        // it on in lower case.
        const qsizetype at = text.indexOf(u"nolvar"_s);
        if (at < 0)
            return std::nullopt;
        // The range is start and length: "hey nolvar open" gives start 4, length 6.
        return WakeWordMatch{u"nolvar"_s, {at, 6}};
    };
}

// Gives each hearing a single segment holding its whole text, so a hit's first segment shows which
// hearing it was taken from.
SpeechRecognitionResult resultOf(const QString &best, const QStringList &alternatives, bool isFinal)
{
    SpeechRecognitionResult result{best, {{best, 0.9f, 0.0, 0.5}}};
    for (const QString &alternative : alternatives)
        result.alternatives.append({alternative, {{alternative, 0.4f, 0.0, 0.5}}});
    result.isFinal = isFinal;
    return result;
}
}

Q_DECLARE_METATYPE(WakeWordFuzzyMatchScope)
Q_DECLARE_METATYPE(Searched)

class WakeWordTranscriptSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchesTheBestHearingThenTheDifferingOthers_data();
    void searchesTheBestHearingThenTheDifferingOthers();
};

void WakeWordTranscriptSearchTest::searchesTheBestHearingThenTheDifferingOthers_data()
{
    using Scope = WakeWordFuzzyMatchScope;
    QTest::addColumn<QString>("best");
    QTest::addColumn<QStringList>("alternatives");
    QTest::addColumn<quint64>("ordinal");
    QTest::addColumn<bool>("isFinal");
    // The hearing the phrase is found in, as the recogniser wrote it; empty for none.
    QTest::addColumn<QString>("heardIn");
    // Counts the distinct, non-empty hearings, including those left unsearched: the first row
    // expects 2 hearings but one search.
    QTest::addColumn<qsizetype>("hearings");
    QTest::addColumn<QList<Searched>>("searched");
    // The scope used for the hearing that matched, or for the best hearing when none did.
    QTest::addColumn<Scope>("scope");

    QTest::newRow("the best hearing holds it; the others are not asked")
        << u"Hey Nolvar open"_s << QStringList{u"hey nolvar often"_s} << quint64(1) << false << u"Hey Nolvar open"_s
        << qsizetype(2) << QList<Searched>{{u"hey nolvar open"_s, Scope::anchoredUserAndBrand}}
        << Scope::anchoredUserAndBrand;
    QTest::newRow("only another hearing holds it: the hit is that hearing's")
        << u"Hey novel open"_s << QStringList{u"Hey Nolvar open"_s} << quint64(2) << true << u"Hey Nolvar open"_s
        << qsizetype(2)
        << QList<Searched>{{u"hey novel open"_s, Scope::allWakeWords}, {u"hey nolvar open"_s, Scope::allWakeWords}}
        << Scope::allWakeWords;
    // All three alternatives drop out: two equal the best hearing once lower-cased and one is
    // empty, leaving 1 hearing and one search.
    QTest::newRow("hearings that say the same or nothing are not searched again")
        << u"Hey novel"_s << QStringList{u"hey novel"_s, QString(), u"HEY NOVEL"_s} << quint64(1) << false << QString()
        << qsizetype(1) << QList<Searched>{{u"hey novel"_s, Scope::anchoredUserAndBrand}}
        << Scope::anchoredUserAndBrand;
    // A long hearing of an early result gets only the exact search, whatever the best one got.
    QTest::newRow("each hearing is searched with its own scope")
        << u"Hey novel"_s << QStringList{u"well hey there nolvar open the door"_s} << quint64(2) << false
        << u"well hey there nolvar open the door"_s << qsizetype(2)
        << QList<Searched>{{u"hey novel"_s, Scope::anchoredUserAndBrand},
                           {u"well hey there nolvar open the door"_s, Scope::exactOnly}}
        << Scope::exactOnly;
    QTest::newRow("no hearing holds it: the best hearing's scope is reported")
        << u"Good morning"_s << QStringList{u"good mourning to you all today"_s} << quint64(3) << false << QString()
        << qsizetype(2)
        << QList<Searched>{{u"good morning"_s, Scope::anchoredUserAndBrand},
                           {u"good mourning to you all today"_s, Scope::exactOnly}}
        << Scope::anchoredUserAndBrand;
}

void WakeWordTranscriptSearchTest::searchesTheBestHearingThenTheDifferingOthers()
{
    QFETCH(QString, best);
    QFETCH(QStringList, alternatives);
    QFETCH(quint64, ordinal);
    QFETCH(bool, isFinal);
    QFETCH(QString, heardIn);
    QFETCH(qsizetype, hearings);
    QFETCH(QList<Searched>, searched);
    QFETCH(WakeWordFuzzyMatchScope, scope);

    QList<Searched> asked;
    // A fresh tracker with no earlier utterances, so the rows differ only in the result and its
    // ordinal.
    const WakeWordUtteranceRecognitionTracker utterances;
    const auto outcome = WakeWordTranscriptSearch::search(resultOf(best, alternatives, isFinal), ordinal, utterances,
                                                          recordingFind(asked));

    QCOMPARE(asked, searched);
    QCOMPARE(outcome.hearings, hearings);
    QCOMPARE(outcome.scope, scope);
    QCOMPARE(outcome.hit.has_value(), !heardIn.isEmpty());
    // Rows without a match end here, since the checks below dereference the hit.
    if (!outcome.hit)
        return;
    // The words' times come from the hearing that held the phrase, and the text is lower-cased.
    QCOMPARE(outcome.hit->transcription.formattedString, heardIn);
    QCOMPARE(outcome.hit->transcription.segments.constFirst().substring, heardIn);
    QCOMPARE(outcome.hit->text, heardIn.toLower());
    // The position counts within the lower-cased hearing that matched: 15 for "well hey there
    // nolvar open the door".
    QCOMPARE(outcome.hit->match.range.start, heardIn.toLower().indexOf(u"nolvar"_s));
}

QTEST_GUILESS_MAIN(WakeWordTranscriptSearchTest)
#include "tst_wake_word_transcript_search.moc"
