// The language hint and candidates sent with a transcription: candidates as plain lower-case
// language codes, once each.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace LanguageCandidates
{
// "en-US", "EN", "fr-CA", "" and "de" become en, fr, de; a list with nothing usable becomes none.
// Only "-" separates a region ("pt_BR" stays one code, lower-cased).
// The caller's hint, unchanged, unless it is missing or only spaces and tabs.
[[nodiscard]] std::optional<QString> effectiveHint(const std::optional<QString> &hint);
[[nodiscard]] std::optional<QStringList> normalised(const std::optional<QStringList> &candidates);
}
