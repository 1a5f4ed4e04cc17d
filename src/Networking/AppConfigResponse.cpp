/*
 * Reads the application configuration out of JSON, strictly for the build number and leniently for
 * the download address. A minBuild that cannot be read throws JsonDecodeError and fails the whole
 * configuration, while a blank or invalid address only leaves downloadURL empty. The build number
 * is read first, so its error comes before the address is looked at.
 */
#include "Networking/AppConfigResponse.h"

#include "Networking/BackendJson.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{
qint64 readMinBuild(const QJsonObject &object)
{
    const QString key = u"minBuild"_s;
    const QJsonValue value = object.value(key);
    if (value.isDouble()) {
        try {
            return JsonFields::requireInt64(object, key);
        } catch (const JsonDecodeError &) {
            // A fractional number is no integer; the string reading below reports it.
        }
    }
    const QString text = BackendJson::requireString(object, key);
    // Spaces and tabs only: a line break is not trimmed, so "42\n" is refused.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && (text.at(first) == u' ' || text.at(first) == u'\t'))
        ++first;
    while (last > first && (text.at(last - 1) == u' ' || text.at(last - 1) == u'\t'))
        --last;
    const QString trimmed = text.sliced(first, last - first);
    // The pattern must cover the whole text: " +42\t" gives 42, while "42abc", "4 2" and a blank
    // string are refused.
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(u"[+-]?[0-9]+"_s));
    if (decimal.match(trimmed).hasMatch()) {
        bool ok = false;
        // The pattern sets no limit on length, so digits beyond the qint64 range get this far; ok
        // is then false and the throw below reports them.
        const qint64 number = trimmed.toLongLong(&ok, 10);
        if (ok)
            return number;
    }
    throw JsonDecodeError(u"minBuild is neither an Int nor a numeric String: "_s + text);
}

std::optional<QUrl> readDownloadURL(const QJsonObject &object)
{
    const std::optional<QString> text = BackendJson::optionalString(object, u"downloadUrl"_s);
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // StrictMode refuses a malformed address, where the default tolerant mode would try to repair
    // it.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}
}

AppConfigResponse AppConfigResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"the configuration"_s);
    const qint64 minBuild = readMinBuild(object);
    return AppConfigResponse{minBuild, readDownloadURL(object)};
}
