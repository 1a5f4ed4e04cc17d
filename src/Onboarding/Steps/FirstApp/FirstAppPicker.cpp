#include "Onboarding/Steps/FirstApp/FirstAppPicker.h"

#include "Core/AppIdentity.h"
#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QCollator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FirstAppPicker
{
const QStringList &priorityIdentifiers()
{
    static const QStringList identifiers{
        u"com.google.Chrome"_s,      u"company.thebrowser.Browser"_s, u"com.apple.Safari"_s,
        u"com.tdesktop.Telegram"_s,  u"com.tinyspeck.slackmacgap"_s,  u"com.apple.mail"_s,
        u"com.microsoft.VSCode"_s,   u"com.todesktop.230313mzl4w4u92"_s, u"com.openai.chat"_s,
    };
    return identifiers;
}

qsizetype rank(const QString &applicationID)
{
    const QStringList &identifiers = priorityIdentifiers();
    qsizetype best = identifiers.size();
    // The application's own id or any identifier it stands for: Telegram's desktop id stands for
    // more than one of the other platform's identifiers.
    for (const QString &key : ApplicationEquivalents::lookupKeys(applicationID)) {
        if (const qsizetype at = identifiers.indexOf(key); at >= 0)
            best = std::min(best, at);
    }
    return best;
}

QList<InstalledAppsScanner::InstalledApp> prioritized(QList<InstalledAppsScanner::InstalledApp> apps)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&](const auto &a, const auto &b) {
        const qsizetype rankA = rank(a.applicationID);
        const qsizetype rankB = rank(b.applicationID);
        if (rankA != rankB)
            return rankA < rankB;
        return collator.compare(a.displayName, b.displayName) < 0;
    });
    return apps;
}

QList<InstalledAppsScanner::InstalledApp> filtered(const QList<InstalledAppsScanner::InstalledApp> &apps,
                                                   const QString &query)
{
    const QString ownID = QString::fromLatin1(AppIdentity::bundleIdentifier);
    const bool searching = !query.trimmed().isEmpty();
    const QString needle = query.toLower();
    QList<InstalledAppsScanner::InstalledApp> kept;
    for (const auto &app : apps) {
        if (app.applicationID == ownID)
            continue;
        if (!searching || app.displayName.toLower().contains(needle) || app.applicationID.toLower().contains(needle))
            kept.append(app);
    }
    return prioritized(std::move(kept));
}
}
