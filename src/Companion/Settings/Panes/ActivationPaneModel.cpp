/*
 * Presents the hotkey, the listening mode and the accessibility alarm to a QML pane, reading them
 * from services that may each be absent. Signals of those services are narrowed to the
 * notification of the properties they affect. A chosen mode goes to the mode controller first, and
 * the settings store is written here only if the controller left another mode in it; the store's
 * own signal then brings the new mode back to the pane. Only the refusal text is kept in the
 * model.
 */
#include "Companion/Settings/Panes/ActivationPaneModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/HotkeyCaveat.h"
#include "Companion/Settings/SettingsServices.h"
#include "Companion/Shared/CompanionSharedServices.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Health/PermissionWatcherService.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Shared/DictationModeController.h"

using namespace Qt::StringLiterals;

ActivationPaneModel::ActivationPaneModel(QObject *parent)
    : ActivationPaneModel(CompanionServices::settings(), SettingsServices::hotkeys(),
                          CompanionSharedServices::modeController(), CompanionSharedServices::permissionWatcher(),
                          parent)
{
}

ActivationPaneModel::ActivationPaneModel(SettingsStore *settings, HotkeyPreferenceService *hotkeys,
                                         DictationModeController *modes, PermissionWatcherService *watcher,
                                         QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_hotkeys(hotkeys)
    , m_modes(modes)
    , m_watcher(watcher)
{
    if (m_settings) {
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            // The store reports every key through one signal, so others are filtered out. The mode
            // emits two notifications because the alarm depends on it as well as on the
            // permission: a switch can raise or end the alarm with no change of permission.
            if (key == GlobalListenMode::setting.name()) {
                Q_EMIT listenModeChanged();
                Q_EMIT accessibilityChanged();
            }
        });
    }
    if (m_hotkeys)
        connect(m_hotkeys, &HotkeyPreferenceService::currentChanged, this, &ActivationPaneModel::hotkeyChanged);
    if (m_watcher)
        connect(m_watcher, &PermissionWatcherService::snapshotChanged, this, &ActivationPaneModel::accessibilityChanged);
}

QString ActivationPaneModel::hotkeyName() const
{
    return m_hotkeys ? m_hotkeys->current().displayName : QString();
}

QString ActivationPaneModel::hotkeyCaveat() const
{
    return m_hotkeys ? HotkeyCaveat::of(m_hotkeys->current()) : QString();
}

QVariantList ActivationPaneModel::modes()
{
    QVariantList result;
    for (const AlwaysListenMode mode : {AlwaysListenMode::AlwaysOn, AlwaysListenMode::WakeWord, AlwaysListenMode::Keyboard})
        result.append(QVariantMap{{u"raw"_s, rawValue(mode)}, {u"name"_s, displayName(mode)}, {u"detail"_s, subtitle(mode)}});
    return result;
}

AlwaysListenMode ActivationPaneModel::listenMode() const
{
    return m_settings ? GlobalListenMode::current(*m_settings) : AlwaysListenMode::Keyboard;
}

bool ActivationPaneModel::showsAccessibilityAlarm() const
{
    // Any status other than Granted raises the alarm, not only an outright denial, but only in a
    // mode that requires the permission. Without a watcher nothing is known and no alarm shows.
    return m_watcher && PermissionWatcherService::isRequired(Permission::Accessibility, listenMode())
        && m_watcher->runtimeStatus(Permission::Accessibility) != PermissionStatus::Granted;
}

void ActivationPaneModel::chooseMode(const QString &raw)
{
    const auto target = alwaysListenModeFromRaw(raw);
    // Without a controller the choice is dropped even when settings exist, so a mode is never
    // stored that nobody was asked to switch to.
    if (!target || *target == listenMode() || !m_modes)
        return;
    const ModeSwitchOutcome outcome = m_modes->switchMode(*target);
    if (!outcome) {
        setRefusal(outcome.refusal());
        return;
    }
    setRefusal(QString());
    // The controller stores the mode it switched to; one that did not is told here, and a mode
    // already stored is not written again so its watchers hear the choice once.
    if (m_settings && GlobalListenMode::current(*m_settings) != *target)
        GlobalListenMode::setCurrent(*m_settings, *target);
}

void ActivationPaneModel::appeared()
{
    if (m_watcher)
        m_watcher->forceRefresh();
}

void ActivationPaneModel::requestAccessibility()
{
    if (!m_watcher)
        return;
    // The answer is not awaited. A changed status reaches the alarm through the watcher's
    // snapshotChanged, connected in the constructor.
    QCoro::Task<> asking = m_watcher->requestIfPossible(Permission::Accessibility);
    Q_UNUSED(asking);
}

void ActivationPaneModel::setRefusal(const QString &refusal)
{
    // The same refusal twice in a row emits nothing, since the text shown is already right.
    if (refusal == m_refusal)
        return;
    m_refusal = refusal;
    Q_EMIT refusalChanged();
}
