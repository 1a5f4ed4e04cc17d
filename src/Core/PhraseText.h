// The one comparison form of spoken phrases and names: what command and trigger matchers compare.
#pragma once

#include <QString>

namespace PhraseText
{
// Letters, marks, digits, spaces and tabs are kept and everything else becomes a space; then lower
// case (no locale), runs of plain spaces made one, and trimmed. Accents and other marks stay.
[[nodiscard]] QString normalize(const QString &text);
// Without straight double quotes, apostrophes and backticks at either end.
[[nodiscard]] QString withoutQuotes(const QString &text);
}
