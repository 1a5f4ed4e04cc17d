/*
 * Strips blanks by moving two indexes inward; they meet on all-blank text, which gives an empty
 * result.
 */
#include "Core/BlankText.h"

namespace BlankText
{
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmed(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}
}
