/*
 * Pins down how language settings become recogniser locales for the wake word. The tests follow
 * the path of a choice: an ordered candidate list is built, then one entry is picked by what the
 * recognisers offer, and a second locale is worked out separately from the setting, the spoken
 * languages and the keyboard. Smaller tests cover the subtag parsing and the disk limit. Each
 * `_data` slot fills a table that the slot of the same name reads back with QFETCH, so column
 * names and types must agree between the two. No state passes from one test to another.
 */
#include "Voice/Listening/WakeWord/WakeWordRecognizerLocales.h"

#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "support/ScriptedSpeechRecognizers.h"

#include <QTest>

using namespace Qt::StringLiterals;

using OptionalString = std::optional<QString>;

class WakeWordRecognizerLocalesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void candidates_data();
    void candidates();
    void choice_data();
    void choice();
    void regionAndScript_data();
    void regionAndScript();
    void diskThreshold_data();
    void diskThreshold();
    void secondLocale_data();
    void secondLocale();
    void noSecondLocaleWithTheModelsOfThisMachine();
    void keyboardLanguagesAsSpokenLanguageCodes();
};

void WakeWordRecognizerLocalesTest::candidates_data()
{
    // Rows stream their values in column order, and QtTest checks each value's type against its
    // column. That is why the rows spell out OptionalString(...) instead of streaming a bare
    // QString.
    QTest::addColumn<OptionalString>("preferred");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QStringList>("supported");
    QTest::addColumn<QStringList>("expected");

    // The same list is written out again in candidates(), so change both together. Only the last
    // row expects to see it: a wake language or a spoken language is enough to keep the desktop's
    // languages out.
    const QStringList system{u"fr-FR"_s, u"de"_s};
    // en-AU, en-CA and en-IN are expected although the supported list lacks them, so this step
    // does not filter by support. Each language's group ends with its bare code, and "en", given
    // as both wake language and spoken language, yields one group.
    QTest::newRow("wake language, then the other spoken ones")
        << OptionalString(u"en"_s) << QStringList{u"en"_s, u"de"_s}
        << QStringList{u"en-US"_s, u"en-GB"_s, u"de-DE"_s, u"de-CH"_s}
        << QStringList{u"en-US"_s, u"en-GB"_s, u"en-AU"_s, u"en-CA"_s, u"en-IN"_s, u"en"_s,
                       u"de-DE"_s, u"de-AT"_s, u"de-CH"_s, u"de"_s};
    // es-mx is the table's es-MX in another case and is not repeated. es-419 and es_AR are new, so
    // they follow the table's entries as supplied, underscore included, but still come before
    // plain "es". fr-FR belongs to another language and is left out.
    QTest::newRow("supported regions after the table, each spelling once")
        << OptionalString() << QStringList{u"es"_s} << QStringList{u"es-419"_s, u"es_AR"_s, u"es-mx"_s, u"fr-FR"_s}
        << QStringList{u"es-ES"_s, u"es-MX"_s, u"es-US"_s, u"es-419"_s, u"es_AR"_s, u"es"_s};
    QTest::newRow("the stored wake language is looked up as written")
        << OptionalString(u"zh-hant"_s) << QStringList{} << QStringList{} << QStringList{u"zh-hant"_s};
    QTest::newRow("Norwegian keys") << OptionalString() << QStringList{u"no"_s} << QStringList{}
                                    << QStringList{u"nb-NO"_s, u"nn-NO"_s, u"no"_s};
    QTest::newRow("nothing chosen: the desktop's languages, then US English")
        << OptionalString() << QStringList{} << QStringList{u"en-US"_s} << (system + QStringList{u"en-US"_s});
}

void WakeWordRecognizerLocalesTest::candidates()
{
    QFETCH(OptionalString, preferred);
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, supported);
    QFETCH(QStringList, expected);

    // Comparing whole lists checks the order too, which matters because the chooser prefers
    // earlier entries.
    QCOMPARE(WakeWordRecognizerLocales::recognizerLocaleIdentifiers(preferred, spoken, supported,
                                                                     {u"fr-FR"_s, u"de"_s}),
             expected);
}

void WakeWordRecognizerLocalesTest::choice_data()
{
    // The rows vary only what the recognisers can do. The candidates are the same each time: the
    // English group, then the German one.
    QTest::addColumn<QStringList>("serverOnly");
    QTest::addColumn<QStringList>("unavailable");
    QTest::addColumn<OptionalString>("expected");

    QTest::newRow("the first one on this machine") << QStringList{} << QStringList{} << OptionalString(u"en-US"_s);
    // en-US and en-GB come earlier but need a server, and the other English candidates are not
    // supported. de-DE is the first that runs locally, so running on this machine outranks the
    // order of languages.
    QTest::newRow("a later one on this machine before a server")
        << QStringList{u"en-US"_s, u"en-GB"_s} << QStringList{} << OptionalString(u"de-DE"_s);
    // With no local recogniser left, order decides again among the available ones: en-US is
    // skipped and en-GB is next.
    QTest::newRow("only servers: the first available")
        << QStringList{u"en-US"_s, u"en-GB"_s, u"de-DE"_s, u"de-CH"_s} << QStringList{u"en-US"_s}
        << OptionalString(u"en-GB"_s);
    QTest::newRow("none available") << QStringList{} << QStringList{u"en-US"_s, u"en-GB"_s, u"de-DE"_s, u"de-CH"_s}
                                    << OptionalString();
}

void WakeWordRecognizerLocalesTest::choice()
{
    QFETCH(QStringList, serverOnly);
    QFETCH(QStringList, unavailable);
    QFETCH(OptionalString, expected);

    ScriptedSpeechRecognizers recognizers;
    recognizers.locales = {u"en-US"_s, u"en-GB"_s, u"de-DE"_s, u"de-CH"_s};
    recognizers.serverOnlyLocales = serverOnly;
    recognizers.unavailableLocales = unavailable;
    const QStringList candidates = WakeWordRecognizerLocales::recognizerLocaleIdentifiers(
        u"en"_s, {u"en"_s, u"de"_s}, recognizers.locales, {});
    // The candidates include names outside `locales`, such as en-AU and plain "en". The loop below
    // therefore fails if the chooser tries to create a recogniser for one of them.
    QCOMPARE(WakeWordRecognizerLocales::chooseRecognizerLocale(recognizers, candidates), expected);
    // Only supported locales are ever asked for a recogniser.
    for (const QString &asked : std::as_const(recognizers.createdFor))
        QVERIFY2(recognizers.locales.contains(asked), qPrintable(asked));
}

void WakeWordRecognizerLocalesTest::regionAndScript_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<bool>("hasRegion");
    QTest::addColumn<OptionalString>("script");

    QTest::newRow("en_US") << u"en_US"_s << true << OptionalString();
    // Three digits count as a region, just as two letters do; the last row sets the limit at four
    // digits.
    QTest::newRow("es-419") << u"es-419"_s << true << OptionalString();
    QTest::newRow("en") << u"en"_s << false << OptionalString();
    QTest::newRow("zh-Hant") << u"zh-Hant"_s << false << OptionalString(u"zh-Hant"_s);
    // The script key comes back in one fixed spelling, zh-Hans, whatever the case of the input,
    // and without the region.
    QTest::newRow("ZH-HANS-CN") << u"ZH-HANS-CN"_s << true << OptionalString(u"zh-Hans"_s);
    // No script is written here, so it is derived from the region: TW gives zh-Hant. Plain "zh"
    // has neither, and its key stays empty.
    QTest::newRow("zh_TW") << u"zh_TW"_s << true << OptionalString(u"zh-Hant"_s);
    QTest::newRow("zh") << u"zh"_s << false << OptionalString();
    // The region is found, but the script key is for "zh" identifiers, so HK does not lead to one
    // here.
    QTest::newRow("yue-HK") << u"yue-HK"_s << true << OptionalString();
    QTest::newRow("four digits are no region") << u"de-1996"_s << false << OptionalString();
}

void WakeWordRecognizerLocalesTest::regionAndScript()
{
    QFETCH(QString, identifier);
    QFETCH(bool, hasRegion);
    QFETCH(OptionalString, script);

    QCOMPARE(WakeWordRecognizerLocales::containsRegionSubtag(identifier), hasRegion);
    QCOMPARE(WakeWordRecognizerLocales::chineseScriptKey(identifier), script);
}

void WakeWordRecognizerLocalesTest::diskThreshold_data()
{
    QTest::addColumn<std::optional<qint64>>("available");
    QTest::addColumn<bool>("allowed");

    // The limit is inclusive: 2 GiB is 2 × 1024³ = 2,147,483,648 bytes, so this value is refused
    // and the next row's is allowed.
    QTest::newRow("2 GiB less one byte") << std::optional<qint64>(2'147'483'647) << false;
    QTest::newRow("one byte more") << std::optional<qint64>(2'147'483'648) << true;
    // A measured zero is a real value and blocks the download. It must not be confused with the
    // empty optional in the next row.
    QTest::newRow("nearly full") << std::optional<qint64>(0) << false;
    QTest::newRow("unknown never blocks") << std::optional<qint64>() << true;
}

void WakeWordRecognizerLocalesTest::diskThreshold()
{
    QFETCH(std::optional<qint64>, available);
    QFETCH(bool, allowed);

    QCOMPARE(WakeWordRecognizerLocales::diskAllowsDownload(available), allowed);
}

void WakeWordRecognizerLocalesTest::secondLocale_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QStringList>("keyboard");
    QTest::addColumn<QStringList>("supported");
    QTest::addColumn<QString>("region");
    QTest::addColumn<OptionalString>("locale");

    const QStringList portuguese{u"en-US"_s, u"pt-PT"_s, u"pt-BR"_s};
    // No pt-DE exists, so the usual pt-BR wins even though pt-PT stands before it in the supported
    // list.
    QTest::newRow("a region with none of the language's: its usual locale")
        << u"pt"_s << u"en-US"_s << QStringList{} << QStringList{} << portuguese << u"DE"_s
        << OptionalString(u"pt-BR"_s);
    QTest::newRow("the user's region") << u"pt"_s << u"en-US"_s << QStringList{} << QStringList{} << portuguese
                                       << u"PT"_s << OptionalString(u"pt-PT"_s);
    // The region is matched as the third subtag, and the identifier is returned exactly as the
    // supported list spells it.
    QTest::newRow("the region behind a script, spelt with underscores")
        << u"zh"_s << u"en-US"_s << QStringList{} << QStringList{}
        << QStringList{u"zh_Hans_CN"_s, u"zh_Hant_TW"_s} << u"TW"_s << OptionalString(u"zh_Hant_TW"_s);
    // it-CH sorts before it-IT, so the result does not depend on the order of the supported list.
    QTest::newRow("no usual locale: the first by name")
        << u"it"_s << u"en-US"_s << QStringList{} << QStringList{} << QStringList{u"it-IT"_s, u"it-CH"_s}
        << QString() << OptionalString(u"it-CH"_s);
    // en-GB and en_US differ in region and separator, but the language alone decides. "en" among
    // the spoken languages is passed over for the same reason, which leaves French.
    QTest::newRow("the setting in the main lane's language passes on")
        << u"en-GB"_s << u"en_US"_s << QStringList{u"en"_s, u"fr"_s} << QStringList{}
        << QStringList{u"en-GB"_s, u"fr-FR"_s} << QString() << OptionalString(u"fr-FR"_s);
    // Neither German nor Japanese has a supported locale. An empty primary rules out no language,
    // so English can still be used.
    QTest::newRow("without a main lane, English at last")
        << u"de"_s << QString() << QStringList{} << QStringList{u"ja"_s} << QStringList{u"en-US"_s} << QString()
        << OptionalString(u"en-US"_s);
    // The setting is trimmed and compared without regard to case. Being off ends the search,
    // although spoken German has a supported locale here.
    QTest::newRow("off") << u" Off"_s << u"en-US"_s << QStringList{u"de"_s} << QStringList{}
                         << QStringList{u"de-DE"_s} << QString() << OptionalString();
    // German and French have no locale, and the English fallback is barred because the main lane
    // is English. en-GB does not count as a second language.
    QTest::newRow("nothing but the main lane's language")
        << u"de"_s << u"en-US"_s << QStringList{u"de"_s} << QStringList{u"fr"_s} << QStringList{u"en-US"_s, u"en-GB"_s}
        << QString() << OptionalString();
}

void WakeWordRecognizerLocalesTest::secondLocale()
{
    QFETCH(QString, setting);
    QFETCH(QString, primary);
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, keyboard);
    QFETCH(QStringList, supported);
    QFETCH(QString, region);
    QFETCH(OptionalString, locale);

    QCOMPARE(WakeWordRecognizerLocales::secondaryWakeLocale(setting, primary, spoken, keyboard, supported, region),
             locale);
}

// One English model is all this machine has: whatever the user sets, no second lane listens.
void WakeWordRecognizerLocalesTest::noSecondLocaleWithTheModelsOfThisMachine()
{
    // This list comes from the real factory, not from a script. The test rests on its holding
    // English alone and has to change when a model for another language is added.
    const QStringList supported = PocketSphinxRecognizerFactory().supportedLocales();
    for (const auto &language : SpokenLanguagesService::catalogue()) {
        const QString code = language.code;
        // The code is passed as setting, spoken language and keyboard language at once, so none of
        // the three routes may lead to a locale.
        QCOMPARE(WakeWordRecognizerLocales::secondaryWakeLocale(code, u"en-US"_s, {code}, {code}, supported, u"US"_s),
                 OptionalString());
    }
}

void WakeWordRecognizerLocalesTest::keyboardLanguagesAsSpokenLanguageCodes()
{
    // Five languages go in and five come out: regions are dropped, "nb" becomes "no", case is
    // folded, and the second "en" is kept. The parentheses around the expected list stop the macro
    // from splitting it at its commas.
    QCOMPARE(WakeWordRecognizerLocales::keyboardInputLanguages({u"pt-BR"_s, u"nb"_s, u"EN"_s, u"gsw"_s, u"en"_s}),
             (QStringList{u"pt"_s, u"no"_s, u"en"_s, u"gsw"_s, u"en"_s}));
}

QTEST_GUILESS_MAIN(WakeWordRecognizerLocalesTest)
#include "tst_wake_word_recognizer_locales.moc"
