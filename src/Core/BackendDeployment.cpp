/*
 * Names the deployment values that are missing, so that the sign-in can tell the user. The
 * overload without arguments feeds the resolved AppConstants values to the one that does the
 * checking, where a URL that AppConstants refused arrives empty and is reported as missing.
 */
#include "Core/BackendDeployment.h"

#include "Core/AppConstants.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// Looser than AppConstants::isAllowedTransport: plain HTTP passes here for any host.
bool isUsable(const QUrl &url, const QString &key)
{
    const QString text = url.toString().trimmed();
    if (text.isEmpty() || AppConstants::placeholders(key).contains(text))
        return false;
    const QString scheme = url.scheme();
    return url.isValid() && !url.isRelative() && (scheme == "https"_L1 || scheme == "http"_L1) && !url.host().isEmpty();
}
}

QStringList BackendDeployment::missingSettings(const QUrl &backend, const QUrl &webAuth, const QString &appSecret)
{
    QStringList missing;
    if (!isUsable(backend, u"NOLVAR_BACKEND_URL"_s))
        missing.append(u"NOLVAR_BACKEND_URL"_s);
    if (!isUsable(webAuth, u"NOLVAR_WEB_AUTH_URL"_s))
        missing.append(u"NOLVAR_WEB_AUTH_URL"_s);
    // Emptiness is enough here, as aiAppSecret() already returns empty text for a placeholder or a
    // malformed secret.
    if (appSecret.isEmpty())
        missing.append(u"NOLVAR_APP_SECRET"_s);
    return missing;
}

QStringList BackendDeployment::missingSettings()
{
    return missingSettings(AppConstants::backendBaseURL(), AppConstants::webAuthBaseURL(), AppConstants::aiAppSecret());
}

QString BackendDeployment::notice()
{
    return QCoreApplication::translate("BackendDeployment",
                                       "This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, "
                                       "NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake "
                                       "cache values when building, then start Nolvar again.");
}
