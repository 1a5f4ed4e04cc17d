/*
 * Serves a searchable list of applications to QML and creates a settings record for the one
 * picked. offered joins the scanner's applications with those from the stored records, filtered
 * narrows them by the query, and the result is kept in m_rows, which rowCount, data and pick read.
 * A finished scan or a new query leads to rebuild, which replaces all rows; refresh only starts a
 * scan, whose result arrives through appsChanged. A row number therefore holds only until the next
 * rebuild.
 */
#include "Companion/Settings/AppEditor/AppPickerModel.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/AppEditor/AppPickerRecordedApps.h"
#include "Companion/Settings/SettingsServices.h"
#include "Companion/Shared/AppIconProvider.h"
#include "Core/AppIdentity.h"
#include "Models/ModelContainer.h"

#include <QQmlEngine>
#include <QUrl>

using namespace Qt::StringLiterals;

AppPickerModel::AppPickerModel(QObject *parent)
    : AppPickerModel(SettingsServices::installedApps(), SettingsServices::perApp(), CompanionServices::store(), parent)
{
}

AppPickerModel::AppPickerModel(InstalledAppsScanner *scanner, PerAppSettingsService *perApp, ModelContainer *records,
                               QObject *parent)
    : QAbstractListModel(parent)
    , m_scanner(scanner)
    , m_records(records)
    , m_perApp(perApp)
{
    if (m_scanner)
        connect(m_scanner, &InstalledAppsScanner::appsChanged, this, &AppPickerModel::rebuild);
    // What the scanner holds from its last scan shows until the new one lands.
    m_rows = filtered(offered(), m_query);
}

void AppPickerModel::classBegin()
{
    // The provider has to be known to the engine before a delegate loads an icon address. The
    // constructor would be too early, as the object has no QML engine yet.
    AppIconProvider::install(qmlEngine(this));
}

QList<InstalledAppsScanner::InstalledApp>
AppPickerModel::filtered(const QList<InstalledAppsScanner::InstalledApp> &apps, const QString &query)
{
    const QString ownID = QString::fromLatin1(AppIdentity::bundleIdentifier);
    const QString needle = query.toLower();
    QList<InstalledAppsScanner::InstalledApp> kept;
    for (const auto &app : apps) {
        // This application is left out whatever the query says, so it cannot be picked for
        // settings of its own.
        if (app.applicationID == ownID)
            continue;
        // Both sides are lower-cased, and a match in the name or the ID is enough: "MAIL" finds
        // "Webmail" as well as "org.example.mail". An empty query keeps the rest of the list, in
        // its given order.
        if (needle.isEmpty() || app.displayName.toLower().contains(needle) || app.applicationID.toLower().contains(needle))
            kept.append(app);
    }
    return kept;
}

QList<InstalledAppsScanner::InstalledApp> AppPickerModel::offered() const
{
    // Scanned applications come first and recorded ones follow. Either source may be absent;
    // without both the list is empty.
    QList<InstalledAppsScanner::InstalledApp> apps = m_scanner ? m_scanner->apps()
                                                               : QList<InstalledAppsScanner::InstalledApp>();
    if (m_records)
        apps += AppPickerRecordedApps::notInstalled(*m_records, apps);
    return apps;
}

void AppPickerModel::setQuery(const QString &query)
{
    // An unchanged query must not reset the model, since a reset costs attached views their
    // selection and current item.
    if (m_query == query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    rebuild();
}

void AppPickerModel::rebuild()
{
    // The old size is noted because countChanged is sent only when the number of rows differs; a
    // list of equal length with other entries is announced by the reset alone.
    const qsizetype before = m_rows.size();
    beginResetModel();
    // The rows may change only between the begin and end calls, which tell views to drop the
    // indexes they hold.
    m_rows = filtered(offered(), m_query);
    endResetModel();
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

int AppPickerModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AppPickerModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of another model or beyond the current rows, which the at call below would
    // not survive.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &app = m_rows.at(index.row());
    switch (role) {
    case ApplicationIDRole:
        return app.applicationID;
    // The standard role gives the name too, so views that know nothing of the custom roles still
    // show text.
    case Qt::DisplayRole:
    case DisplayNameRole:
        return app.displayName;
    case IconSourceRole:
        // Encoding keeps characters with a meaning in URLs from splitting the ID: "a/b" travels as
        // "a%2Fb".
        return u"image://"_s + AppIconProvider::providerId + u'/'
               + QString::fromUtf8(QUrl::toPercentEncoding(app.applicationID));
    default:
        return {};
    }
}

QHash<int, QByteArray> AppPickerModel::roleNames() const
{
    return {{ApplicationIDRole, "applicationID"}, {DisplayNameRole, "displayName"}, {IconSourceRole, "iconSource"}};
}

void AppPickerModel::refresh()
{
    if (m_scanner)
        m_scanner->refreshInBackground();
}

bool AppPickerModel::isLocked(const QString &) const
{
    return false;
}

QString AppPickerModel::pick(int row)
{
    // QML may pass -1 for no current item, or a row that a rebuild has since removed; the answer
    // is then an empty ID, and nothing is saved or signalled.
    if (row < 0 || row >= m_rows.size())
        return {};
    // A copy, not a reference: if saving or a handler of picked led to a rebuild, m_rows would be
    // replaced and a reference into it would dangle.
    const auto app = m_rows.at(row);
    // Defaults are saved only for an application without a record, since they would otherwise
    // overwrite its settings. Saving comes before the signal, so a handler that opens the editor
    // finds the record in place.
    if (m_perApp && !m_perApp->isConfigured(app.applicationID))
        m_perApp->save(PerAppSettings::defaults(app.applicationID, app.displayName));
    Q_EMIT picked(app.applicationID);
    return app.applicationID;
}
