/*
 * Builds and checks acknowledgement socket paths. Building ends in the same isValid check that the
 * acknowledgement sender applies to a path it was handed, so both ends accept one form only. The
 * folder is resolved afresh for each check, so a result holds for the file system as it was at
 * that moment.
 */
#include "App/Relay/DuplicateCallbackAckEndpointPolicy.h"

#include "Core/RuntimeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

QString DuplicateCallbackAckEndpointPolicy::temporaryDirectory()
{
    return RuntimeFolder::root();
}

bool DuplicateCallbackAckEndpointPolicy::isValidToken(const QString &token)
{
    const QByteArray bytes = token.toUtf8();
    if (bytes.size() != kTokenLength)
        return false;
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

QString DuplicateCallbackAckEndpointPolicy::normalized(const QString &directory)
{
    // QFileInfo would resolve a relative path against the current folder, so those are turned away
    // first.
    if (directory.isEmpty() || !QDir::isAbsolutePath(directory))
        return {};
    const QFileInfo info(directory);
    if (!info.isDir())
        return {};
    return info.canonicalFilePath();
}

std::optional<QString> DuplicateCallbackAckEndpointPolicy::makeEndpoint(const QString &directory, const QString &token)
{
    if (!isValidToken(token))
        return std::nullopt;
    const QString base = normalized(directory);
    if (base.isEmpty())
        return std::nullopt;
    const QString endpoint = base + u'/' + QLatin1StringView(kPrefix) + token;
    // This is where a long folder fails: the slash and name take 20 bytes, so an 80-byte folder
    // gives 100, one over the limit.
    if (!isValid(endpoint, directory))
        return std::nullopt;
    return endpoint;
}

std::optional<QString> DuplicateCallbackAckEndpointPolicy::makeEndpoint(const QString &directory)
{
    // Of the 32 hex digits the first 16 are kept; one of them is the fixed version digit, which
    // leaves 60 random bits.
    const QString token = QUuid::createUuid().toString(QUuid::Id128).toLower().left(kTokenLength);
    return makeEndpoint(directory, token);
}

bool DuplicateCallbackAckEndpointPolicy::isValid(const QString &endpoint, const QString &directory)
{
    const QByteArray bytes = endpoint.toUtf8();
    if (bytes.isEmpty() || bytes.size() > kMaxEndpointBytes)
        return false;
    if (endpoint.contains(u".."_s) || endpoint.contains(QChar(0)))
        return false;
    const qsizetype slash = endpoint.lastIndexOf(u'/');
    const QString name = endpoint.mid(slash + 1);
    // sizeof counts the prefix's zero byte, so 4 - 1 skips its three characters.
    if (!name.startsWith(QLatin1StringView(kPrefix)) || !isValidToken(name.mid(int(sizeof kPrefix) - 1)))
        return false;
    // Comparing against the one canonical spelling refuses relative paths, extra separators,
    // dot components and any other folder.
    const QString base = normalized(directory);
    return !base.isEmpty() && endpoint == base + u'/' + name;
}
