// Unicode-aware word handling for suggestion mining: canonical composition, locale-independent
// full lowercasing, user-perceived characters, word splitting and edit distance.
#pragma once

#include <QList>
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
// One word of a text as the ICU word and sentence rules cut it.
struct WordToken {
    QString text;
    // No earlier word stands in the same sentence (or line).
    bool startsSentence = false;
};
// The words of `text` in order, punctuation and white space left out; "O'Brien" and "3.5" stay
// whole, "Jean-Luc" gives two words. An English title ("Dr.", "Mrs.") does not end a sentence.
[[nodiscard]] QList<WordToken> wordTokens(const QString &text);
// Levenshtein distance over grapheme clusters with unit costs.
[[nodiscard]] int editDistance(const QStringList &left, const QStringList &right);
}
