// How a delivered text is counted in records, totals and reports.
#pragma once

#include <QString>
#include <QStringList>

namespace DictationWordCount
{
// Pieces left after splitting at every plain space (tabs and line breaks do not split) and
// dropping the empty ones.
[[nodiscard]] qint64 words(const QString &text);
}
