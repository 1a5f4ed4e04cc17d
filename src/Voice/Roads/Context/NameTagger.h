// Finds the proper names (people, places, organisations) that a polished text writes.
#pragma once

#include <QString>
#include <QStringList>

namespace NameTagger
{
// The words of `text` that read as names, in text order, repeats included. A name of several
// words gives each word on its own. Without a statistical tagger on this desktop, a name is a
// capitalised word that does not open its sentence or line and is not a weekday or month; a
// name at the start of a sentence is missed, and a capitalised common word inside one is taken.
[[nodiscard]] QStringList titleCaseNouns(const QString &text);
// Whether a word may be learned: at least 3 characters, at least 95 % of its scalars letters
// or marks, and an upper-case first letter.
[[nodiscard]] bool isAcceptable(const QString &word);
}
