/*
 * Joins three services for QML: the permission watcher and the mode controller together give the
 * permission rows, and the updater gives the version and update texts. Nothing is cached, so the
 * connections only tell QML to read again, with one signal for each half of the pane. A click
 * comes back as a permission number and is checked against freshly fetched rows before anything is
 * requested. Each service may be null, and its part is then empty or does nothing.
 */
#include "Companion/Settings/Panes/SystemPaneModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Shared/CompanionUpdates.h"
#include "Companion/Shared/CompanionSharedServices.h"
#include "Health/PermissionWatcherService.h"
#include "Localization/LocalizationController.h"
#include "Voice/Shared/DictationModeController.h"

using namespace Qt::StringLiterals;

namespace
{
// Shared by permissionRows() and request(), so that what is shown as clickable and what a click
// may do follow one rule. A row without a live reading is not actionable whatever its status says.
bool actionable(const PermissionRowState &row)
{
    return row.isLive && row.status != PermissionStatus::Granted;
}
}

// The services are looked up once, here; one that is registered later is not picked up by this
// object.
SystemPaneModel::SystemPaneModel(QObject *parent)
    : SystemPaneModel(CompanionSharedServices::permissionWatcher(), CompanionSharedServices::modeController(),
                      CompanionServices::updates(), parent)
{
}

SystemPaneModel::SystemPaneModel(PermissionWatcherService *watcher, DictationModeController *modes,
                                 CompanionUpdates *updates, QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
    , m_modes(modes)
    , m_updates(updates)
{
    if (m_watcher)
        connect(m_watcher, &PermissionWatcherService::snapshotChanged, this, &SystemPaneModel::permissionsChanged);
    if (m_modes) {
        // The mode decides which permissions are required, so the rows can change without any
        // grant changing.
        connect(m_modes, &DictationModeController::effectiveModeChanged, this, &SystemPaneModel::permissionsChanged);
        connect(m_modes, &DictationModeController::pausedChanged, this, &SystemPaneModel::permissionsChanged);
    }
    if (m_updates)
        connect(m_updates, &CompanionUpdates::statusChanged, this, &SystemPaneModel::updatesChanged);
    // The updater's texts are worked out in the interface language each time they are read.
    if (LocalizationController *localization = CompanionServices::localization())
        connect(localization, &LocalizationController::localeChanged, this, &SystemPaneModel::updatesChanged);
}

QVariantList SystemPaneModel::permissionRows() const
{
    QVariantList rows;
    // Both are needed: the mode controller names the mode and the watcher lists the rows for it.
    if (!m_watcher || !m_modes)
        return rows;
    for (const PermissionRowState &row : m_watcher->requiredRows(m_modes->permissionMode())) {
        // The enum goes to QML as a plain int, and request() compares against the same conversion.
        rows.append(QVariantMap{{u"permission"_s, int(row.permission)},
                                {u"title"_s, row.title},
                                {u"subtitle"_s, row.subtitle},
                                {u"trailing"_s, row.isLive ? row.actionLabel() : tr("CHECKING")},
                                {u"actionable"_s, actionable(row)}});
    }
    return rows;
}

QString SystemPaneModel::updateStatus() const
{
    return m_updates ? m_updates->statusLabel() : QString();
}

QString SystemPaneModel::updateDetail() const
{
    return m_updates ? m_updates->detailLabel() : QString();
}

QString SystemPaneModel::buildSubtitle() const
{
    // No updater and an updater with an empty host label end in the same text.
    const QString host = m_updates ? m_updates->feedHostLabel() : QString();
    return host.isEmpty() ? tr("No update server") : tr("Update server: %1").arg(host);
}

QString SystemPaneModel::currentVersion() const
{
    return m_updates ? m_updates->currentVersionLabel() : QString();
}

void SystemPaneModel::refresh()
{
    if (m_watcher)
        m_watcher->forceRefresh();
}

void SystemPaneModel::request(int permission)
{
    if (!m_watcher || !m_modes)
        return;
    // Only a row the pane offers as a button asks: a stale click on a row that has since been
    // granted, or is no longer required, does nothing.
    for (const PermissionRowState &row : m_watcher->requiredRows(m_modes->permissionMode())) {
        // A number that matches no required row falls through the loop without effect, so QML may
        // pass any int.
        if (int(row.permission) == permission && actionable(row)) {
            // The request carries on after the Task object is destroyed; its result is not awaited
            // here.
            QCoro::Task<> asking = m_watcher->requestIfPossible(row.permission);
            Q_UNUSED(asking);
            // Stops at the first match, so one click makes at most one request.
            return;
        }
    }
}

void SystemPaneModel::checkForUpdates()
{
    if (m_updates)
        m_updates->checkNow();
}
