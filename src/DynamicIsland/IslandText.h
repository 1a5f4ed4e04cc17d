// The island's fixed texts in the interface language; the English text is the key and the fallback.
// Callers wrap each text in QT_TRANSLATE_NOOP("IslandStore", …): the catalogues' extraction reads
// only literals it sees marked, never a helper's argument.
#pragma once

#include <QCoreApplication>
#include <QString>

[[nodiscard]] inline QString islandText(const char *english)
{
    return QCoreApplication::translate("IslandStore", english);
}
