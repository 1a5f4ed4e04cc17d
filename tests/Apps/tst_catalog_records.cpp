// The catalog and classifier records as the backend writes them: what decodes, what fails the
// whole answer, and what the classification request leaves out.
#include "Apps/AppCatalogResponse.h"
#include "Apps/AppClassifyInput.h"
#include "Apps/AppClassifyResult.h"
#include "Apps/BackendEnvelope.h"
#include "Apps/ToneCatalogResponse.h"
#include "Core/JsonFields.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Wraps the text in a one-element array because QJsonDocument takes an array or an object at the
// top level, while the decoders take any QJsonValue. Text that is not valid JSON does not fail
// here: the array comes back empty and first() yields an undefined value.
QJsonValue parse(const QByteArray &json)
{
    return QJsonDocument::fromJson("[" + json + "]").array().first();
}

// Turns "throws JsonDecodeError" into a bool, so one data-driven test can cover several record
// types. Any other exception passes through and is not counted as a rejected record.
template<typename T>
bool fails(const QByteArray &json)
{
    try {
        (void)T::fromJson(parse(json));
    } catch (const JsonDecodeError &) {
        return true;
    }
    return false;
}
}

// Holds no state between tests. A slot named with the suffix _data supplies the rows for the slot
// of the same name without it, so the two have to be renamed together.
class TestCatalogRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Covers what the decoder tolerates: an unknown member ("extra"), a tone key that is null or
    // absent, and a category it does not know. Compare the rejecting rows further down before
    // making any of these stricter.
    void catalogDecodes()
    {
        const auto catalog = AppCatalogResponse::fromJson(parse(R"({
            "version": "2025-03-01", "extra": 1,
            "entries": [
                {"bundle_id": "org.gnome.TextEditor", "category": "notes", "default_intensity": "tidy",
                 "default_tone_key": "neutral"},
                {"bundle_id": "slack", "category": "chat_work", "default_intensity": "clean", "default_tone_key": null},
                {"bundle_id": "x", "category": "spreadsheets", "default_intensity": "fast"}
            ],
            "category_defaults": [{"key": "code", "default_intensity": "rewrite"}]
        })"));
        QCOMPARE(catalog.version, u"2025-03-01"_s);
        QCOMPARE(catalog.entries.size(), 3);
        // The initialisers are positional: identifier, category, intensity, tone key. The
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(catalog.entries.at(0),
                 (AppCatalogEntry{u"org.gnome.TextEditor"_s, AppCategory::Notes, u"tidy"_s, u"neutral"_s}));
        // A null tone key decodes to an unset optional. That is different from an empty string,
        // which counts as a tone choice of its own.
        QCOMPARE(catalog.entries.at(1), (AppCatalogEntry{u"slack"_s, AppCategory::ChatWork, u"clean"_s, std::nullopt}));
        // A category this build does not know yet is treated as generic rather than dropping the catalog.
        QCOMPARE(catalog.entries.at(2).category, AppCategory::Generic);
        // The default_tone_key member is absent here, and the result is the same unset optional
        // that the null in the second entry gives.
        QCOMPARE(catalog.categoryDefaults,
                 QList<AppCategoryDefault>{(AppCategoryDefault{AppCategory::Code, u"rewrite"_s, std::nullopt})});
    }

    // Empty strings and an empty default_for list are valid values. Leaving such a member out is
    // what fails the decode.
    void toneCatalogDecodes()
    {
        const auto catalog = ToneCatalogResponse::fromJson(parse(R"({
            "locale": "pt-BR", "fallback": true,
            "tones": [{"key": "warm", "display": "Caloroso", "description": "", "default_for": ["chat_personal"]},
                      {"key": "", "display": "Neutro", "description": "d", "default_for": []}]
        })"));
        QCOMPARE(catalog.locale, u"pt-BR"_s);
        QVERIFY(catalog.fallback);
        QCOMPARE(catalog.tones.size(), 2);
        QCOMPARE(catalog.tones.at(0), (LocalizedTone{u"warm"_s, u"Caloroso"_s, QString(), {u"chat_personal"_s}}));
        // QString compares null and empty as equal, so this shows that the tone was kept with an
        // empty key, not which of the two forms it has.
        QCOMPARE(catalog.tones.at(1).key, QString());
    }

    // Each row breaks one member and keeps the rest of the record valid, so a row fails for the
    // reason in its name. A new row should do the same.
    void aBadMemberFailsTheWholeAnswer_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("json");
        // A well-formed entry for the tone key row below, so that the bad category default is the
        // only thing there that can fail.
        const QByteArray entry = R"({"bundle_id":"a","category":"code","default_intensity":"tidy"})";
        // The lists may be empty but not absent: entries is [] here, and the missing version alone
        // fails the answer.
        QTest::newRow("catalog without version")
            << QByteArray("catalog") << QByteArray(R"({"entries":[],"category_defaults":[]})");
        QTest::newRow("catalog without category defaults") << QByteArray("catalog")
                                                           << QByteArray(R"({"version":"1","entries":[]})");
        // Intensities are matched with their case, and an unknown one fails the whole catalog,
        // whereas an unknown category only becomes Generic.
        QTest::newRow("intensity in another case")
            << QByteArray("catalog")
            << QByteArray(R"({"version":"1","entries":[{"bundle_id":"a","category":"code","default_intensity":"Tidy"}],"category_defaults":[]})");
        // The leniency for unknown categories covers strings. A number in that place is a
        // malformed record.
        QTest::newRow("category that is no string")
            << QByteArray("catalog")
            << QByteArray(R"({"version":"1","entries":[{"bundle_id":"a","category":3,"default_intensity":"tidy"}],"category_defaults":[]})");
        // The tone key may be absent or null, but once it has a value, that value must be a
        // string.
        QTest::newRow("tone key that is no string")
            << QByteArray("catalog")
            << (R"({"version":"1","entries":[)" + entry
                + R"(],"category_defaults":[{"key":"code","default_intensity":"tidy","default_tone_key":1}]})");
        QTest::newRow("classification without confidence")
            << QByteArray("classify") << QByteArray(R"({"category":"code","default_intensity":"tidy"})");
        QTest::newRow("classification with a null category")
            << QByteArray("classify") << QByteArray(R"({"category":null,"default_intensity":"tidy","confidence":1})");
        QTest::newRow("tones missing") << QByteArray("tones") << QByteArray(R"({"locale":"en","fallback":false})");
        QTest::newRow("fallback as text")
            << QByteArray("tones") << QByteArray(R"({"locale":"en","fallback":"no","tones":[]})");
        QTest::newRow("tone without default_for")
            << QByteArray("tones")
            << QByteArray(R"({"locale":"en","fallback":false,"tones":[{"key":"k","display":"d","description":""}]})");
        // The check reaches the elements of the list: an array holding 1 is rejected even though
        // the member itself is an array.
        QTest::newRow("default_for holding a number")
            << QByteArray("tones")
            << QByteArray(R"({"locale":"en","fallback":false,"tones":[{"key":"k","display":"d","description":"","default_for":[1]}]})");
    }

    // Maps the type column to a decoder at run time, since a template argument cannot come from a
    // data row. Any name other than "catalog" or "classify" ends up at the tone catalog.
    void aBadMemberFailsTheWholeAnswer()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, json);
        if (type == "catalog")
            QVERIFY(fails<AppCatalogResponse>(json));
        else if (type == "classify")
            QVERIFY(fails<AppClassifyResult>(json));
        else
            QVERIFY(fails<ToneCatalogResponse>(json));
    }

    void classificationDecodes()
    {
        const auto result = AppClassifyResult::fromJson(
            parse(R"({"category":"email","default_intensity":"clean","default_tone_key":"formal","confidence":0.82})"));
        QCOMPARE(result, (AppClassifyResult{AppCategory::Email, u"clean"_s, u"formal"_s, 0.82}));
    }

    // An envelope has three outcomes: a result, no result, or a decode error. The hasResult column
    // is read only for rows that decode.
    void envelope_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("hasResult");
        const QByteArray tones = R"({"locale":"en","fallback":false,"tones":[]})";
        QTest::newRow("result") << (R"({"result":)" + tones + "}") << true << true;
        QTest::newRow("no result") << QByteArray(R"({"ok":true})") << true << false;
        QTest::newRow("null result") << QByteArray(R"({"result":null})") << true << false;
        // The record's own members are unknown to the envelope and are ignored, so it decodes with
        // no result instead of failing.
        QTest::newRow("bare record is not an envelope's result") << tones << true << false;
        // A result that is present but incomplete throws. It must not look like "no result", which
        // is a valid answer.
        QTest::newRow("malformed result") << QByteArray(R"({"result":{"locale":"en"}})") << false << false;
        QTest::newRow("not an object") << QByteArray("[]") << false << false;
    }

    void envelope()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(bool, hasResult);
        QCOMPARE(fails<BackendEnvelope<ToneCatalogResponse>>(json), !decodes);
        // Decodes again to look at the value. The guard is needed because a rejected row would
        // throw here, outside the try block in fails().
        if (decodes)
            QCOMPARE(BackendEnvelope<ToneCatalogResponse>::fromJson(parse(json)).result.has_value(), hasResult);
    }

    // An unset member and one set to an empty value must give the same request, so the first two
    // rows expect identical bytes.
    void classifyInputLeavesEmptyMembersOut_data()
    {
        QTest::addColumn<std::optional<QString>>("displayName");
        QTest::addColumn<std::optional<QStringList>>("hints");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("bundle only") << std::optional<QString>() << std::optional<QStringList>()
                                     << QByteArray(R"({"bundle_id":"org.gnome.TextEditor"})");
        QTest::newRow("empty name and hints") << std::optional<QString>(u""_s) << std::optional<QStringList>(QStringList())
                                              << QByteArray(R"({"bundle_id":"org.gnome.TextEditor"})");
        // QJsonObject keeps its keys sorted, so ax_hints comes first whatever order toJson()
        // inserts them in. That is what makes comparing bytes dependable.
        QTest::newRow("name and hints")
            << std::optional<QString>(u"Text Editor"_s) << std::optional<QStringList>(QStringList{u"document"_s})
            << QByteArray(R"({"ax_hints":["document"],"bundle_id":"org.gnome.TextEditor","display_name":"Text Editor"})");
    }

    void classifyInputLeavesEmptyMembersOut()
    {
        QFETCH(std::optional<QString>, displayName);
        QFETCH(std::optional<QStringList>, hints);
        QFETCH(QByteArray, expected);
        const AppClassifyInput input{u"org.gnome.TextEditor"_s, displayName, hints};
        QCOMPARE(QJsonDocument(input.toJson()).toJson(QJsonDocument::Compact), expected);
    }
};

// Runs on QCoreApplication, so no display is needed. The .moc include has to follow because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCatalogRecords)
#include "tst_catalog_records.moc"
