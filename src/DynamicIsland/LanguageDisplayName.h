// A spoken language's name as the island shows it.
#pragma once

#include <QLocale>
#include <QString>

// The name of the language of `code` (a BCP 47 tag such as "de" or "zh-Hans") in the language of
// `displayIn`, with a capital first letter; the code itself, capitalised, when it names no
// language.
[[nodiscard]] QString languageDisplayName(const QString &code, const QLocale &displayIn);
