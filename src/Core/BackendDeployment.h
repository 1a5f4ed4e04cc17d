// Whether this build knows where its backend is and holds the secret it needs there: the names of
// the deployment values that are missing (never their values), and how that is said to the user.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace BackendDeployment
{
// "NOLVAR_BACKEND_URL", "NOLVAR_WEB_AUTH_URL", "NOLVAR_APP_SECRET", in that order, for each that is
// absent, a placeholder, or (for the URLs) not an absolute http(s) address with a host.
[[nodiscard]] QStringList missingSettings(const QUrl &backend, const QUrl &webAuth, const QString &appSecret);
// The same for this run's configuration.
[[nodiscard]] QStringList missingSettings();

// What the sign-in says when a value is missing: no sign-in can work in this copy until all three
// are set, which the user is told by name.
[[nodiscard]] QString notice();
}
