/*
 * Names a dictation's destination by testing the cases in a fixed order: no id, the command id, a
 * supplied name, then a name derived from the id.
 */
#include "Companion/Home/DictationSource.h"

#include "Core/AppIdentity.h"
#include "Platform/Workspace/AppBundleNames.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace DictationSource
{
bool isCommandHost(const QString &hostApplicationID)
{
    return hostApplicationID == AppIdentity::qualified(u"command"_s);
}

QString label(const QString &hostApplicationID, const QString &knownName)
{
    if (hostApplicationID.isEmpty())
        return {};
    // Comes before the `knownName` test, so a name supplied for the command id is ignored.
    if (isCommandHost(hostApplicationID))
        return QCoreApplication::translate("DictationSource", "Command");
    if (!knownName.trimmed().isEmpty())
        return knownName.trimmed();
    return AppBundleNames::shortName(hostApplicationID);
}
}
