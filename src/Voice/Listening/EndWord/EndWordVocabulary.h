// The end words in effect: the user's own list, else the built-in words of every language the
// user speaks (their stored spoken languages, else the desktop's languages), else English.
#pragma once

#include <QList>
#include <QStringList>

#include <span>

class SettingsStore;

namespace EndWordVocabulary
{
struct LanguageWords {
    const char *code;
    std::span<const char *const> words;
};

// 49 languages, words lower-case and in the order they are tried.
[[nodiscard]] std::span<const LanguageWords> defaultEndWordsByLanguage();
// The built-in words of one language code (exact, lower-case key); empty when it has none.
[[nodiscard]] QStringList defaultEndWords(const QString &code);

// Read afresh at every call: a changed setting applies at the next read.
[[nodiscard]] QStringList endWords(const SettingsStore &settings, const QStringList &systemLanguages);
[[nodiscard]] QStringList storedSpokenLanguages(const SettingsStore &settings);
[[nodiscard]] QStringList activeLanguageCodes(const SettingsStore &settings, const QStringList &systemLanguages);
[[nodiscard]] QStringList localeAggregatedEndWords(const SettingsStore &settings, const QStringList &systemLanguages);
}
