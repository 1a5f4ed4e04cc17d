// How wake-phrase matching reads text: folding that forgets accents and width while remembering
// where each folded character came from, the separators between spoken words, and a phrase's words.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace WakeWordText
{
// A text folded for accents and width, with the index in the original text of each folded unit.
struct Folded {
    QString text;
    QList<qsizetype> origin;

    // The original range behind folded [start, end).
    [[nodiscard]] qsizetype originalStart(qsizetype foldedStart) const;
    [[nodiscard]] qsizetype originalEnd(qsizetype foldedEnd, const QString &original) const;
};

// Compatibility decomposition without non-spacing marks: "É" reads "E", "ｎ" reads "n",
// "…" reads "...". Letter case is kept.
[[nodiscard]] Folded fold(const QString &text);
// The separators that may part the words of a spoken phrase: white space , . : ; ! ? - — – …
[[nodiscard]] bool isSeparator(QChar c);
// The separators plus quotes and brackets: what a phrase's words are split at.
[[nodiscard]] bool isPhrasePunctuation(QChar c);
// The folded, lower-case words of a phrase; empty when it holds none.
[[nodiscard]] QStringList phraseWords(const QString &phrase);
}
