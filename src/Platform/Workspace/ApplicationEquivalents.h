// The table of known equivalents: for an application identifier of the original design, the
// desktop ids of the same application on Linux; and the safety and settings lists built on it.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace ApplicationEquivalents
{
// The Linux desktop ids known for `designID` (empty when none are known).
[[nodiscard]] QStringList linuxIDs(const QString &designID);
// The same, with `designID` compared without regard to letter case.
[[nodiscard]] QStringList linuxIDsIgnoringCase(const QString &designID);
// The design identifier a Linux desktop id stands for; the id itself when it has none.
[[nodiscard]] QString designID(const QString &applicationID);
// `id` and every id equivalent to it, for lookups in tables keyed by either kind: the design
// identifier it stands for first, then any other design identifier of the same application.
[[nodiscard]] QStringList lookupKeys(const QString &applicationID);

// Applications into which no synthetic paste is ever posted: authentication and password
// prompts, password managers, terminals, the system's settings.
[[nodiscard]] const QSet<QString> &systemAuthenticationApplications();
[[nodiscard]] bool isSystemAuthenticationApplication(const QString &applicationID);
// The desktop's settings applications (coming back from one re-reads the permissions).
[[nodiscard]] const QSet<QString> &settingsApplications();
// Desktop surfaces (shell, panels, notifications, launchers) whose moment in front never counts
// as the user changing application; compared exactly, letter case included.
[[nodiscard]] const QSet<QString> &transientOverlayApplications();
}
