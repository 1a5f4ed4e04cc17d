/*
 * Holds the updater's settings mostly as loaded and interprets them on demand. fromDeployment()
 * copies in what the deployment gives, and the resolved methods check type and content, then
 * return a usable value, a default or nothing. A bad setting therefore takes effect only when it
 * is resolved, not when it is loaded.
 */
#include "App/Update/UpdaterConfiguration.h"

#include "Core/AppConstants.h"
#include "Core/BuildConfig.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Takes only real strings; a number or an unset variant is refused, not converted.
std::optional<QString> trimmedText(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QVariant deploymentValue(const char *key)
{
    const QString value = AppConstants::resolvedConfigValue(QString::fromLatin1(key));
    return value.isEmpty() ? QVariant() : QVariant(value);
}
}

UpdaterConfiguration UpdaterConfiguration::fromDeployment()
{
    UpdaterConfiguration configuration;
    configuration.feedURL = deploymentValue(feedURLKey);
    configuration.publicKey = deploymentValue(publicKeyKey);
    const QString interval = AppConstants::resolvedConfigValue(QString::fromLatin1(checkIntervalKey));
    bool ok = false;
    const double seconds = interval.toDouble(&ok);
    // Text that is no number leaves the field as constructed. Zero and negatives pass here and are
    // refused on resolving.
    if (ok)
        configuration.checkIntervalSeconds = seconds;
    configuration.shortVersion = QString::fromUtf8(BuildConfig::version);
    configuration.build = QString::number(BuildConfig::buildNumber);
    return configuration;
}

QUrl UpdaterConfiguration::fallbackFeedURL()
{
    QUrl url = AppConstants::backendBaseURL();
    QString path = url.path();
    // A base path "/api" gives "/api/linux/appcast.xml"; without the slash the last segment would
    // run into "linux".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + u"linux/appcast.xml"_s);
    return url;
}

QUrl UpdaterConfiguration::resolvedFeedURL() const
{
    if (const auto text = trimmedText(feedURL)) {
        const QUrl url(*text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        // Plain HTTP is kept rather than replaced by the fallback; AppcastUpdater then declines it
        // with an error signal.
        if (url.isValid() && (scheme == u"https"_s || scheme == u"http"_s) && !url.host().isEmpty())
            return url;
    }
    return fallbackFeedURL();
}

std::optional<QString> UpdaterConfiguration::resolvedPublicKey() const
{
    const auto text = trimmedText(publicKey);
    if (!text)
        return std::nullopt;
    if (AppConstants::placeholders(QString::fromLatin1(publicKeyKey)).contains(*text))
        return std::nullopt;
    // A coarse filter: a 32-byte key takes 44 base64 characters, and ArchiveSignature checks the
    // exact decoded size later.
    if (text->toUtf8().size() < 32)
        return std::nullopt;
    return text;
}

double UpdaterConfiguration::resolvedCheckIntervalSeconds() const
{
    const int type = checkIntervalSeconds.typeId();
    // A string such as "3600" is not converted here; it falls to the default.
    if (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Float) {
        const double seconds = checkIntervalSeconds.toDouble();
        // "inf" reads as a number too; an interval that never ends is no interval.
        if (seconds > 0 && std::isfinite(seconds))
            return seconds;
    }
    return defaultCheckIntervalSeconds;
}

std::optional<QString> UpdaterConfiguration::resolvedShortVersion() const
{
    return trimmedText(shortVersion);
}

std::optional<QString> UpdaterConfiguration::resolvedBuild() const
{
    return trimmedText(build);
}
