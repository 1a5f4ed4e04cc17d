// The built-in wake-phrase vocabulary: the product name in every script it is written in, its
// short forms and greetings per language, the recognisers' known mishearings of it, and the
// language groups by writing system. Immutable data, built once, readable from any thread.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace WakeWordVocabulary
{
// The name alone and after the two greetings every user may say: always the first phrases.
[[nodiscard]] const QStringList &baseWakeWords();
// Language code → its phrases in order (28 languages).
[[nodiscard]] const QHash<QString, QStringList> &languageWakeWords();
// Language code → what speech recognition writes when it mishears the name.
[[nodiscard]] const QHash<QString, QStringList> &languageGarbleAliases();
// The phrases of a language that has no list of its own, chosen by its writing system.
[[nodiscard]] QStringList fallbackWakeWords(const QString &languageCode);
// The complete written forms of the name (14), lower case, without spaces, as written.
[[nodiscard]] const QSet<QString> &fullForms();

// Language codes by writing system.
[[nodiscard]] const QSet<QString> &cyrillicLanguageCodes();
[[nodiscard]] const QSet<QString> &arabicScriptLanguageCodes();
[[nodiscard]] const QSet<QString> &devanagariLanguageCodes();
[[nodiscard]] const QSet<QString> &cjkLanguageCodes();
[[nodiscard]] const QSet<QString> &hebrewLanguageCodes();
[[nodiscard]] const QSet<QString> &thaiLanguageCodes();
}
