// The applications autocomplete never runs in (password managers, terminals, code editors,
// wallets, finance and authenticator applications, encrypted notes, VPN clients, the system's
// settings and keyring), and the category the settings pane names for each.
//
// The lists keep the identifiers of the original design; the Linux desktop ids of the same
// applications are blocked through the table of known equivalents.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace AutocompleteBlockList
{
[[nodiscard]] const QSet<QString> &permanentlyBlockedApplicationIDs();
[[nodiscard]] const QSet<QString> &additionalExactBlockedIDs();
// Each ends in a dot; checked in this order.
[[nodiscard]] const QStringList &blockedApplicationIDPrefixes();
// The desktop ids equivalent to a blocked application, and those of the applications into which
// nothing is ever pasted (authentication prompts, password managers, terminals, settings).
[[nodiscard]] const QSet<QString> &blockedLinuxIDs();

// Exact and case-sensitive: an identifier of either list, one that begins with a listed prefix,
// or a Linux desktop id of a blocked application. False for the empty identifier.
[[nodiscard]] bool isPermanentlyBlocked(const QString &applicationID);
// "Password manager", "Terminal", … in the interface language; the empty text for the empty
// identifier. Computed from the identifier alone, blocked or not; a Linux desktop id that names no
// category of its own takes the category of the application it stands for.
[[nodiscard]] QString blockCategory(const QString &applicationID);
}
