// Which Unicode scalars make up a word's letters: the letters and marks of every script (digits,
// punctuation, symbols and spaces do not).
#pragma once

#include <QChar>

namespace LetterScalars
{
[[nodiscard]] inline bool isLetterOrMark(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}
}
