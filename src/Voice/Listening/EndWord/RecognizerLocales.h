// Which recogniser locales the end-word watcher tries, in order, for the user's spoken languages.
#pragma once

#include <QStringList>

#include <span>

namespace RecognizerLocales
{
struct LanguageLocales {
    const char *code;
    std::span<const char *const> locales;
};

// 32 languages and the locales tried first for each.
[[nodiscard]] std::span<const LanguageLocales> preferredRecognizerLocalesByLanguage();
// The table's locales, then the supported ones of that language, then the code itself; de-duplicated.
[[nodiscard]] QStringList forLanguageCode(const QString &code, const QStringList &supported,
                                          std::span<const LanguageLocales> table = preferredRecognizerLocalesByLanguage());
// For every spoken language in order; without any, the desktop's languages and then "en-US".
[[nodiscard]] QStringList candidates(const QStringList &spokenLanguages, const QStringList &supported,
                                     const QStringList &systemLanguages);
// "_" read as "-", then normalised like a spoken language.
[[nodiscard]] QString primaryLanguageCode(const QString &localeIdentifier);
// Trimmed, empty ones dropped, the first of each case-insensitive spelling kept as written.
[[nodiscard]] QStringList deduplicated(const QStringList &identifiers);
}
