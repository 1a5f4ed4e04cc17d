// The island's fixed texts in the interface language; the English text is the key and the fallback.
#pragma once

#include <QCoreApplication>
#include <QString>

[[nodiscard]] inline QString islandText(const char *english)
{
    return QCoreApplication::translate("IslandStore", english);
}
