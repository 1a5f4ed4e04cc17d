// Unicode-aware word handling for suggestion mining: canonical composition, locale-independent
// full lowercasing, user-perceived characters, word splitting and edit distance.
#pragma once

#include <QString>
#include <QStringList>

namespace WordText
{
// Canonical composed form (NFC), so canonically equivalent texts compare equal.
[[nodiscard]] QString composed(const QString &text);
// Full Unicode lowercase mapping, the same in every locale, in composed form.
[[nodiscard]] QString lowercased(const QString &text);
// The grapheme clusters of `text`, each in composed form.
[[nodiscard]] QStringList characters(const QString &text);
// The words of `text` in composed form: split at everything that is not a letter, mark or digit.
[[nodiscard]] QStringList words(const QString &text);
// Levenshtein distance over grapheme clusters with unit costs.
[[nodiscard]] int editDistance(const QStringList &left, const QStringList &right);
}
