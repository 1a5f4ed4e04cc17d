#include "Health/PermissionDiagnosticInfo.h"

#include <QStringList>

using namespace Qt::StringLiterals;

bool PermissionDiagnosticInfo::hasStableTCCIdentity() const
{
    return !isAdhoc && signingIdentifier != "unknown"_L1 && designatedRequirement && !designatedRequirement->isEmpty();
}

QString PermissionDiagnosticInfo::identityString() const
{
    QStringList parts{bundleID, signingIdentifier, teamIdentifier.value_or(u"no-team"_s),
                      designatedRequirement.value_or(u"no-requirement"_s)};
    if (!hasStableTCCIdentity())
        parts.append(cdHash.value_or(u"no-cdhash"_s));
    return parts.join(u'|');
}
