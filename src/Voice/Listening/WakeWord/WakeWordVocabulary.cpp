/*
 * Holds the spellings of the wake name and groups them by language and by script. The tables are
 * built on the first call and returned by reference, so callers share one read-only copy, while
 * the fallback list is put together anew on each call. Language codes are compared exactly as bare
 * lower-case codes, so "pt-BR" or "RU" matches no entry. The tables copy the name constants above
 * them, so they must not be asked for while static objects of other source files are still being
 * initialised.
 */
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"

using namespace Qt::StringLiterals;

namespace WakeWordVocabulary
{
namespace
{
// The name in every script it is written in. "nolwar" is the spelling that reads as the name in
// languages where "v" would not be said as it is in English ("w" says /v/ there).
const QString kName = u"nolvar"_s;
const QString kPhonetic = u"nolwar"_s;
const QString kCyrillic = u"нолвар"_s;
const QString kUkrainian = u"нілвар"_s;
// Two syllables, the Russian diminutive suffix; the Ukrainian list shares it.
const QString kCyrillicDiminutive = u"нолька"_s;
const QString kGreek = u"νόλβαρ"_s;
// The short Arabic and Hebrew forms leave off the final "r" letter of the full name.
const QString kArabic = u"نولفار"_s;
const QString kArabicShort = u"نولفا"_s;
const QString kHebrew = u"נולבאר"_s;
const QString kHebrewShort = u"נולבא"_s;
// The final virama keeps the last consonant without its inherent vowel, as the name is said.
const QString kDevanagari = u"नॉल्वार्"_s;
const QString kDevanagariShort = u"नॉल्"_s;
// The two long forms differ in how they write the "v" sound, once with the "ba" character and once
// with the "va" pair. The diminutive adds the affectionate suffix "chan" to the first part of the
// name.
const QString kKatakana = u"ノルバー"_s;
const QString kKatakanaLong = u"ノルヴァー"_s;
const QString kKatakanaDiminutive = u"ノルちゃん"_s;
const QString kHangul = u"노올바르"_s;
const QString kHangulDiminutive = u"노올야"_s;
const QString kThai = u"นอลวาร์"_s;
const QString kThaiSecond = u"โนลว่าร์"_s;
const QString kChinese = u"诺尔瓦尔"_s;
// The character for "little" before the first character of the name, a common way to form a
// Chinese pet name.
const QString kChineseDiminutive = u"小诺"_s;

// One space parts the two, as in "hey nolvar". The Japanese, Thai and Chinese entries join
// greeting and name directly instead, because those scripts are written without spaces between
// words.
QString greeted(const QString &greeting, const QString &name)
{
    return greeting + u' ' + name;
}
}

// The same three phrases as the "en" entry of the language table, but listed separately: a change
// to one does not reach the other.
const QStringList &baseWakeWords()
{
    static const QStringList words{kName, greeted(u"hey"_s, kName), greeted(u"okay"_s, kName)};
    return words;
}

// Each list opens with the bare name as that language spells it, then other forms where there are
// any, with greeted forms last. Only the listed codes are found: Norwegian is under "no", so "nb"
// has no entry.
const QHash<QString, QStringList> &languageWakeWords()
{
    static const QHash<QString, QStringList> table{
        {u"ar"_s, {kArabic, kArabicShort, greeted(u"يا"_s, kArabic), greeted(u"اوكي"_s, kArabic)}},
        {u"cs"_s, {kPhonetic, u"nolák"_s, greeted(u"hej"_s, kPhonetic)}},
        {u"da"_s, {kPhonetic, greeted(u"hey"_s, kPhonetic)}},
        {u"de"_s, {kPhonetic, greeted(u"hey"_s, kPhonetic), greeted(u"okay"_s, kPhonetic)}},
        {u"el"_s, {kGreek, greeted(u"γεια"_s, kGreek)}},
        {u"en"_s, {kName, greeted(u"hey"_s, kName), greeted(u"okay"_s, kName)}},
        {u"es"_s, {kName, greeted(u"hey"_s, kName), greeted(u"oye"_s, kName)}},
        {u"fi"_s, {kPhonetic, greeted(u"hei"_s, kPhonetic)}},
        {u"fr"_s, {kName, greeted(u"salut"_s, kName)}},
        {u"he"_s, {kHebrew, kHebrewShort, greeted(u"היי"_s, kHebrew)}},
        {u"hi"_s, {kDevanagari, kDevanagariShort, greeted(u"हे"_s, kDevanagari)}},
        {u"hu"_s, {kPhonetic, greeted(u"szia"_s, kPhonetic)}},
        {u"id"_s, {kPhonetic, greeted(u"hai"_s, kPhonetic), greeted(u"oke"_s, kPhonetic)}},
        {u"it"_s, {kName, greeted(u"ciao"_s, kName)}},
        {u"ja"_s, {kKatakana, kKatakanaLong, kKatakanaDiminutive, u"ヘイ"_s + kKatakana}},
        {u"ko"_s, {kHangul, kHangulDiminutive, greeted(u"헤이"_s, kHangul)}},
        {u"nl"_s, {kPhonetic, greeted(u"hey"_s, kPhonetic)}},
        {u"no"_s, {kPhonetic, greeted(u"hei"_s, kPhonetic)}},
        {u"pl"_s, {kPhonetic, greeted(u"hej"_s, kPhonetic)}},
        // Portuguese stresses the last syllable and may write the accent there.
        {u"pt"_s, {kName, u"nolvár"_s, greeted(u"olá"_s, kName)}},
        {u"ro"_s, {kName, greeted(u"salut"_s, kName)}},
        {u"ru"_s,
         {kCyrillic, kCyrillicDiminutive, greeted(u"эй"_s, kCyrillic), greeted(u"окей"_s, kCyrillic),
          greeted(u"эй"_s, kCyrillicDiminutive), greeted(u"окей"_s, kCyrillicDiminutive)}},
        {u"sv"_s, {kPhonetic, greeted(u"hej"_s, kPhonetic)}},
        {u"th"_s, {kThai, u"เฮ้"_s + kThai}},
        {u"tr"_s, {kPhonetic, greeted(u"hey"_s, kPhonetic)}},
        {u"uk"_s,
         {kUkrainian, kCyrillicDiminutive, greeted(u"хей"_s, kUkrainian), greeted(u"окей"_s, kUkrainian),
          greeted(u"хей"_s, kCyrillicDiminutive), greeted(u"окей"_s, kCyrillicDiminutive)}},
        {u"vi"_s, {kName, greeted(u"xin chào"_s, kName)}},
        {u"zh"_s, {kChinese, kChineseDiminutive, u"嘿"_s + kChinese}},
    };
    return table;
}

// Near misses of the name, such as "novar" without its "l" or "noel var" split in two. They have a
// table of their own, so a caller that asks for a language's wake words does not get them mixed
// in.
const QHash<QString, QStringList> &languageGarbleAliases()
{
    static const QHash<QString, QStringList> table{
        {u"en"_s, {u"novar"_s, u"nolva"_s, u"nolvah"_s, u"noel var"_s}},
        {u"ru"_s, {u"нольвар"_s, u"налвар"_s, u"нолвор"_s, u"новар"_s, u"нолва"_s}},
        {u"uk"_s, {u"нільвар"_s, u"нілвор"_s}},
    };
    return table;
}

// Chooses by script rather than by language: "bg" has no entry in the language table but gets the
// Cyrillic forms here. No code is in two of the sets, so the order of the tests does not affect
// the result; a code added to a second set would make it matter.
QStringList fallbackWakeWords(const QString &languageCode)
{
    if (cyrillicLanguageCodes().contains(languageCode))
        return {kCyrillic, kCyrillicDiminutive, greeted(u"эй"_s, kCyrillic)};
    if (arabicScriptLanguageCodes().contains(languageCode))
        return {kArabic, kArabicShort};
    if (devanagariLanguageCodes().contains(languageCode))
        return {kDevanagari, kDevanagariShort};
    // Japanese and Korean are tested by themselves because the CJK set below holds only Chinese
    // codes.
    if (languageCode == u"ja")
        return {kKatakana, kKatakanaDiminutive};
    if (languageCode == u"ko")
        return {kHangul, kHangulDiminutive};
    if (cjkLanguageCodes().contains(languageCode))
        return {kChinese, kChineseDiminutive};
    if (hebrewLanguageCodes().contains(languageCode))
        return {kHebrew, kHebrewShort};
    if (thaiLanguageCodes().contains(languageCode))
        return {kThai, kThaiSecond};
    // Any other code, an empty one included, ends here and gets both the "v" and the "w" spelling.
    return {kName, kPhonetic, greeted(u"hey"_s, kName)};
}

// Bare full names only: greeted phrases, short forms and diminutives are left out. The lexicon
// looks up a whole normalised text, so "Nolvar!" is found and "hey nolvar" is not.
const QSet<QString> &fullForms()
{
    static const QSet<QString> forms{kName,   kPhonetic,   kCyrillic,    kUkrainian,   kGreek,
                                     kArabic, kHebrew,     kDevanagari,  kKatakana,    kKatakanaLong,
                                     kHangul, kThai,       kThaiSecond,  kChinese};
    return forms;
}

// Each code stands for one script here, even where a language is written in several: Serbian
// counts as Cyrillic although it is also written in Latin letters.
const QSet<QString> &cyrillicLanguageCodes()
{
    static const QSet<QString> codes{u"ab"_s, u"be"_s, u"bg"_s, u"kk"_s, u"ky"_s, u"mk"_s,
                                     u"mn"_s, u"ru"_s, u"sr"_s, u"tg"_s, u"uk"_s};
    return codes;
}

const QSet<QString> &arabicScriptLanguageCodes()
{
    static const QSet<QString> codes{u"ar"_s, u"fa"_s, u"ku"_s, u"ps"_s, u"sd"_s, u"ug"_s, u"ur"_s};
    return codes;
}

const QSet<QString> &devanagariLanguageCodes()
{
    static const QSet<QString> codes{u"bh"_s, u"hi"_s, u"mr"_s, u"ne"_s, u"sa"_s};
    return codes;
}

// Literary Chinese, Wu, Cantonese and Chinese in general, which all get the same Chinese forms
// from the fallback.
const QSet<QString> &cjkLanguageCodes()
{
    static const QSet<QString> codes{u"lzh"_s, u"wuu"_s, u"yue"_s, u"zh"_s};
    return codes;
}

// Yiddish is here because it is written in Hebrew letters.
const QSet<QString> &hebrewLanguageCodes()
{
    static const QSet<QString> codes{u"he"_s, u"yi"_s};
    return codes;
}

const QSet<QString> &thaiLanguageCodes()
{
    static const QSet<QString> codes{u"th"_s};
    return codes;
}
}
