/*
 * Turns a picked row into an override write for that application, then announces the pick and
 * returns its identifier. The lock mark and the choice made in a pick rest on the same block-list
 * test, so the two agree.
 */
#include "Companion/Settings/Panes/AutocompleteAppPickerModel.h"

#include "Autocomplete/Settings/AutocompleteBlockList.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Companion/Settings/SettingsServices.h"

AutocompleteAppPickerModel::AutocompleteAppPickerModel(QObject *parent)
    : AutocompleteAppPickerModel(SettingsServices::installedApps(), SettingsServices::autocompleteSettings(), parent)
{
}

AutocompleteAppPickerModel::AutocompleteAppPickerModel(InstalledAppsScanner *scanner,
                                                       AutocompleteSettingsService *service, QObject *parent)
    : AppPickerModel(scanner, nullptr, nullptr, parent)
    , m_service(service)
{
}

bool AutocompleteAppPickerModel::isLocked(const QString &applicationID) const
{
    return AutocompleteBlockList::isPermanentlyBlocked(applicationID);
}

QString AutocompleteAppPickerModel::pick(int row)
{
    // A row outside the list, such as -1 for no selection, gives an empty string and announces
    // nothing.
    if (row < 0 || row >= rowCount())
        return {};
    const QModelIndex at = index(row, 0);
    // Copied out before the write below, so the signal and the result do not depend on the row
    // still being there.
    const QString applicationID = at.data(ApplicationIDRole).toString();
    // A locked application is passed on with useGlobal, so no pick asks for alwaysOn on one.
    const auto choice = isLocked(applicationID) ? AutocompletePerAppOverride::useGlobal
                                                : AutocompletePerAppOverride::alwaysOn;
    if (m_service)
        m_service->setOverride(applicationID, at.data(DisplayNameRole).toString(), choice);
    Q_EMIT picked(applicationID);
    return applicationID;
}
