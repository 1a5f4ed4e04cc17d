/*
 * Supplies base URLs and credentials, each lookup taking the first usable of two sources. The
 * order differs: for URLs a valid environment value overrides the build value, while for
 * credentials the build value wins and the environment only fills a gap. Base URLs pass through
 * deploymentUrl and stay fixed after their first read; credentials go through resolveCredential
 * and normalizedValue on every call. A value that fails its check counts as absent, so callers
 * receive something empty, not an error.
 */
#include "Core/AppConstants.h"

#include "Core/BuildConfig.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
QUrl configuredUrl(const char *environmentName, const char *buildValue)
{
    return AppConstants::deploymentUrl(qEnvironmentVariable(environmentName), QString::fromUtf8(buildValue));
}

bool isLoopbackHost(const QString &host)
{
    // QUrl::host() gives an IPv6 address without its brackets, so "::1" is compared bare.
    const QString name = host.toLower();
    if (name == u"localhost"_s || name == u"::1"_s)
        return true;
    const QStringList parts = name.split(u'.');
    if (parts.size() != 4 || parts.first() != u"127"_s)
        return false;
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        bool number = false;
        const int value = part.toInt(&number);
        return number && value >= 0 && value <= 255 && !part.startsWith(u'+');
    });
}

QString credential(const QString &key, AppConstants::CredentialCheck check)
{
    return AppConstants::resolveCredential(AppConstants::buildTimeValue(key), key, check);
}
}

bool AppConstants::isAllowedTransport(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"https"_s || (scheme == u"http"_s && isLoopbackHost(url.host()));
}

QUrl AppConstants::deploymentUrl(const QString &environmentValue, const QString &buildValue)
{
    // An unset variable arrives as empty text, which makes an invalid URL and so falls through to
    // the build value. StrictMode turns malformed text into an invalid URL where the default mode
    // would try to repair it.
    const QUrl fromEnvironment(environmentValue.trimmed(), QUrl::StrictMode);
    if (isAllowedTransport(fromEnvironment))
        return fromEnvironment;
    // The app secret and the tokens would travel in clear: no address at all is safer.
    const QUrl built(buildValue, QUrl::StrictMode);
    return isAllowedTransport(built) ? built : QUrl();
}

QUrl AppConstants::backendBaseURL()
{
    static const QUrl url = configuredUrl("NOLVAR_BACKEND_URL", BuildConfig::backendUrl);
    return url;
}

QUrl AppConstants::webAuthBaseURL()
{
    static const QUrl url = configuredUrl("NOLVAR_WEB_AUTH_URL", BuildConfig::webAuthUrl);
    return url;
}

QUrl AppConstants::analyticsBaseURL()
{
    static const QUrl url = configuredUrl("NOLVAR_ANALYTICS_URL", BuildConfig::analyticsUrl);
    return url;
}

QUrl AppConstants::macAppcastURL()
{
    return pathUnder(backendBaseURL(), u"mac/appcast.xml"_s);
}

QUrl AppConstants::analyticsTrackURL()
{
    return pathUnder(analyticsBaseURL(), u"track"_s);
}

QUrl AppConstants::pathUnder(QUrl base, const QString &relativePath)
{
    // A base path of "/api" becomes "/api/" and then "/api/track". `relativePath` must not start
    // with a slash, or the result holds two. An empty base gives a path without a host, not an
    // empty URL.
    QString path = base.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    base.setPath(path + relativePath);
    return base;
}

QString AppConstants::aiAppSecret()
{
    return credential(u"NOLVAR_APP_SECRET"_s, CredentialCheck::HexSecret);
}

QString AppConstants::sentryDSN()
{
    return credential(u"NOLVAR_SENTRY_DSN"_s, CredentialCheck::HttpKey);
}

QString AppConstants::mixpanelToken()
{
    return credential(u"NOLVAR_MIXPANEL_TOKEN"_s, CredentialCheck::None);
}

QString AppConstants::appsFlyerDevKey()
{
    return resolvedConfigValue(u"NOLVAR_APPSFLYER_DEV_KEY"_s);
}

QString AppConstants::appsFlyerAppID()
{
    return resolvedConfigValue(u"NOLVAR_APPSFLYER_APP_ID"_s);
}

QString AppConstants::resolvedConfigValue(const QString &infoKey, const QString &fallback)
{
    const QString value = resolveCredential(buildTimeValue(infoKey), infoKey, CredentialCheck::None);
    return value.isEmpty() ? fallback : value;
}

QStringList AppConstants::placeholders(const QString &key)
{
    return {key, u"$("_s + key + u')', u"${"_s + key + u'}', u'<' + key + u'>'};
}

bool AppConstants::isHexSecret(const QString &value)
{
    // Counting UTF-8 bytes means a non-ASCII character can't pass: 64 bytes, each a hex digit in
    // either case.
    const QByteArray bytes = value.toUtf8();
    if (bytes.size() != 64)
        return false;
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

QString AppConstants::normalizedValue(const QVariant &value, const QString &key, CredentialCheck check)
{
    // The invalid variant that buildTimeValue returns for an unknown key ends here.
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString trimmed = value.toString().trimmed();
    // This has to come before the format checks, because CredentialCheck::None would accept an
    // unfilled "${NOLVAR_MIXPANEL_TOKEN}" as a real token.
    if (trimmed.isEmpty() || placeholders(key).contains(trimmed))
        return {};
    switch (check) {
    case CredentialCheck::None:
        return trimmed;
    case CredentialCheck::HexSecret:
        return isHexSecret(trimmed) ? trimmed : QString();
    case CredentialCheck::HttpKey:
        return trimmed.toLower().startsWith(u"http"_s) ? trimmed : QString();
    }
    return {};
}

QString AppConstants::resolveCredential(const QVariant &buildValue, const QString &key, CredentialCheck check)
{
    // The check runs on each source separately, so a malformed build value does not block a good
    // one in the environment.
    const QString fromBuild = normalizedValue(buildValue, key, check);
    if (!fromBuild.isEmpty())
        return fromBuild;
    const QByteArray name = key.toUtf8();
    if (!qEnvironmentVariableIsSet(name.constData()))
        return {};
    return normalizedValue(qEnvironmentVariable(name.constData()), key, check);
}

QVariant AppConstants::buildTimeValue(const QString &key)
{
    // The first entry with the key wins. One with an empty value returns empty text, which
    // normalizedValue treats like a missing key.
    for (const auto &entry : BuildConfig::values) {
        if (key == QLatin1String(entry.key))
            return QString::fromUtf8(entry.value);
    }
    return {};
}
