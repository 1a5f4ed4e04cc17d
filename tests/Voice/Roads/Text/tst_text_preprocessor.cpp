// The steps around one polish: what prepare() sends (marked text, expansions, dictionary) and
// logs, and what finalize() delivers after the dictionary's rules and the markers' bodies.
#include "TextFixture.h"

#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"
#include "Voice/Roads/Text/RegexReplacementApplier.h"
#include "Voice/Roads/Text/SnippetMatcher.h"
#include "support/RecordingEventLog.h"

using namespace Qt::StringLiterals;

namespace
{
// Taken from the matcher's own constant, so the markers built in these tests follow it if it
// changes.
const QString prefix = QString::fromUtf16(SnippetMatcher::kMarkerPrefix);
}

class TestTextPreprocessor : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TextFixture> world;
    std::unique_ptr<SnippetMatcher> matcher;
    std::unique_ptr<DictionaryPolishBuilder> builder;
    std::unique_ptr<RegexReplacementApplier> applier;
    std::unique_ptr<RecordingEventLog> events;
    // Declared last because it is built from the four objects above; members are destroyed in
    // reverse order, so it goes first.
    std::unique_ptr<DictationTextPreprocessor> preprocessor;

    // With no event logged this returns an empty entry, so that a test fails in a comparison and
    // does not crash in last().
    [[nodiscard]] RecordingEventLog::Entry lastEvent() const
    {
        const auto all = events->entries(EventKind::perfStep);
        return all.isEmpty() ? RecordingEventLog::Entry{} : all.last();
    }

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<TextFixture>();
        matcher = std::make_unique<SnippetMatcher>(world->store.container(), world->sources(), world->clock);
        builder = std::make_unique<DictionaryPolishBuilder>(world->store.container());
        applier = std::make_unique<RegexReplacementApplier>(world->store.container(), world->clock);
        events = std::make_unique<RecordingEventLog>();
        preprocessor = std::make_unique<DictationTextPreprocessor>(*matcher, *builder, *applier, *events);
        // The one dictionary rule that all tests share. The misspelling "teh" in a text or body
        // shows whether the rules have run over it.
        world->addEntry(u"teh"_s, u"the"_s);
        world->save();
    }

    void transcriptWithoutTriggers()
    {
        world->addSnippet(u"brb"_s, u"Be right back"_s);
        // The decomposed accent and the outer spaces are there to show that a text without
        // triggers passes through prepare() unchanged.
        const QString transcript = u"  cafe\u0301 at noon "_s;

        const auto prepared = preprocessor->prepare(transcript, u"slack"_s, false);
        QCOMPARE(prepared.polishInputText, transcript);
        // The expansions are absent here, not an empty list, so callers have to test the optional
        // before they read it.
        QVERIFY(!prepared.snippetExpansions);
        QVERIFY(prepared.snippetHits.isEmpty());
        // The third argument decides this: with false no dictionary is sent, although a rule
        // exists, and with true the next test gets one.
        QVERIFY(!prepared.dictionary);

        const auto event = lastEvent();
        QCOMPARE(event.message, u"Snippet preprocess · prepare · hits=0 substituted=false expansions=0 modes=[]"_s);
        // The host goes into the payload, and the event's own host field stays empty.
        QCOMPARE(event.host, QString());
        QCOMPARE(event.payload.value(u"step"_s).toString(), u"snippet_preprocess_prepare"_s);
        QCOMPARE(event.payload.value(u"hit_count"_s).toInt(), 0);
        QCOMPARE(event.payload.value(u"markers_substituted"_s).toBool(), false);
        // The raw string has 16 UTF-16 units. The logged length is 15 because "e" and its
        // combining accent count as one.
        QCOMPARE(event.payload.value(u"transcript_len"_s).toInt(), 15);
        QCOMPARE(event.payload.value(u"host"_s).toString(), u"slack"_s);
    }

    void twoTriggersTravelAsMarkers()
    {
        // The snippets are stored in the reverse of their order in the text, so the checks on
        // expansions 0 and 1 also prove that text order is kept.
        world->addSnippet(u"my sig"_s, u"Best, {user_name}"_s, u"template"_s);
        world->addSnippet(u"brb"_s, u"Be right back"_s, u"literal"_s);
        world->user = UserAccount{u"1"_s, u"ann@example.com"_s, u"Ann"_s, {}, QDateTime()};

        const auto prepared = preprocessor->prepare(u"brb, teh meeting. my sig"_s, QString(), true);
        QCOMPARE(prepared.snippetHits.size(), 2);
        QVERIFY(prepared.snippetExpansions && prepared.snippetExpansions->size() == 2);
        const auto &expansions = *prepared.snippetExpansions;
        // "teh" is still there: prepare() does not apply the dictionary's rules, which are left to
        // finalize().
        QCOMPARE(prepared.polishInputText, expansions.at(0).marker + u", teh meeting. "_s + expansions.at(1).marker);
        QCOMPARE(expansions.at(0).body, u"Be right back"_s);
        // The variable is resolved before the text is sent. The account has a given name only,
        // hence "Ann".
        QCOMPARE(expansions.at(1).body, u"Best, Ann"_s);
        QCOMPARE(expansions.at(1).mode, u"template"_s);
        QVERIFY(prepared.dictionary && prepared.dictionary->replacements);

        const auto event = lastEvent();
        QCOMPARE(event.message,
                 u"Snippet preprocess · prepare · hits=2 substituted=true expansions=2 modes=[\"literal\", \"template\"]"_s);
        QCOMPARE(event.payload.value(u"hit_modes"_s).toStringList(), (QStringList{u"literal"_s, u"template"_s}));
        QCOMPARE(event.payload.value(u"expansion_modes"_s).toStringList(), (QStringList{u"literal"_s, u"template"_s}));
        QCOMPARE(event.payload.value(u"expansion_count"_s).toInt(), 2);

        // The backend keeps one marker and expands the other itself; the rules never touch a
        // body put back here, but do touch the text around it.
        const QString polished = u"Be right back, teh meeting. "_s + expansions.at(1).marker;
        // "teh meeting" is corrected in the same call that puts "Best, Ann" back, so the marker
        // must still be found after the rules have run.
        QCOMPARE(preprocessor->finalize(polished, prepared.snippetExpansions), u"Be right back, the meeting. Best, Ann"_s);
    }

    // The last three columns are what the log must report about the same call, so text and event
    // are checked together.
    void finalize_data()
    {
        QTest::addColumn<QString>("polished");
        QTest::addColumn<bool>("withExpansions");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("hadMarkers");
        QTest::addColumn<bool>("restoredByClient");
        QTest::addColumn<int>("expansionsIn");

        const QString known = prefix + u"0000aaaa⟧"_s;
        const QString unknown = prefix + u"0000bbbb⟧"_s;
        // Without a marker the outer spaces survive; trimming belongs to the removal of markers.
        QTest::newRow("plain text untouched, not trimmed") << u"  all good  "_s << true << u"  all good  "_s << false
                                                           << false << 1;
        QTest::newRow("rules apply") << u"teh end"_s << false << u"the end"_s << false << false << 0;
        // The body keeps its "teh" although a rule for it exists: bodies go in after the rules, so
        // a snippet is delivered as its owner wrote it.
        QTest::newRow("known marker restored") << u"Hi "_s + known << true << u"Hi teh body"_s << true << true << 1;
        // restoredByClient is true although no body was put back; it also covers a marker that was
        // merely removed.
        QTest::newRow("unknown marker removed") << u"Hi "_s + unknown + u" "_s << true << u"Hi"_s << true << true << 1;
        // Without expansions even a well-formed marker has no body and is removed. The rule turns
        // " teh" into " the", and trimming drops the space the marker leaves behind.
        QTest::newRow("absent expansions: markers stripped") << known + u" teh"_s << false << u"the"_s << true << true
                                                             << 0;
    }

    void finalize()
    {
        QFETCH(QString, polished);
        QFETCH(bool, withExpansions);
        QFETCH(QString, expected);
        QFETCH(bool, hadMarkers);
        QFETCH(bool, restoredByClient);
        QFETCH(int, expansionsIn);
        // Left without a value when the row asks for it, which is logged as a count of 0.
        std::optional<QList<SnippetExpansionPayload>> expansions;
        if (withExpansions)
            expansions = QList<SnippetExpansionPayload>{{prefix + u"0000aaaa⟧"_s, u"teh body"_s, u"auto"_s}};

        QCOMPARE(preprocessor->finalize(polished, expansions), expected);
        const auto event = lastEvent();
        // The arg() call with several strings fills all places in one pass, so an inserted value
        // is not searched for further place marks.
        QCOMPARE(event.message, u"Snippet preprocess · finalize · hadMarkers=%1 expansions=%2 restoredByClient=%3"_s.arg(
                                    hadMarkers ? u"true"_s : u"false"_s, QString::number(expansionsIn),
                                    restoredByClient ? u"true"_s : u"false"_s));
        QCOMPARE(event.payload.value(u"step"_s).toString(), u"snippet_preprocess_finalize"_s);
        QCOMPARE(event.payload.value(u"input_had_markers"_s).toBool(), hadMarkers);
        QCOMPARE(event.payload.value(u"expansions_in"_s).toInt(), expansionsIn);
        QCOMPARE(event.payload.value(u"restored_by_client"_s).toBool(), restoredByClient);
        // The step and the three values above are the whole payload. A new key has to be added
        // here too, which keeps additions to the log deliberate.
        QCOMPARE(event.payload.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestTextPreprocessor)
#include "tst_text_preprocessor.moc"
