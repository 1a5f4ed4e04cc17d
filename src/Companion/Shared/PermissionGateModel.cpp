/*
 * Drives the permission gate from the watcher's snapshot and the controller's mode, and asks to
 * leave it once the required permissions are granted. The properties are computed on each read and
 * share the one signal changed(). A new snapshot or effective mode emits changed() and may then
 * emit continueRequested(), while the other connected signals only make the views read again. The
 * view should call appeared() when the gate is shown, since that starts the first read if none has
 * completed.
 */
#include "Companion/Shared/PermissionGateModel.h"

#include "Companion/Shared/CompanionSharedServices.h"
#include "Companion/Shared/PermissionPresentation.h"
#include "Health/PermissionWatcherService.h"
#include "Localization/LocalizationController.h"
#include "Voice/Shared/DictationModeController.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

PermissionGateModel::PermissionGateModel(QObject *parent)
    : PermissionGateModel(CompanionSharedServices::permissionWatcher(), CompanionSharedServices::modeController(),
                          parent)
{
}

PermissionGateModel::PermissionGateModel(PermissionWatcherService *watcher, DictationModeController *modes,
                                         QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
    , m_modes(modes)
{
    // Construction itself checks nothing: if everything is already granted, continueRequested()
    // waits for the next snapshot, mode change or press of Continue.
    if (m_watcher) {
        connect(m_watcher, &PermissionWatcherService::snapshotChanged, this, [this] {
            // changed() goes first so that the views hold the new rows and label before a receiver
            // of continueRequested() acts on them.
            Q_EMIT changed();
            releaseIfGranted();
        });
        // The summary and the button label switch away from their "checking" texts on this flag,
        // so they must be read again when it changes.
        connect(m_watcher, &PermissionWatcherService::hasCompletedInitialRefreshChanged, this,
                &PermissionGateModel::changed);
        connect(m_watcher, &PermissionWatcherService::diagnosticChanged, this, &PermissionGateModel::changed);
    }
    if (m_modes) {
        // A mode that needs fewer permissions can release the gate by itself.
        connect(m_modes, &DictationModeController::effectiveModeChanged, this, [this] {
            Q_EMIT changed();
            releaseIfGranted();
        });
        // A pause change updates the views but does not ask to continue by itself.
        connect(m_modes, &DictationModeController::pausedChanged, this, &PermissionGateModel::changed);
    }
}

AlwaysListenMode PermissionGateModel::permissionMode() const
{
    return m_modes ? m_modes->permissionMode() : AlwaysListenMode::Keyboard;
}

QVariantList PermissionGateModel::rows() const
{
    QVariantList result;
    if (!m_watcher)
        return result;
    for (const auto &row : m_watcher->requiredRows(permissionMode()))
        result.append(PermissionPresentation::toVariant(row));
    return result;
}

QString PermissionGateModel::summary() const
{
    // Tested before the mode, so no text speaks of a live snapshot until there is one.
    if (!m_watcher || !m_watcher->hasCompletedInitialRefresh())
        return tr("Checking the current permission state for this mode.");
    if (permissionMode() == AlwaysListenMode::WakeWord)
        return tr("The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech "
                  "Recognition before it starts.");
    return tr("The rows below come from one live permission snapshot. This mode needs Microphone before "
              "dictation starts.");
}

bool PermissionGateModel::requiredGranted() const
{
    // False without a watcher, so neither a signal nor the button can release the gate then.
    return m_watcher && m_watcher->runtimeRequiredPermissionsGranted(permissionMode());
}

QString PermissionGateModel::continueLabel() const
{
    // An empty missing list wins over the check for the initial refresh in missingLabel(). Without
    // a watcher the label is "Checking permissions...", not "Continue to Nolvar".
    if (m_watcher && m_watcher->runtimeMissingRequiredPermissions(permissionMode()).isEmpty())
        return tr("Continue to Nolvar");
    return missingLabel();
}

QString PermissionGateModel::missingLabel() const
{
    if (!m_watcher || !m_watcher->hasCompletedInitialRefresh())
        return tr("Checking permissions...");
    QStringList names;
    for (const Permission permission : m_watcher->runtimeMissingRequiredPermissions(permissionMode()))
        names.append(PermissionPresentation::shortName(permission));
    if (names.isEmpty())
        return tr("Continue");
    // The list is joined by the locale of the interface strings, so the joining word matches the
    // translated names. In English, a missing microphone and speech recognition give "Still need:
    // mic and speech".
    return tr("Still need: %1").arg(LocalizationController::stringLocale().createSeparatedList(names));
}

QVariantList PermissionGateModel::diagnosticRows() const
{
    if (!m_watcher)
        return {};
    const auto info = m_watcher->diagnostic();
    // Stands in for a text that is empty, or for a hash that is absent, so the build identity
    // keeps its four rows.
    const QString none = u"\u2014"_s;
    const auto row = [](const QString &label, const QString &value) {
        return QVariantMap{{u"label"_s, label}, {u"value"_s, value}};
    };
    const QString version = QCoreApplication::applicationVersion();
    return {row(tr("Application ID"), info.desktopFileID.isEmpty() ? none : info.desktopFileID),
            row(tr("Executable"), info.executablePath.isEmpty() ? none : info.executablePath),
            row(tr("Version"), version.isEmpty() ? none : version),
            row(tr("SHA-256"), info.imageSha256.value_or(none))};
}

void PermissionGateModel::appeared()
{
    // Once an initial read has completed, showing the gate again does not force another; refresh()
    // does so regardless.
    if (m_watcher && !m_watcher->hasCompletedInitialRefresh())
        m_watcher->forceRefresh();
}

void PermissionGateModel::request(int permission)
{
    // The view passes a plain int, so the range is checked before the cast. The upper bound relies
    // on InputMonitoring being the highest value: a permission numbered above it would be ignored
    // here.
    if (!m_watcher || permission < 0 || permission > static_cast<int>(Permission::InputMonitoring))
        return;
    // The request runs on by itself when the task is dropped; the watcher outlives the window.
    QCoro::Task<> asking = m_watcher->requestIfPossible(static_cast<Permission>(permission));
    Q_UNUSED(asking);
}

void PermissionGateModel::refresh()
{
    if (m_watcher)
        m_watcher->forceRefresh();
}

void PermissionGateModel::continueNow()
{
    // Checked again at the press, because a permission may have been withdrawn since the button
    // was drawn.
    if (requiredGranted())
        Q_EMIT continueRequested();
}

// Keeps no record of having asked: two snapshots in a row that find everything granted emit
// continueRequested() twice.
void PermissionGateModel::releaseIfGranted()
{
    if (requiredGranted())
        Q_EMIT continueRequested();
}
