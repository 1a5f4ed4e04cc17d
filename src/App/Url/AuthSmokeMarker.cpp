/*
 * Checks a marker name taken from the launch arguments, joins it to the given folder and writes
 * the fixed content there through RuntimeFolder.
 */
#include "App/Url/AuthSmokeMarker.h"

#include "Core/RuntimeFolder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace AuthSmokeMarker
{
bool isAcceptedName(const QString &name)
{
    // The length is counted in UTF-8 bytes, so 99 pass and 100 do not; ".." is refused even where
    // the prefix's own dot starts it.
    if (!name.startsWith(u"nolvar-auth-smoke-marker."_s) || name.toUtf8().size() >= 100 || name.contains(u".."_s))
        return false;
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
            || c == u'-';
    });
}

std::optional<QString> markerPathFromArguments(const QStringList &arguments, const QString &folder)
{
    const QString prefix = QString::fromLatin1(argumentPrefix);
    for (const QString &argument : arguments) {
        if (!argument.startsWith(prefix))
            continue;
        const QString name = argument.mid(prefix.size());
        // An empty folder would put the marker at the file system's root.
        if (!isAcceptedName(name) || folder.isEmpty())
            return std::nullopt;
        return folder + u'/' + name;
    }
    return std::nullopt;
}

void write(const QString &path)
{
    (void)RuntimeFolder::writePrivateFile(path, QByteArray(content));
}
}
