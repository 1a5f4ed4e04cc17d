// Counting and cutting text by user-perceived characters (grapheme clusters), not code units.
#pragma once

#include <QString>
#include <QStringList>

namespace GraphemeText
{
// The number of grapheme clusters: an emoji with a skin-tone modifier or a letter with a
// combining accent counts once.
[[nodiscard]] qsizetype count(const QString &text);
// The first `maxCharacters` clusters of `text`; the whole text when it is not longer. A
// negative limit means no limit.
[[nodiscard]] QString truncated(const QString &text, qsizetype maxCharacters);
// Every cluster in order.
[[nodiscard]] QStringList clusters(const QString &text);
}
