/*
 * Decides whether a launch identity is stable and joins its parts into one comparable string.
 */
#include "Health/PermissionDiagnosticInfo.h"

#include <QStringList>

using namespace Qt::StringLiterals;

bool PermissionDiagnosticInfo::hasStablePermissionIdentity() const
{
    return !isLocalBuild && identifier != "unknown"_L1 && requirement && !requirement->isEmpty();
}

QString PermissionDiagnosticInfo::identityString() const
{
    QStringList parts{desktopFileID, identifier, publisher.value_or(u"no-team"_s),
                      requirement.value_or(u"no-requirement"_s)};
    // A stable identity has four parts and does not vary with the image hash; an unstable one
    // carries the hash as a fifth.
    if (!hasStablePermissionIdentity())
        parts.append(imageSha256.value_or(u"no-cdhash"_s));
    return parts.join(u'|');
}
