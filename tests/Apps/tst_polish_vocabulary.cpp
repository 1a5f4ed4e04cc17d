// The polish vocabulary: intensity and style values, the style's wire form, the global style
// defaults and the translation target's language hint.
#include "Apps/GlobalPolishDefaults.h"
#include "Core/PolishIntensity.h"
#include "Apps/PolishSettings.h"
#include "Core/PolishStyleSource.h"
#include "Apps/TranslateTarget.h"
#include "Core/SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using OptionalSource = std::optional<PolishStyleSource>;
using OptionalText = std::optional<QString>;
using OptionalList = std::optional<QStringList>;
// Qt Test carries table columns through QMetaType, so the types used as columns are declared to it
// here. A row has to stream exactly the type of its column, which is why the rows below wrap their
// values in OptionalSource(...), OptionalText(...) and OptionalList(...).
Q_DECLARE_METATYPE(OptionalSource)
Q_DECLARE_METATYPE(PolishStyleWirePayload)
Q_DECLARE_METATYPE(TranslateTarget)

class TestPolishVocabulary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Walks all() once, checking the way out and back for each value, and gathers the raw values
    // so that the whole set can be compared at the end.
    void rawValuesRoundTripAndRejectOthers()
    {
        QStringList intensities;
        for (const auto intensity : PolishIntensities::all()) {
            intensities << PolishIntensities::rawValue(intensity);
            QCOMPARE(PolishIntensities::fromRawValue(PolishIntensities::rawValue(intensity)), intensity);
            // Fast is the one intensity that works without the backend; a new intensity has to
            // need the backend or this line has to change with it.
            QCOMPARE(PolishIntensities::requiresBackend(intensity), intensity != PolishIntensity::Fast);
        }
        // Pins spelling, number and order in one comparison: adding, renaming or moving an
        // intensity in all() fails here.
        QCOMPARE(intensities, QStringList({u"fast"_s, u"clean"_s, u"tidy"_s, u"rewrite"_s}));
        // Matching is case sensitive, so "Clean" is no intensity although "clean" is.
        QVERIFY(!PolishIntensities::fromRawValue(u"Clean"_s));
        // Fast has the raw value "fast" but no wire value. Fast and no intensity at all therefore
        // look the same to whoever reads the wire value.
        QCOMPARE(PolishIntensities::wireValue(PolishIntensity::Fast), std::nullopt);
        QCOMPARE(PolishIntensities::wireValue(std::nullopt), std::nullopt);
        QCOMPARE(PolishIntensities::wireValue(PolishIntensity::Tidy), u"tidy"_s);
        QCOMPARE(PolishIntensities::label(PolishIntensity::Rewrite), u"Rewrite"_s);

        QCOMPARE(PolishStyleSources::rawValue(PolishStyleSource::CustomPrompt), u"custom_prompt"_s);
        QCOMPARE(PolishStyleSources::fromRawValue(u"custom_prompt"_s), PolishStyleSource::CustomPrompt);
        // The camel-case spelling is refused, not mapped to CustomPrompt. globalDefaults() relies
        // on the same refusal for a stored value.
        QVERIFY(!PolishStyleSources::fromRawValue(u"customPrompt"_s));
        QCOMPARE(PolishStyleSources::fromRawValue(u"samples"_s), PolishStyleSource::Samples);
    }

    void wirePayload_data()
    {
        QTest::addColumn<OptionalSource>("source");
        QTest::addColumn<OptionalText>("prompt");
        QTest::addColumn<OptionalList>("samples");
        QTest::addColumn<PolishStyleWirePayload>("expected");

        // Holds "message 1" to "message 12", two more than a payload carries.
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << u"message %1"_s.arg(i);
        // The first two samples become blank and the third gets padding. Dropping blanks before
        // counting leaves message 3 to message 12, exactly ten, which is twelve.mid(2). Taking ten
        // first and dropping blanks afterwards would leave eight and fail the row.
        QStringList twoBlankFirst = twelve;
        twoBlankFirst[0] = u"  "_s;
        twoBlankFirst[1] = u"\n"_s;
        twoBlankFirst[2] = u"  message 3\n"_s;
        QStringList fromThird = twelve.mid(2);

        // A default-built payload is the expected result wherever nothing is to be sent, source
        // name included.
        const PolishStyleWirePayload none;
        QTest::newRow("twelve samples keep ten") << OptionalSource(PolishStyleSource::Samples) << OptionalText()
                                                 << OptionalList(twelve)
                                                 << PolishStyleWirePayload{u"samples"_s, {}, twelve.mid(0, 10)};
        // The prompt is filled here as well and must not show up: the source decides which of the
        // two texts travels.
        QTest::newRow("blank samples dropped, trimmed")
            << OptionalSource(PolishStyleSource::Samples) << OptionalText(u"prompt"_s) << OptionalList(twoBlankFirst)
            << PolishStyleWirePayload{u"samples"_s, {}, fromThird};
        // Once the blanks are gone no sample is left, and then the source name "samples" is
        // dropped too.
        QTest::newRow("all samples blank") << OptionalSource(PolishStyleSource::Samples) << OptionalText()
                                           << OptionalList(QStringList{u" "_s, u"\t\n"_s}) << none;
        QTest::newRow("no samples") << OptionalSource(PolishStyleSource::Samples) << OptionalText() << OptionalList()
                                    << none;
        QTest::newRow("prompt trimmed, never samples")
            << OptionalSource(PolishStyleSource::CustomPrompt) << OptionalText(u"  be brief \n"_s)
            << OptionalList(twelve) << PolishStyleWirePayload{u"custom_prompt"_s, u"be brief"_s, {}};
        // A prompt that is blank after trimming gives the empty payload, not "custom_prompt" with
        // an empty text.
        QTest::newRow("blank prompt") << OptionalSource(PolishStyleSource::CustomPrompt)
                                      << OptionalText(u" \n "_s) << OptionalList() << none;
        // With Tone, both the prompt and the samples are filled but neither is passed on.
        QTest::newRow("tone carries nothing") << OptionalSource(PolishStyleSource::Tone) << OptionalText(u"p"_s)
                                              << OptionalList(twelve) << none;
        QTest::newRow("no source") << OptionalSource() << OptionalText(u"p"_s) << OptionalList(twelve) << none;
    }

    void wirePayload()
    {
        QFETCH(OptionalSource, source);
        QFETCH(OptionalText, prompt);
        QFETCH(OptionalList, samples);
        QFETCH(PolishStyleWirePayload, expected);
        QCOMPARE(PolishStyleSources::wirePayload(source, prompt, samples), expected);
    }

    void globalDefaults()
    {
        // A fresh directory means the settings start with nothing stored. It is declared before
        // the store, so the store is destroyed first, while its directory still exists.
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"settings.ini"_s));
        // The two unset values read differently: no source is nullopt, no prompt is an empty
        // string.
        QCOMPARE(GlobalPolishDefaults::styleSource(settings), std::nullopt);
        QCOMPARE(GlobalPolishDefaults::customPrompt(settings), QString());

        // A stored text that is no known raw value reads like an unset one, so callers need no
        // separate error case.
        settings.set(PolishSettings::globalStyleSource, u"customPrompt"_s);
        QCOMPARE(GlobalPolishDefaults::styleSource(settings), std::nullopt);
        settings.set(PolishSettings::globalStyleSource, u"samples"_s);
        QCOMPARE(GlobalPolishDefaults::styleSource(settings), PolishStyleSource::Samples);
        settings.set(PolishSettings::globalCustomPrompt, u"  keep it short "_s);
        // The prompt comes back with its spaces. Trimming belongs to wirePayload(), as the row
        // "prompt trimmed, never samples" shows.
        QCOMPARE(GlobalPolishDefaults::customPrompt(settings), u"  keep it short "_s);
    }

    void languageHint_data()
    {
        QTest::addColumn<TranslateTarget>("target");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<OptionalText>("expected");
        // Off gives no hint at all, even though a spoken language is known.
        QTest::newRow("off") << TranslateTarget::Off << QStringList{u"de"_s} << OptionalText();
        QTest::newRow("english") << TranslateTarget::English << QStringList{u"de"_s} << OptionalText(u"en"_s);
        // SecondLanguage takes the first spoken language that is not English. The comparison
        // ignores letter case: "EN" is skipped and "de" is the answer.
        QTest::newRow("EN then de") << TranslateTarget::SecondLanguage << QStringList{u"EN"_s, u"de"_s}
                                    << OptionalText(u"de"_s);
        // The chosen code is returned with its region and letter case untouched.
        QTest::newRow("first kept as written") << TranslateTarget::SecondLanguage
                                               << QStringList{u"pt-BR"_s, u"en"_s} << OptionalText(u"pt-BR"_s);
        // With no language besides English to choose, the hint falls back to "en"; the next row
        // shows the same for an empty list.
        QTest::newRow("only english") << TranslateTarget::SecondLanguage << QStringList{u"en"_s}
                                      << OptionalText(u"en"_s);
        QTest::newRow("none spoken") << TranslateTarget::SecondLanguage << QStringList() << OptionalText(u"en"_s);
    }

    void languageHint()
    {
        QFETCH(TranslateTarget, target);
        QFETCH(QStringList, spoken);
        QFETCH(OptionalText, expected);
        QCOMPARE(TranslateTargets::resolvedLanguageHint(target, spoken), expected);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include that follows
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPolishVocabulary)
#include "tst_polish_vocabulary.moc"
