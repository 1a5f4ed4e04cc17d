// Trimming of blanks (spaces and tabs) that leaves line breaks alone.
#pragma once

#include <QString>

namespace BlankText
{
// A tab or a Unicode space separator (the no-break and ideographic spaces included).
[[nodiscard]] bool isBlank(QChar c);
// `text` without blanks at either end; line breaks stay.
[[nodiscard]] QString trimmed(const QString &text);
}
