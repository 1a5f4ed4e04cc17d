/*
 * Walks the newest dictation records once against a single set of lowercased identifiers, which
 * both excludes what is already listed and drops repeats.
 */
#include "Companion/Settings/AppEditor/AppPickerRecordedApps.h"

#include "Core/AppIdentity.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Platform/Workspace/AppBundleNames.h"

#include <QSet>

using namespace Qt::StringLiterals;

QList<InstalledAppsScanner::InstalledApp> AppPickerRecordedApps::notInstalled(
    ModelContainer &store, const QList<InstalledAppsScanner::InstalledApp> &installed)
{
    QSet<QString> known{QString::fromLatin1(AppIdentity::bundleIdentifier).toLower(),
                        AppIdentity::qualified(u"command"_s).toLower()};
    for (const auto &app : installed)
        known.insert(app.applicationID.toLower());

    FetchDescriptor newest;
    // The false asks for descending order, which the limit depends on: ascending would keep the
    // oldest records.
    newest.sortBy = {{KeyboardDictation::CreatedAt, false}};
    newest.limit = recordsRead;
    QList<InstalledAppsScanner::InstalledApp> found;
    for (const auto &record : store.mainContext().fetch<KeyboardDictation>(newest)) {
        const QString host = record->hostApplicationID().trimmed();
        if (host.isEmpty() || known.contains(host.toLower()))
            continue;
        // The first spelling met wins: after "Foot" an older "foot" is skipped, so the most recent
        // form is offered.
        known.insert(host.toLower());
        found.append({host, AppBundleNames::shortName(host), QString(), QString()});
    }
    return found;
}
