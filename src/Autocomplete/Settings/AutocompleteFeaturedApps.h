// The blocked applications the settings pane always lists, and the names it knows for the
// commonest blocked ones.
#pragma once

#include <QString>
#include <QStringList>

namespace AutocompleteFeaturedApps
{
// Desktop ids, in display order: a password manager of each kind, the two commonest terminals and
// the commonest code editor.
[[nodiscard]] const QStringList &featuredBlockedIDs();
// The table's name for `applicationID` (exact, case-sensitive); else its last non-empty dot-separated
// piece; else the identifier itself.
[[nodiscard]] QString knownDisplayName(const QString &applicationID);
}
