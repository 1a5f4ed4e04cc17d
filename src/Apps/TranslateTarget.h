// The language a per-application dictation is translated into, and the hint a polish request sends for it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

enum class TranslateTarget { Off, English, SecondLanguage };

namespace TranslateTargets
{
// `spokenLanguages` in the user's order, primary first. Off: none; English: "en"; second
// language: the first code that is not English, as stored, else "en".
[[nodiscard]] std::optional<QString> resolvedLanguageHint(TranslateTarget target, const QStringList &spokenLanguages);
[[nodiscard]] QString label(TranslateTarget target);
}
