/*
 * Lists the permissions the chosen listening mode still lacks and passes a row's request to the
 * permission watcher. The rows are worked out anew on each read, and a change of mode or of the
 * watcher's snapshot prompts that read. Without a watcher there are no rows and requests do
 * nothing.
 */
#include "Companion/Settings/VoiceLab/VoiceLabBlockerRows.h"

#include "Companion/Shared/CompanionSharedServices.h"
#include "Companion/Shared/PermissionPresentation.h"
#include "Health/AlwaysListenMode.h"
#include "Health/PermissionWatcherService.h"

#include <QCoro/QCoroTask>

VoiceLabBlockerRows::VoiceLabBlockerRows(QObject *parent)
    : VoiceLabBlockerRows(CompanionSharedServices::permissionWatcher(), parent)
{
}

VoiceLabBlockerRows::VoiceLabBlockerRows(PermissionWatcherService *watcher, QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
{
    // A permission granted while the refusal shows drops out of the rows; the refusal stays.
    if (m_watcher)
        connect(m_watcher, &PermissionWatcherService::snapshotChanged, this, &VoiceLabBlockerRows::changed);
}

void VoiceLabBlockerRows::setMode(const QString &mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT changed();
}

QVariantList VoiceLabBlockerRows::rows() const
{
    QVariantList rows;
    if (!m_watcher)
        return rows;
    const AlwaysListenMode mode = alwaysListenModeFromRaw(m_mode).value_or(AlwaysListenMode::Keyboard);
    for (const PermissionRowState &row : m_watcher->requiredRows(mode)) {
        // Both conditions are needed: a granted status that is not from a live reading keeps its
        // row.
        if (row.isLive && row.status == PermissionStatus::Granted)
            continue;
        rows.append(PermissionPresentation::toVariant(row));
    }
    return rows;
}

void VoiceLabBlockerRows::request(int permission)
{
    // The number is checked before the cast, and InputMonitoring serves as the upper bound; a
    // permission placed after it in the enum would be refused here.
    if (!m_watcher || permission < 0 || permission > static_cast<int>(Permission::InputMonitoring))
        return;
    // The request runs on by itself when the task is dropped; the watcher outlives the window.
    QCoro::Task<> asking = m_watcher->requestIfPossible(static_cast<Permission>(permission));
    Q_UNUSED(asking);
}
