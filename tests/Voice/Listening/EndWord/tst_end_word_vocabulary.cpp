// The end words in effect, how a transcript's ending is matched against them, and which
// recogniser locales are tried for the spoken languages.
#include "Core/SettingsStore.h"
#include "Voice/Shared/ContextSettings.h"
#include "Voice/Listening/EndWord/EndWordMatching.h"
#include "Voice/Listening/EndWord/EndWordSettings.h"
#include "Voice/Listening/EndWord/EndWordVocabulary.h"
#include "Voice/Listening/EndWord/RecognizerLocales.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The built-in English words in their table order, used both as the expected fallback in
// endWordsInEffect and as the list matching runs on. Order matters: the first entry that fits is
// the answer.
const QStringList english{u"send"_s, u"send it"_s, u"done"_s, u"go"_s, u"okay send"_s};
}

class TestEndWordVocabulary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endWordsInEffect_data()
    {
        // QVariant columns let a row tell a setting that was never written from one stored empty.
        QTest::addColumn<QVariant>("userWords");
        QTest::addColumn<QVariant>("spoken");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QStringList>("expected");
        // A default-constructed QVariant is invalid, and the test body then leaves that key
        // unwritten.
        const QVariant unset;
        QTest::newRow("the user's own list wins, lower-cased")
            << QVariant(u"[\"Send\", \"Fertig\"]"_s) << QVariant(QByteArray(R"(["fr"])")) << QStringList{}
            << QStringList{u"send"_s, u"fertig"_s};
        // User words are neither trimmed nor merged: "Go " and "go " both come out as "go ", and
        // the empty string stays.
        QTest::newRow("user list kept as written: repeats, spaces, empty")
            << QVariant(u"[\"Go \", \"go \", \"\"]"_s) << unset << QStringList{} << QStringList{u"go "_s, u"go "_s, u""_s};
        QTest::newRow("empty user array") << QVariant(u"[]"_s) << unset << QStringList{} << english;
        QTest::newRow("user object") << QVariant(u"{\"a\": \"send\"}"_s) << unset << QStringList{} << english;
        QTest::newRow("user text that is not JSON") << QVariant(u"send, done"_s) << unset << QStringList{} << english;
        QTest::newRow("user number") << QVariant(u"42"_s) << unset << QStringList{} << english;
        // One element that is not a string discards the whole list; "send" is not kept on its own.
        QTest::newRow("user array with a number") << QVariant(u"[\"send\", 3]"_s) << unset << QStringList{} << english;
        QTest::newRow("German then English")
            << unset << QVariant(QByteArray(R"(["de", "en"])")) << QStringList{}
            << QStringList{u"senden"_s, u"schicken"_s, u"fertig"_s, u"abschicken"_s, u"ab"_s} + english;
        // Languages are joined in spoken order and a word keeps only its first place, so "send"
        // appears once.
        QTest::newRow("Danish and Norwegian share send")
            << unset << QVariant(QByteArray(R"(["da", "nb"])")) << QStringList{}
            << QStringList{u"send"_s, u"færdig"_s, u"ferdig"_s};
        // The script subtag does not narrow the list: "zh-Hant" yields simplified and traditional
        // spellings alike.
        QTest::newRow("Chinese drops its repeated word")
            << unset << QVariant(QByteArray(R"(["zh-Hant"])")) << QStringList{}
            << QStringList{u"发送"_s, u"发"_s, u"完成"_s, u"发送了"_s, u"發送"_s, u"發"_s, u"發送了"_s, u"搞掂"_s};
        QTest::newRow("a language without words") << unset << QVariant(QByteArray(R"(["xx"])")) << QStringList{} << english;
        // The region is ignored when looking up words: "fr-CA" gives the French list and "en-US"
        // the English one.
        QTest::newRow("desktop languages when none are stored")
            << unset << unset << QStringList{u"fr-CA"_s, u"en-US"_s}
            << QStringList{u"envoyer"_s, u"envoie"_s, u"envoyé"_s, u"terminé"_s, u"fini"_s} + english;
        // English is a last resort, not an addition: once Swedish supplies words, nothing is
        // appended.
        QTest::newRow("unreadable stored languages fall to the desktop's")
            << unset << QVariant(QByteArray("not json")) << QStringList{u"sv"_s} << QStringList{u"skicka"_s, u"klar"_s};
        QTest::newRow("nothing known at all") << unset << unset << QStringList{} << english;
    }
    void endWordsInEffect()
    {
        QFETCH(QVariant, userWords);
        QFETCH(QVariant, spoken);
        QFETCH(QStringList, system);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        // A fresh directory for each row keeps one row's stored settings out of the next.
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        if (userWords.isValid())
            settings.set(EndWordSettings::endWords, userWords.toString());
        if (spoken.isValid())
            settings.set(ContextSettings::spokenLanguages, spoken.toByteArray());
        QCOMPARE(EndWordVocabulary::endWords(settings, system), expected);
    }

    void theTableHoldsEveryLanguage()
    {
        // Exact counts, so adding or removing a language in either table means changing the number
        // here.
        QCOMPARE(EndWordVocabulary::defaultEndWordsByLanguage().size(), size_t(49));
        QCOMPARE(RecognizerLocales::preferredRecognizerLocalesByLanguage().size(), size_t(32));
        for (const auto &entry : EndWordVocabulary::defaultEndWordsByLanguage()) {
            // The table itself must already be lower-case; scripts without case pass unchanged.
            for (const QString &word : EndWordVocabulary::defaultEndWords(QString::fromLatin1(entry.code)))
                QCOMPARE(word, word.toLower());
        }
    }

    void matching_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<float>("confidence");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trailing full stop") << u"please send."_s << 0.9f << u"send"_s;
        QTest::newRow("capital and exclamation") << u"Send!"_s << 0.9f << u"send"_s;
        QTest::newRow("ellipsis and spaces") << u"  well, done… "_s << 0.9f << u"done"_s;
        // The text ends in "send", but the "r" before it is neither a space nor the start of the
        // transcript.
        QTest::newRow("part of a longer word") << u"resend"_s << 0.9f << QString();
        QTest::newRow("a word that starts with it") << u"sending"_s << 0.9f << QString();
        // "send" is tried first and fails because the text ends in "it"; the second entry, "send
        // it", then fits.
        QTest::newRow("transcript ends in it") << u"okay, send it"_s << 0.9f << u"send it"_s;
        // The whole text equals the fifth entry, yet "send" comes earlier in the list and follows
        // a space, so it is returned.
        QTest::newRow("first word in list order wins") << u"okay send"_s << 0.9f << u"send"_s;
        QTest::newRow("under the gate") << u"please send"_s << 0.44f << QString();
        // The gate is inclusive. Both sides are the same float literal, so the comparison at 0.45
        // is exact.
        QTest::newRow("at the gate") << u"please send"_s << 0.45f << u"send"_s;
    }
    void matching()
    {
        QFETCH(QString, transcript);
        QFETCH(float, confidence);
        QFETCH(QString, expected);
        const auto matched = EndWordMatching::match(transcript, english, confidence, 0.45f);
        // No match becomes a null string, which QCOMPARE treats as equal to an empty one.
        QCOMPARE(matched.value_or(QString()), expected);
    }

    void wordsWithoutSpaces()
    {
        // Written without spaces: only the whole transcript, or a word after a space, matches.
        const QStringList japanese = EndWordVocabulary::defaultEndWords(u"ja"_s);
        // Confidence 1 clears the 0.45 gate, so these three checks turn on the word boundary
        // alone.
        QCOMPARE(EndWordMatching::match(u"送信"_s, japanese, 1, 0.45f).value_or(QString()), u"送信"_s);
        QCOMPARE(EndWordMatching::match(u"これを送信"_s, japanese, 1, 0.45f).value_or(QString()), QString());
        QCOMPARE(EndWordMatching::match(u"これを 送信"_s, japanese, 1, 0.45f).value_or(QString()), u"送信"_s);
    }

    void recognizerLocales_data()
    {
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QStringList>("supported");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QStringList>("expected");
        // "IT-it" repeats the table's "it-IT" apart from case and is dropped, "fr-FR" is another
        // language, and "it_SM" keeps its underscore. The bare code comes last.
        QTest::newRow("table first, then supported ones of the language, then the code")
            << QStringList{u"it"_s} << QStringList{u"it_SM"_s, u"IT-it"_s, u"fr-FR"_s} << QStringList{}
            << QStringList{u"it-IT"_s, u"it-CH"_s, u"it_SM"_s, u"it"_s};
        // "xx" has no table entry and contributes just its code; "en-GB" is unused because spoken
        // languages are given.
        QTest::newRow("every spoken language in order")
            << QStringList{u"ro"_s, u"xx"_s} << QStringList{} << QStringList{u"en-GB"_s}
            << QStringList{u"ro-RO"_s, u"ro"_s, u"xx"_s};
        // Desktop entries are trimmed and empty ones skipped. "EN-us" keeps its spelling and
        // already stands for the closing en-US, which is therefore not added again.
        QTest::newRow("none spoken: desktop languages, then en-US")
            << QStringList{} << QStringList{u"en-US"_s} << QStringList{u" de-DE "_s, u"EN-us"_s, u""_s}
            << QStringList{u"de-DE"_s, u"EN-us"_s};
    }
    void recognizerLocales()
    {
        QFETCH(QStringList, spoken);
        QFETCH(QStringList, supported);
        QFETCH(QStringList, system);
        QFETCH(QStringList, expected);
        // The lists are compared element by element, so the order in which locales are tried is
        // checked too.
        QCOMPARE(RecognizerLocales::candidates(spoken, supported, system), expected);
    }
};

QTEST_GUILESS_MAIN(TestEndWordVocabulary)
#include "tst_end_word_vocabulary.moc"
