// The dictionary payload of a polish request: which entries give rules, preserved terms and
// hints, the caps, and a version that follows every change of the newest entries.
#include "TextFixture.h"

#include "Voice/Roads/Text/DictionaryPolishBuilder.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace
{
// {term, replacement, aliases, soundsLike}, oldest first.
using Entries = QList<QStringList>;

// The payload as sent, without its version.
QByteArray sent(const std::optional<DictionaryPayload> &payload)
{
    if (!payload)
        return "absent";
    QJsonObject object = payload->toJson();
    object.remove(u"version"_s);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
}

class TestDictionaryPayload : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TextFixture> world;
    std::unique_ptr<DictionaryPolishBuilder> builder;

    void addEntries(const Entries &entries)
    {
        for (const QStringList &entry : entries)
            world->addEntry(entry.value(0), entry.value(1), DictionaryEntry::Source::taught, entry.value(2), entry.value(3));
        world->save();
    }

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<TextFixture>();
        builder = std::make_unique<DictionaryPolishBuilder>(world->store.container());
    }

    void lists_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("empty dictionary") << Entries{} << QByteArray("absent");
        QTest::newRow("term alone is preserved") << Entries{{u" Kubernetes \n"_s}}
                                                 << QByteArray(R"({"preserve_terms":["Kubernetes"]})");
        QTest::newRow("replacement equal to the term is no rule")
            << Entries{{u"Nolvar"_s, u" Nolvar"_s}} << QByteArray(R"({"preserve_terms":["Nolvar"]})");
        QTest::newRow("replacement differing in case is a rule")
            << Entries{{u"nolvar"_s, u"Nolvar"_s}}
            << QByteArray(R"({"preserve_terms":["Nolvar"],"replacements":[{"from":"nolvar","to":"Nolvar"}]})");
        QTest::newRow("terms differing in case: the newer rule only")
            << Entries{{u"Teh"_s, u"tea"_s}, {u"teh"_s, u"the"_s}}
            << QByteArray(R"({"preserve_terms":["the"],"replacements":[{"from":"teh","to":"the"}]})");
        QTest::newRow("aliases after every direct rule")
            << Entries{{u"jira"_s, u"Jira"_s}, {u"postgres"_s, u"PostgreSQL"_s, u"postgre, pg sql，Postgres"_s}}
            << QByteArray(R"({"preserve_terms":["PostgreSQL","postgre","pg sql","Postgres","Jira"],)"
                          R"("replacements":[{"from":"postgres","to":"PostgreSQL"},{"from":"jira","to":"Jira"},)"
                          R"({"from":"postgre","to":"PostgreSQL"},{"from":"pg sql","to":"PostgreSQL"}]})");
        QTest::newRow("alias equal to the canonical form: preserved, no rule")
            << Entries{{u"Anna"_s, QString(), u"Anna、Ana"_s}}
            << QByteArray(R"({"preserve_terms":["Anna","Ana"],"replacements":[{"from":"Ana","to":"Anna"}]})");
        QTest::newRow("sounds-like only: term and hint")
            << Entries{{u"Nguyen"_s, QString(), QString(), u"win"_s}}
            << QByteArray(R"({"preserve_terms":["Nguyen"],"pronunciation_hints":[{"sounds_like":"win","term":"Nguyen"}]})");
        QTest::newRow("blank term skipped with its aliases and hint")
            << Entries{{u"   "_s, u"x"_s, u"a, b"_s, u"ex"_s}} << QByteArray("absent");
        QTest::newRow("preserve terms unique regardless of case, first form wins")
            << Entries{{u"SQL"_s}, {u"sql"_s}} << QByteArray(R"({"preserve_terms":["sql"]})");
        QTest::newRow("decomposed texts are composed")
            << Entries{{u"cafe\u0301"_s, u"Café"_s}}
            << QByteArray(R"({"preserve_terms":["Café"],"replacements":[{"from":"café","to":"Café"}]})");
    }

    void lists()
    {
        QFETCH(Entries, entries);
        QFETCH(QByteArray, expected);
        addEntries(entries);
        QCOMPARE(sent(builder->dictionaryPayload()), expected);
    }

    void capsKeepTheNewestRules()
    {
        for (int i = 0; i < 250; ++i)
            world->addEntry(u"term%1"_s.arg(i), u"Word%1"_s.arg(i));
        world->save();

        const auto payload = builder->dictionaryPayload(200, 300, 100);
        QVERIFY(payload && payload->replacements && payload->preserveTerms);
        QCOMPARE(payload->replacements->size(), 200);
        QCOMPARE(payload->replacements->first(), (DictionaryReplacementPayload{u"term249"_s, u"Word249"_s}));
        QCOMPARE(payload->replacements->last(), (DictionaryReplacementPayload{u"term50"_s, u"Word50"_s}));
        QCOMPARE(payload->preserveTerms->size(), 200);
        QCOMPARE(payload->preserveTerms->last(), u"Word50"_s);
        QVERIFY(!payload->pronunciationHints);
    }

    void aFullRuleListStillTakesOlderTermsAndHints()
    {
        // Oldest first; only one rule fits, yet the older entries' aliases, plain terms and hints
        // still go in, and a full hint list drops only further hints.
        addEntries({{u"Kubernetes"_s, QString(), QString(), u"koo ber net ees"_s},
                    {u"b"_s, u"B"_s, u"bb"_s, u"bee"_s},
                    {u"a"_s, u"A"_s}});
        const auto payload = builder->dictionaryPayload(1, 300, 1);
        QVERIFY(payload);
        QCOMPARE(sent(payload), QByteArray(R"({"preserve_terms":["A","bb","Kubernetes"],)"
                                           R"("pronunciation_hints":[{"sounds_like":"bee","term":"b"}],)"
                                           R"("replacements":[{"from":"a","to":"A"}]})"));
    }

    void capsStopAliasRules()
    {
        addEntries({{u"b"_s, u"B"_s, u"bee"_s}, {u"a"_s, u"A"_s, u"ay"_s}});
        const auto payload = builder->dictionaryPayload(2, 300, 100);
        QVERIFY(payload && payload->replacements);
        QCOMPARE(payload->replacements->size(), 2);
        QCOMPARE(payload->replacements->last().from, u"b"_s);
    }

    void versionFollowsTheEntries_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("term") << int(DictionaryEntry::Term) << QVariant(u"Nolvar2"_s);
        QTest::newRow("replacement") << int(DictionaryEntry::Replacement) << QVariant(u"x"_s);
        QTest::newRow("date added") << int(DictionaryEntry::AddedAt)
                                    << QVariant(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
        QTest::newRow("source") << int(DictionaryEntry::SourceRaw) << QVariant(u"auto"_s);
        QTest::newRow("category") << int(DictionaryEntry::CategoryRaw) << QVariant(u"brand"_s);
        QTest::newRow("aliases") << int(DictionaryEntry::Aliases) << QVariant(u"nolvr"_s);
        QTest::newRow("sounds like") << int(DictionaryEntry::SoundsLike) << QVariant(u"nol var"_s);
        QTest::newRow("white space only") << int(DictionaryEntry::Term) << QVariant(u"Nolvar "_s);
    }

    void versionFollowsTheEntries()
    {
        QFETCH(int, field);
        QFETCH(QVariant, value);
        auto entry = world->addEntry(u"Nolvar"_s, QString());
        world->addEntry(u"Other"_s, QString());
        world->save();

        const auto before = builder->dictionaryPayload();
        QVERIFY(before && before->version);
        QCOMPARE(builder->dictionaryPayload()->version, before->version);
        QVERIFY(*before->version >= 0 && quint64(*before->version) <= DictionaryPolishBuilder::kVersionMask);

        entry->setValue(field, value);
        world->save();
        QVERIFY(builder->dictionaryPayload()->version != before->version);
    }

    void versionIgnoresEntriesBeyondTheNewestThousand()
    {
        auto oldest = world->addEntry(u"oldest"_s, QString());
        for (int i = 0; i < DictionaryPolishBuilder::kFetchLimit; ++i)
            world->addEntry(u"term%1"_s.arg(i), QString());
        world->save();
        const auto before = builder->dictionaryPayload()->version;

        oldest->setTerm(u"changed"_s);
        world->save();
        QCOMPARE(builder->dictionaryPayload()->version, before);

        world->addEntry(u"newest"_s, QString());
        world->save();
        QVERIFY(builder->dictionaryPayload()->version != before);
    }
};

QTEST_GUILESS_MAIN(TestDictionaryPayload)
#include "tst_dictionary_payload.moc"
