// Which installed applications the First App step offers, in which order: every one but this
// application, narrowed by the search text, the well-known messaging, browsing, mail and coding
// applications first (through their desktop ids' equivalents), then the rest by name.
#pragma once

#include "TextDelivery/InstalledAppsScanner.h"

#include <QList>
#include <QStringList>

namespace FirstAppPicker
{
// At most this many rows are offered; nothing says that more matched.
inline constexpr int maximumRows = 18;

// The applications put first, in this order, by their design identifier.
[[nodiscard]] const QStringList &priorityIdentifiers();
// An application's place in that list; past its end for any other application.
[[nodiscard]] qsizetype rank(const QString &applicationID);

// Stable: by rank, then by name (case-insensitive, in the user's locale); ties keep their order.
[[nodiscard]] QList<InstalledAppsScanner::InstalledApp> prioritized(QList<InstalledAppsScanner::InstalledApp> apps);
// The scanner's list without this application; a query that is not blank keeps those whose
// lowercased name, else identifier, contains it lowercased as typed (blanks at its ends count).
// Prioritized, not yet cut to `maximumRows`.
[[nodiscard]] QList<InstalledAppsScanner::InstalledApp> filtered(const QList<InstalledAppsScanner::InstalledApp> &apps,
                                                                 const QString &query);
}
