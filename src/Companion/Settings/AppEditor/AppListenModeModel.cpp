/*
 * Offers the listening-mode chips for the application open in the editor and decides whether a
 * picked mode may be stored. The override lives in the editor's settings; this object keeps only
 * the last refusal and the mode it concerned. pick either writes through the editor or records a
 * refusal, from which missingPermissionRows works out its rows at each read. An editor has to be
 * set first, since without one nothing is stored. One changed signal serves the chips, the refusal
 * and the rows.
 */
#include "Companion/Settings/AppEditor/AppListenModeModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Companion/Settings/SettingsServices.h"
#include "Companion/Shared/CompanionSharedServices.h"
#include "Companion/Shared/PermissionPresentation.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Roads/Routing/FrontmostDictationModeController.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace
{
const QList<AlwaysListenMode> &offeredModes()
{
    // The order here is the order of the chips after "GLOBAL".
    static const QList<AlwaysListenMode> modes{AlwaysListenMode::AlwaysOn, AlwaysListenMode::WakeWord,
                                               AlwaysListenMode::Keyboard};
    return modes;
}
}

AppListenModeModel::AppListenModeModel(QObject *parent)
    : AppListenModeModel(CompanionServices::settings(), CompanionSharedServices::permissionWatcher(),
                         SettingsServices::verifier(), parent)
{
}

AppListenModeModel::AppListenModeModel(SettingsStore *settings, PermissionWatcherService *permissions,
                                       SpeakerVerifierService *verifier, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_permissions(permissions)
    , m_verifier(verifier)
{
    // A permission granted meanwhile drops out of the rows; the refusal itself stays.
    if (m_permissions)
        connect(m_permissions, &PermissionWatcherService::snapshotChanged, this, &AppListenModeModel::changed);
}

void AppListenModeModel::setEditor(AppSettingsEditorModel *editor)
{
    if (m_editor == editor)
        return;
    // Without this the former editor would go on refreshing the chips and clearing refusals that
    // belong to the new one.
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    m_editor = editor;
    // Cleared directly and not through setRefusal, so that changed is emitted once, at the end,
    // when the new editor is already in place.
    m_refusal.clear();
    m_blocked.reset();
    if (m_editor) {
        connect(m_editor, &AppSettingsEditorModel::settingsChanged, this, &AppListenModeModel::changed);
        // The same editor can move on to another application, and a refusal given for the previous
        // one must not stay on screen.
        connect(m_editor, &AppSettingsEditorModel::applicationIDChanged, this,
                [this] { setRefusal(QString(), std::nullopt); });
    }
    Q_EMIT editorChanged();
    Q_EMIT changed();
}

QVariantList AppListenModeModel::chips() const
{
    // Without an editor the stored text is empty, so "GLOBAL" shows as selected.
    const QString stored = m_editor ? m_editor->settings().alwaysListenModeOverride : QString();
    QVariantList chips{QVariantMap{{u"value"_s, QString()}, {u"label"_s, tr("GLOBAL")}, {u"selected"_s, stored.isEmpty()}}};
    for (const AlwaysListenMode mode : offeredModes()) {
        // Exact text only: a legacy or unknown override selects no chip.
        chips.append(QVariantMap{
            {u"value"_s, rawValue(mode)}, {u"label"_s, shortLabel(mode)}, {u"selected"_s, stored == rawValue(mode)}});
    }
    return chips;
}

QVariantList AppListenModeModel::missingPermissionRows() const
{
    QVariantList rows;
    if (!m_blocked || m_refusal.isEmpty() || !m_permissions)
        return rows;
    for (const PermissionRowState &row : m_permissions->requiredRows(*m_blocked)) {
        // A row drops out only when it is both live and granted; a granted permission that is not
        // yet live stays listed.
        if (row.isLive && row.status == PermissionStatus::Granted)
            continue;
        rows.append(PermissionPresentation::toVariant(row));
    }
    return rows;
}

void AppListenModeModel::setRefusal(const QString &refusal, std::optional<AlwaysListenMode> blocked)
{
    // The mode is compared as well as the text: the same reason for a different mode can mean
    // different permission rows.
    if (m_refusal == refusal && m_blocked == blocked)
        return;
    m_refusal = refusal;
    m_blocked = blocked;
    Q_EMIT changed();
}

void AppListenModeModel::storeOverride(const QString &raw)
{
    // No signal is sent from here; the chips refresh through the editor's settingsChanged.
    if (m_editor)
        m_editor->edit([&raw](PerAppSettings &record) { record.alwaysListenModeOverride = raw; });
}

void AppListenModeModel::pickGlobal()
{
    setRefusal(QString(), std::nullopt);
    storeOverride(QString());
}

void AppListenModeModel::pick(const QString &raw)
{
    const std::optional<AlwaysListenMode> mode = alwaysListenModeFromRaw(raw);
    // An unknown raw value changes nothing, and a refusal already shown stays.
    if (!mode || !m_editor)
        return;
    const PerAppSettings &current = m_editor->settings();
    // Picking the stored mode again only clears an old refusal; nothing is checked or saved.
    if (current.alwaysListenModeOverride == raw) {
        setRefusal(QString(), std::nullopt);
        return;
    }
    // The global mode itself is no pin: the application follows it again.
    if (*mode == m_editor->globalListenMode()) {
        setRefusal(QString(), std::nullopt);
        // This comes before the system check, so going back to the global mode is not refused.
        // With wake word as the global mode, picking wake word stores an empty override, and later
        // changes of the global mode apply here too.
        storeOverride(QString());
        return;
    }
    // The pin is tried on a copy, so the modes before and after can be compared while the editor's
    // settings stay untouched. Resolved modes are compared, not texts, because a different text
    // need not mean a different mode.
    PerAppSettings pinned = current;
    pinned.alwaysListenModeOverride = raw;
    // Only a pin that moves the application to another mode needs the system's consent.
    if (m_editor->resolvedListenMode(pinned) != m_editor->resolvedListenMode(current) && m_settings && m_permissions) {
        // A missing verifier counts as not enrolled.
        const bool enrolled = m_verifier && m_verifier->isEnrolled();
        if (const std::optional<QString> refused =
                FrontmostDictationModeController::preflightModeSwitch(*mode, enrolled, *m_settings, *m_permissions)) {
            // Keeping the mode with the reason lets missingPermissionRows list what it lacks. The
            // return leaves the earlier override in force.
            setRefusal(*refused, mode);
            return;
        }
    }
    setRefusal(QString(), std::nullopt);
    storeOverride(raw);
}

void AppListenModeModel::request(int permission)
{
    // The number comes from QML, so it is checked before the cast. The upper bound relies on
    // InputMonitoring being the last permission: one added after it would be turned away here.
    if (!m_permissions || permission < 0 || permission > static_cast<int>(Permission::InputMonitoring))
        return;
    // The request runs on by itself when the task is dropped; the watcher outlives the window.
    QCoro::Task<> asking = m_permissions->requestIfPossible(static_cast<Permission>(permission));
    Q_UNUSED(asking);
}
