/*
 * Checks that a PromptContext turns into one stable JSON text and back. Building a context from
 * Fields sorts hobbies, red flags and platforms, and encodeStableJSON() then writes the members in
 * key order, so equal records give equal bytes. fromJson() is the way back: it demands every known
 * key with the right type, ignores unknown keys and leaves lists in the order of the text.
 * sample() supplies a filled record, while the decoding tests start from the empty context's JSON
 * and alter single members.
 */
#include "Apps/PromptContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The dictionary is a parameter so that a test can vary it while the other fields stay the same.
PromptContext sample(QMap<QString, QString> dictionary = {{u"nolvar"_s, u"Nolvar"_s}, {u"k8s"_s, u"Kubernetes"_s}})
{
    VoiceSignature signature;
    signature.signaturePhrases = {u"to be fair"_s};
    signature.humorStyle = u"dry"_s;
    FactSheet facts;
    facts.namedEntities = {u"Acme/Labs"_s};
    PromptContext::Fields fields;
    fields.activity = u"product designer"_s;
    fields.speechNotes = u"says \"like\" a lot"_s;
    // Out of order and with "art" twice, to show both the sorting and what happens to duplicates.
    fields.hobbies = {u"swimming"_s, u"art"_s, u"chess"_s, u"art"_s};
    fields.writingStyle = u"short"_s;
    fields.tone = u"warm"_s;
    fields.targetAudience = u"colleagues"_s;
    fields.redFlags = {u"slang"_s, u"emoji"_s};
    fields.demographics = u"female, 30-39, Kyiv"_s;
    fields.recentPostTopics = {u"c"_s, u"a"_s, u"b"_s};
    fields.platforms = {u"Slack"_s, u"LinkedIn/Posts"_s};
    fields.voiceSignature = signature;
    fields.factSheet = facts;
    fields.dictionary = std::move(dictionary);
    return PromptContext(std::move(fields));
}
}

class PromptContextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyEncodesEveryMemberInSortedOrder()
    {
        // Every member is written even when empty, so the set of keys does not depend on the
        // content. The target format is "text" without being set.
        QCOMPARE(PromptContext::empty().encodeStableJSON(),
                 uR"({"activity":"","demographics":"","dictionary":{},)"
                 uR"("fact_sheet":{"career_milestones":[],"forbidden_mentions":[],"frameworks":[],"named_entities":[],"outdated_facts":[],"personal_stories":[]},)"
                 uR"("hobbies":[],"platforms":[],"recent_post_topics":[],"red_flags":[],"speech_notes":"",)"
                 uR"("target_audience":"","target_format":"text","tone":"",)"
                 uR"("voice_signature":{"emotional_range":"","humor_style":"","never_phrases":[],"signature_phrases":[],"structural_prefs":""},)"
                 uR"("writing_style":""})"_s);
    }

    void threeListsAreSortedAndTopicsKeepTheirOrder()
    {
        const PromptContext context = sample();
        const auto &fields = context.fields();
        // Sorting does not remove duplicates: "art" stays in the list twice.
        QCOMPARE(fields.hobbies, (QStringList{u"art"_s, u"art"_s, u"chess"_s, u"swimming"_s}));
        QCOMPARE(fields.redFlags, (QStringList{u"emoji"_s, u"slang"_s}));
        QCOMPARE(fields.platforms, (QStringList{u"LinkedIn/Posts"_s, u"Slack"_s}));
        // The order of the topics is kept as given, so it must not be sorted along with the other
        // three lists.
        QCOMPARE(fields.recentPostTopics, (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    }

    void sortingIsByCodePointWithEquivalentFormsTogether()
    {
        // "é" written composed and decomposed sorts as one text, before U+FFFD; an emoji outside the
        // basic plane comes after U+FFFD, which UTF-16 order would get wrong.
        const QString composed = u"\u00E9"_s;
        // Compared as it stands, this form begins with a plain "e" and would land before "f".
        // Sorting has to treat it as equal to the composed U+00E9, which comes after "f".
        const QString decomposed = u"e\u0301"_s;
        PromptContext::Fields fields;
        // The emoji is U+1F600, held in UTF-16 as D83D DE00. D83D is below FFFD, so comparing
        // UTF-16 units would place it before U+FFFD, while comparing code points places it last.
        fields.hobbies = {u"😀"_s, u"\uFFFD"_s, composed, u"f"_s, decomposed};
        const PromptContext context(fields);
        // The two forms of "é" compare as equal, and they appear here in the order in which they
        // were given.
        QCOMPARE(context.fields().hobbies, (QStringList{u"f"_s, composed, decomposed, u"\uFFFD"_s, u"😀"_s}));
    }

    void encodingIsCompactUtf8WithPlainSlashes()
    {
        PromptContext::Fields fields;
        fields.activity = u"учитель"_s;
        fields.platforms = {u"a/b"_s};
        const PromptContext context(fields);
        const QString json = context.encodeStableJSON();
        QVERIFY(json.contains(uR"("activity":"учитель")"_s));
        QVERIFY(json.contains(uR"("platforms":["a/b"])"_s));
        QVERIFY(!json.contains(u"\\/"_s));
        // Searches the whole text, values included, so the fields set above must not contain a
        // space or a line break themselves.
        QVERIFY(!json.contains(u' ') && !json.contains(u'\n'));
    }

    void equalRecordsGiveIdenticalBytes()
    {
        // The dictionary filled in another order, the lists given in another order.
        QMap<QString, QString> reversed;
        // QMap iterates by key whatever the order of insertion, so this map equals the default one
        // in sample().
        reversed.insert(u"k8s"_s, u"Kubernetes"_s);
        reversed.insert(u"nolvar"_s, u"Nolvar"_s);
        const PromptContext first = sample();
        const PromptContext second = sample(reversed);
        QVERIFY(first == second);
        QCOMPARE(first.encodeStableJSON(), second.encodeStableJSON());
        QVERIFY(first.encodeStableJSON().indexOf(u"\"k8s\""_s) < first.encodeStableJSON().indexOf(u"\"nolvar\""_s));
        // Guards against an equality that ignores the dictionary: all other fields are the same
        // here.
        QVERIFY(!(first == sample({{u"k8s"_s, u"K8s"_s}})));
    }

    void decodingRoundTrips()
    {
        const PromptContext original = sample();
        // fromJson() takes UTF-8 bytes and gives an empty result on refusal, so the result is
        // tested before it is dereferenced.
        const auto decoded = PromptContext::fromJson(original.encodeStableJSON().toUtf8());
        QVERIFY(decoded);
        QVERIFY(*decoded == original);
        QCOMPARE(decoded->encodeStableJSON(), original.encodeStableJSON());
    }

    void decodingKeepsTheTextsOrder()
    {
        // Starting from the empty context's JSON supplies all required keys, so the outcome
        // depends on the two changes below alone.
        QJsonObject json = PromptContext::empty().toJson();
        // Building from Fields would put "ant" first. Decoding does not sort, so a text with
        // unsorted lists is reproduced as it was written.
        json.insert(u"hobbies"_s, QJsonArray{u"zebra"_s, u"ant"_s});
        // An unknown key is skipped and does not make the decoding fail.
        json.insert(u"unknown"_s, 7);
        const auto decoded = PromptContext::fromJson(QJsonDocument(json).toJson());
        QVERIFY(decoded);
        QCOMPARE(decoded->fields().hobbies, (QStringList{u"zebra"_s, u"ant"_s}));
    }

    // A plain path names a top-level member to replace or remove. A path with a slash, such as
    // "voice_signature/humor_style", names a key that is removed inside a nested object; the value
    // is not used then.
    void decodingRefusesIncompleteOrMistypedText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");

        // A null value removes the key.
        QTest::newRow("missing activity") << u"activity"_s << QJsonValue();
        QTest::newRow("missing dictionary") << u"dictionary"_s << QJsonValue();
        QTest::newRow("hobbies not a list") << u"hobbies"_s << QJsonValue(u"art"_s);
        // The list itself has the right type, so this row fails only if the elements are checked
        // as well.
        QTest::newRow("platform not a string") << u"platforms"_s << QJsonValue(QJsonArray{1});
        QTest::newRow("tone a number") << u"tone"_s << QJsonValue(3);
        QTest::newRow("dictionary value a number") << u"dictionary"_s << QJsonValue(QJsonObject{{u"a"_s, 1}});
        QTest::newRow("signature lacks a key") << u"voice_signature/humor_style"_s << QJsonValue();
        QTest::newRow("fact sheet lacks a key") << u"fact_sheet/frameworks"_s << QJsonValue();
        QTest::newRow("fact sheet not an object") << u"fact_sheet"_s << QJsonValue(QJsonArray{});
    }

    void decodingRefusesIncompleteOrMistypedText()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QJsonObject json = PromptContext::empty().toJson();
        const QStringList keys = path.split(u'/');
        if (keys.size() == 2) {
            // toObject() returns a copy, so the shortened object has to be inserted again for the
            // removal to reach the JSON.
            QJsonObject nested = json.value(keys[0]).toObject();
            nested.remove(keys[1]);
            json.insert(keys[0], nested);
        } else if (value.isNull()) {
            json.remove(path);
        } else {
            json.insert(path, value);
        }
        QVERIFY(!PromptContext::fromJson(QJsonDocument(json).toJson()));
        // Valid JSON without any key is refused just like text that does not parse. Neither check
        // depends on the row.
        QVERIFY(!PromptContext::fromJson("{}"));
        QVERIFY(!PromptContext::fromJson("not json"));
    }
};

QTEST_GUILESS_MAIN(PromptContextTest)
#include "tst_prompt_context.moc"
