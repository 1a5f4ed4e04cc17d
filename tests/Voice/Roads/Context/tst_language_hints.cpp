/*
 * Checks how a dictation's language is guessed from its text and which languages are offered as
 * candidates for a session. The dominant script of a transcript may imply a language code, and
 * that code outranks the one detected elsewhere. Candidates come from the user's languages, then
 * the app's, then a remembered hint for short clips. An absent optional means no answer and
 * differs from an empty string or list, so the tables spell it out.
 */
#include "Voice/Roads/Context/DictationLanguageHints.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

using OptionalText = std::optional<QString>;
using OptionalList = std::optional<QStringList>;
// Test columns store their values through Qt's metatype system, and these declarations make the
// two optional types known to it.
Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(OptionalList)

class LanguageHintsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Letters are counted per script and the largest count wins; digits, punctuation, blanks and
    // emoji count for none. Latin and Cyrillic give a script but no language code, while the other
    // scripts here imply one.
    void dominantScript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("script");
        QTest::addColumn<OptionalText>("inferred");

        QTest::newRow("empty") << QString() << QString() << OptionalText();
        QTest::newRow("blanks and line breaks") << u" \n\t "_s << QString() << OptionalText();
        QTest::newRow("digits and punctuation") << u"42, 7.5!"_s << QString() << OptionalText();
        QTest::newRow("english") << u"Hello there"_s << u"Latin script"_s << OptionalText();
        // Umlauts count for nothing; the ASCII letters carry it.
        QTest::newRow("german with umlauts") << u"Grüße aus Köln"_s << u"Latin script"_s << OptionalText();
        QTest::newRow("russian") << u"Привет, как дела?"_s << u"Cyrillic script"_s << OptionalText();
        // 16 Cyrillic letters against 5 Latin ones, so a foreign name inside a sentence does not
        // change the result.
        QTest::newRow("russian with a latin brand") << u"Открой Slack пожалуйста"_s << u"Cyrillic script"_s
                                                    << OptionalText();
        QTest::newRow("chinese") << u"你好世界"_s << u"CJK script"_s << OptionalText(u"zh"_s);
        // Two kanji against five kana.
        QTest::newRow("japanese, kana outnumber kanji") << u"日本へようこそ"_s << u"Japanese script"_s
                                                        << OptionalText(u"ja"_s);
        // Five kanji against one kana: the count decides, so a single kana does not make the text
        // Japanese.
        QTest::newRow("japanese, kanji outnumber kana") << u"東京都庁舎の"_s << u"CJK script"_s << OptionalText(u"zh"_s);
        QTest::newRow("korean") << u"안녕하세요"_s << u"Hangul script"_s << OptionalText(u"ko"_s);
        QTest::newRow("arabic") << u"مرحبا بالعالم"_s << u"Arabic script"_s << OptionalText(u"ar"_s);
        QTest::newRow("hebrew") << u"שלום עולם"_s << u"Hebrew script"_s << OptionalText(u"he"_s);
        QTest::newRow("thai") << u"สวัสดีครับ"_s << u"Thai script"_s << OptionalText(u"th"_s);
        QTest::newRow("hindi") << u"नमस्ते दुनिया"_s << u"Devanagari script"_s << OptionalText(u"hi"_s);
        QTest::newRow("emoji only") << u"👍🎉"_s << QString() << OptionalText();
    }

    void dominantScript()
    {
        QFETCH(QString, text);
        QFETCH(QString, script);
        QFETCH(OptionalText, inferred);
        QCOMPARE(DictationLanguageHints::detectScript(text), script);
        QCOMPARE(DictationLanguageHints::inferredLanguageCode(text), inferred);
    }

    void tiesGoToTheEarlierScript()
    {
        // Two Latin letters against two Cyrillic ones: any fixed rule would do; ours is table order.
        QCOMPARE(DictationLanguageHints::detectScript(u"ab вг"_s), u"Latin script"_s);
        // The same letters in the other order give the same answer, so the position in the text
        // plays no part.
        QCOMPARE(DictationLanguageHints::detectScript(u"вг ab"_s), u"Latin script"_s);
    }

    // A code implied by the script wins. Otherwise the detected code is returned as given, with
    // case and region, except English for a transcript in a non-Latin script, which is dropped.
    void sessionLanguage_data()
    {
        QTest::addColumn<OptionalText>("detected");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<OptionalText>("expected");

        QTest::newRow("script outranks the detected language") << OptionalText(u"en"_s) << u"こんにちは"_s
                                                               << OptionalText(u"ja"_s);
        QTest::newRow("script without detection") << OptionalText() << u"你好"_s << OptionalText(u"zh"_s);
        QTest::newRow("nothing detected, latin") << OptionalText() << u"hello"_s << OptionalText();
        QTest::newRow("russian kept as given") << OptionalText(u"ru"_s) << u"Привет"_s << OptionalText(u"ru"_s);
        QTest::newRow("non-english keeps case and region") << OptionalText(u"pt-BR"_s) << u"olá"_s
                                                           << OptionalText(u"pt-BR"_s);
        QTest::newRow("english for cyrillic is dropped") << OptionalText(u"en"_s) << u"Привет"_s << OptionalText();
        // The test for English looks at the primary subtag and ignores case, so a region does not
        // protect the code.
        QTest::newRow("EN-gb for cyrillic is dropped") << OptionalText(u"EN-gb"_s) << u"Привет"_s << OptionalText();
        QTest::newRow("english for latin") << OptionalText(u"en"_s) << u"hello"_s << OptionalText(u"en"_s);
        // Digits have no script and therefore do not contradict English.
        QTest::newRow("english for digits only keeps its region") << OptionalText(u"en-US"_s) << u"1234"_s
                                                                  << OptionalText(u"en-US"_s);
        // Splitting leaves no subtag at all, so this does not count as English and must not break
        // the parsing.
        QTest::newRow("hyphens only are returned as given") << OptionalText(u"--"_s) << u"Привет"_s
                                                            << OptionalText(u"--"_s);
    }

    void sessionLanguage()
    {
        QFETCH(OptionalText, detected);
        QFETCH(QString, transcript);
        QFETCH(OptionalText, expected);
        QCOMPARE(DictationLanguageHints::sessionLanguageCode(detected, transcript), expected);
    }

    // The first source with a usable entry wins and the later ones are not added. Codes are cut to
    // the primary subtag, lower-cased, trimmed and listed once; with no source left the result is
    // absent, not an empty list.
    void candidates_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QStringList>("app");
        QTest::addColumn<OptionalText>("savedHint");
        QTest::addColumn<OptionalList>("expected");

        const QStringList none;
        // "en-GB" and "EN-us" both become "en" and give one entry; neither "de" nor "fr" is added.
        QTest::newRow("user languages first, regions and case folded") << 10.0 << QStringList{u"en-GB"_s, u"EN-us"_s, u" ru "_s}
                                                                       << QStringList{u"de"_s} << OptionalText(u"fr"_s)
                                                                       << OptionalList(QStringList{u"en"_s, u"ru"_s});
        QTest::newRow("blank user languages fall to the app's") << 10.0 << QStringList{u" "_s, u""_s}
                                                                << QStringList{u"de-AT"_s} << OptionalText()
                                                                << OptionalList(QStringList{u"de"_s});
        QTest::newRow("short clip gets the hint") << 1.0 << none << none << OptionalText(u"fr"_s)
                                                  << OptionalList(QStringList{u"fr"_s});
        // 2.5 has an exact binary form, so this row really tests the limit itself, which is
        // inclusive.
        QTest::newRow("exactly 2.5 s still gets it") << 2.5 << none << none << OptionalText(u"fr"_s)
                                                     << OptionalList(QStringList{u"fr"_s});
        QTest::newRow("2.6 s does not") << 2.6 << none << none << OptionalText(u"fr"_s) << OptionalList();
        // Comparisons with NaN are false, so the check must ask whether the clip is short; asking
        // whether it is not long would let NaN through.
        QTest::newRow("a duration that is not a number does not")
            << std::numeric_limits<double>::quiet_NaN() << none << none << OptionalText(u"fr"_s) << OptionalList();
        QTest::newRow("no hint yet") << 1.0 << none << none << OptionalText() << OptionalList();
    }

    void candidates()
    {
        QFETCH(double, seconds);
        QFETCH(QStringList, user);
        QFETCH(QStringList, app);
        QFETCH(OptionalText, savedHint);
        QFETCH(OptionalList, expected);
        DictationLanguageHints hints;
        // Each row starts with a fresh object, so an absent saved hint means that there is none at
        // all.
        hints.saveSessionLanguageHint(savedHint);
        QCOMPARE(hints.currentSessionLanguageCandidates(seconds, user, app), expected);
    }

    void rememberedHintKeepsThePrimarySubtag()
    {
        DictationLanguageHints hints;
        QCOMPARE(hints.sessionLanguageHint(), OptionalText());
        hints.saveSessionLanguageHint(u"PT-br"_s);
        QCOMPARE(hints.sessionLanguageHint(), OptionalText(u"pt"_s));
        // Absent and empty codes keep the earlier hint.
        hints.saveSessionLanguageHint(std::nullopt);
        hints.saveSessionLanguageHint(u""_s);
        QCOMPARE(hints.sessionLanguageHint(), OptionalText(u"pt"_s));
        // Empty parts around the hyphens are skipped, so the first real subtag is kept and
        // replaces "pt".
        hints.saveSessionLanguageHint(u"-ja-"_s);
        QCOMPARE(hints.sessionLanguageHint(), OptionalText(u"ja"_s));
    }
};

QTEST_GUILESS_MAIN(LanguageHintsTest)
#include "tst_language_hints.moc"
