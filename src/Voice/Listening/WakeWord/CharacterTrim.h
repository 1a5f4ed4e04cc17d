// Trimming a text of the characters a predicate names, at both ends.
#pragma once

#include <QString>

namespace CharacterTrim
{
template <typename Predicate>
[[nodiscard]] QString trimmed(const QString &text, Predicate inSet)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && inSet(text[start]))
        ++start;
    while (end > start && inSet(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}
}
