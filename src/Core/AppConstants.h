// Run-time configuration: base URLs and the credentials that are never committed, read from
// the build-time configuration and then from the environment.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace AppConstants
{
// The deployment's URLs. Read once: the build value, unless $NOLVAR_BACKEND_URL /
// $NOLVAR_WEB_AUTH_URL / $NOLVAR_ANALYTICS_URL holds an allowed absolute URL (deploymentUrl).
[[nodiscard]] QUrl backendBaseURL();
[[nodiscard]] QUrl webAuthBaseURL();
[[nodiscard]] QUrl analyticsBaseURL();
// The product analytics endpoint: "track" under analyticsBaseURL().
[[nodiscard]] QUrl analyticsTrackURL();
[[nodiscard]] QUrl macAppcastURL();

// Each is resolved again on every read; empty when nothing valid is configured.
[[nodiscard]] QString aiAppSecret();
[[nodiscard]] QString sentryDSN();
[[nodiscard]] QString mixpanelToken();
[[nodiscard]] QString appsFlyerDevKey();
[[nodiscard]] QString appsFlyerAppID();

// The general lookup: build-time value, then the environment, then `fallback`.
[[nodiscard]] QString resolvedConfigValue(const QString &infoKey, const QString &fallback = {});

// `relativePath` under the folder `base` names, whether or not its path ends in "/".
[[nodiscard]] QUrl pathUnder(QUrl base, const QString &relativePath);

// The building blocks, public so the rules can be checked on their own.
// HTTPS to any host, plain HTTP to this machine only (localhost, 127.0.0.0/8, ::1): the app secret
// and the tokens never cross the network in clear.
[[nodiscard]] bool isAllowedTransport(const QUrl &url);
// The environment's URL when it is allowed, else the build value when that is, else none.
[[nodiscard]] QUrl deploymentUrl(const QString &environmentValue, const QString &buildValue);
enum class CredentialCheck { None, HexSecret, HttpKey };
// K, "$(K)", "${K}" and "<K>": an unfilled build substitution.
[[nodiscard]] QStringList placeholders(const QString &key);
// Trims, then returns the value, or an empty text when it is empty, a placeholder or fails `check`.
// A build-time value that is not text counts as absent.
[[nodiscard]] QString normalizedValue(const QVariant &value, const QString &key, CredentialCheck check);
// Build-time value first, then the environment variable of the same name.
[[nodiscard]] QString resolveCredential(const QVariant &buildValue, const QString &key, CredentialCheck check);
[[nodiscard]] bool isHexSecret(const QString &value);

// The build-time configuration (the stand-in for the application's property list).
[[nodiscard]] QVariant buildTimeValue(const QString &key);
}
