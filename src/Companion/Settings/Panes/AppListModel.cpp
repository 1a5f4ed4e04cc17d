/*
 * Lists the applications that have settings of their own, sorted by name, and tracks which one is
 * selected. The rows are a copy of the per-app service's records, built once in the constructor
 * and again on each allSettingsChanged; rebuild decides whether views get a light data change or a
 * full reset. Selection is kept by identifier, not by row, so it survives resorting, and every
 * change of it goes through setSelected. Removing an application clears its stored settings first
 * and then moves the selection on.
 */
#include "Companion/Settings/Panes/AppListModel.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/SettingsServices.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/UITrace.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/PostActionResolver.h"

#include <QCollator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr double firstSelectThresholdMs = 0.3;
}

AppListModel::AppListModel(QObject *parent)
    : AppListModel(SettingsServices::perApp(), SettingsServices::postActions(), CompanionServices::settings(),
                   CompanionServices::uiTrace(), parent)
{
}

AppListModel::AppListModel(PerAppSettingsService *perApp, PostActionResolver *postActions, SettingsStore *settings,
                           UITrace *trace, QObject *parent)
    : QAbstractListModel(parent)
    , m_perApp(perApp)
    , m_postActions(postActions)
    , m_settings(settings)
    , m_trace(trace)
{
    if (m_perApp)
        connect(m_perApp, &PerAppSettingsService::allSettingsChanged, this, &AppListModel::rebuild);
    // Assigned directly, without reset signals, because no view can be attached during
    // construction.
    m_rows = build();
}

QList<AppListModel::Row> AppListModel::build() const
{
    QList<Row> rows;
    if (!m_perApp)
        return rows;
    for (const PerAppSettings &record : m_perApp->allSettings())
        rows.append({record.applicationID, record.displayName});
    // The map's own order is arbitrary: start from the identifiers so equal names always come out alike.
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.applicationID < b.applicationID; });
    QCollator collator;
    // "mail" and "Mail" compare equal here. The stable sort then keeps them in the order of the
    // first sort, so "a.mail" comes before "b.mail" on each build; a plain sort could swap them.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows.begin(), rows.end(), [&collator](const Row &a, const Row &b) {
        return collator.compare(a.displayName, b.displayName) < 0;
    });
    return rows;
}

void AppListModel::rebuild()
{
    QList<Row> next = build();
    // The comparison goes position by position and fails on different lengths, so an addition, a
    // removal and a rename that moves a row all lead to the reset below.
    const bool sameIDs = std::equal(next.cbegin(), next.cend(), m_rows.cbegin(), m_rows.cend(),
                                    [](const Row &a, const Row &b) { return a.applicationID == b.applicationID; });
    if (sameIDs) {
        // An edit of a listed record: the rows stay, so a row under the pointer keeps its state.
        m_rows = std::move(next);
        // With no rows, index(-1) would be invalid, so nothing is announced.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {DisplayNameRole, Qt::DisplayRole});
        return;
    }
    // Taken before the rows are replaced. countChanged follows endResetModel, so its listeners
    // already read the new count, and a mere reorder does not emit it.
    const qsizetype before = m_rows.size();
    beginResetModel();
    m_rows = std::move(next);
    endResetModel();
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

int AppListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AppListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case ApplicationIDRole:
        return row.applicationID;
    case Qt::DisplayRole:
    case DisplayNameRole:
        return row.displayName;
    case ActiveRole:
        // The empty check keeps "nothing selected" from matching a record whose identifier is
        // empty.
        return !m_selectedID.isEmpty() && row.applicationID == m_selectedID;
    default:
        return {};
    }
}

QHash<int, QByteArray> AppListModel::roleNames() const
{
    return {{ApplicationIDRole, "applicationID"}, {DisplayNameRole, "displayName"}, {ActiveRole, "active"}};
}

QString AppListModel::smallestStoredID() const
{
    if (!m_perApp || m_perApp->allSettings().isEmpty())
        return {};
    const auto keys = m_perApp->allSettings().keys();
    // Smallest by QString's own comparison, not by the order shown: with "a.zeta" named Zeta and
    // "b.alpha" named Alpha, it returns "a.zeta" although Alpha is listed first. The emptiness
    // check above guarantees an element to dereference.
    return *std::min_element(keys.cbegin(), keys.cend());
}

void AppListModel::appear()
{
    // An existing selection is kept when the pane comes back; only the first appearance picks one.
    if (!m_selectedID.isEmpty())
        return;
    const auto firstSelect = [this] { setSelected(smallestStoredID()); };
    if (m_trace)
        m_trace->measure(u"AppsPane.firstSelect"_s, firstSelectThresholdMs, firstSelect);
    else
        firstSelect();
}

void AppListModel::select(const QString &applicationID)
{
    setSelected(applicationID);
}

void AppListModel::removeApp(const QString &applicationID)
{
    if (m_perApp)
        m_perApp->reset(applicationID);
    if (m_postActions)
        m_postActions->setPerAppPostActionConfigured(false, applicationID);
    // The delay has a key of its own in the store, so it is removed separately; an empty
    // identifier names no application and is skipped.
    if (m_settings && !applicationID.isEmpty())
        m_settings->remove(DeliverySettings::perApplicationKey(DeliverySettings::autoEnterDelayPrefix, applicationID));
    // Must follow reset(), so that the replacement is picked from the records that remain. With
    // none left the identifier is empty and the selection is cleared.
    if (m_selectedID == applicationID)
        setSelected(smallestStoredID());
}

void AppListModel::setSelected(const QString &applicationID)
{
    if (m_selectedID == applicationID)
        return;
    m_selectedID = applicationID;
    // Two rows can change, the one losing the mark and the one gaining it; announcing the whole
    // range for this one role saves looking them up.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {ActiveRole});
    Q_EMIT selectedIDChanged();
}
