/*
 * Turns the probe's raw reads into a displayed snapshot, screen rows, a health value and grant
 * analytics. refreshSnapshot() only asks for reads; the probe's readsRefreshed signal brings them
 * to publishReads(), which updates all of these in a fixed order. The last live read may contain
 * Unknown, while the displayed snapshot keeps the last concrete status instead. Runtime queries
 * use the live read and take the microphone from its own state at the moment of the call. A stored
 * snapshot fills the rows until the first refresh completes.
 */
#include "Health/PermissionWatcherService.h"

#include "Health/PermissionSettings.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Health/ServiceID.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Permissions/PermissionProbe.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct PermissionWatcherTexts {
    Q_DECLARE_TR_FUNCTIONS(PermissionWatcherTexts)
};

QString title(Permission permission)
{
    switch (permission) {
    case Permission::Microphone:
        return PermissionWatcherTexts::tr("Microphone");
    case Permission::SpeechRecognition:
        return PermissionWatcherTexts::tr("Speech Recognition");
    case Permission::Accessibility:
        return PermissionWatcherTexts::tr("Accessibility");
    case Permission::InputMonitoring:
        return PermissionWatcherTexts::tr("Keyboard Access");
    }
    return {};
}

QString subtitle(Permission permission)
{
    switch (permission) {
    case Permission::Microphone:
        return PermissionWatcherTexts::tr("Required to record dictation audio.");
    case Permission::SpeechRecognition:
        return PermissionWatcherTexts::tr(
            "Required for wake-word matching and end-word auto-stop, which listen on this computer only.");
    case Permission::Accessibility:
        return PermissionWatcherTexts::tr("Required to paste polished text into the focused app via Ctrl+V.");
    case Permission::InputMonitoring:
        return PermissionWatcherTexts::tr("Required to detect dictation and clipboard shortcuts from any app. No live "
                                          "read of what you actually type.");
    }
    return {};
}

// These names go to the analytics sink as they are, so unlike title() they are not translated.
QString funnelMetric(Permission permission)
{
    switch (permission) {
    case Permission::Microphone:
        return u"perm_granted_microphone"_s;
    case Permission::SpeechRecognition:
        return u"perm_granted_speech"_s;
    case Permission::Accessibility:
        return u"perm_granted_accessibility"_s;
    case Permission::InputMonitoring:
        return u"perm_granted_input"_s;
    }
    return {};
}

// An unknown read never replaces what was known before.
PermissionStatus concreteStatus(PermissionStatus live, PermissionStatus fallback)
{
    return live == PermissionStatus::Unknown ? fallback : live;
}

// Merges permission by permission: with Accessibility Unknown in `live` and Granted in `into`, the
// result is Granted; with Denied in `live` it is Denied.
PermissionSnapshot mergeConcreteStatuses(const PermissionSnapshot &live, const PermissionSnapshot &into)
{
    PermissionSnapshot merged;
    for (Permission permission : allPermissions())
        merged.setStatus(permission, concreteStatus(live.status(permission), into.status(permission)));
    return merged;
}
}

// Restores the stored snapshot, connects the probe and registers with the coordinator. Nothing is
// read or polled until start() or a refresh. The fast poll gets callbacks that capture this
// service, so it must not run beyond the service's life.
PermissionWatcherService::PermissionWatcherService(PermissionProbe &probe, SettingsStore &settings, Clock &clock,
                                                   ServiceHealthCoordinator &coordinator, AnalyticsSink &analytics,
                                                   EventLog &eventLog, QObject *parent)
    : ManagedService(parent)
    , m_probe(probe)
    , m_settings(settings)
    , m_clock(clock)
    , m_analytics(analytics)
    , m_eventLog(eventLog)
    , m_microphone(probe)
    , m_fastPoll({.refresh = [this] { refreshSnapshot(); },
                  .isGranted = [this](Permission permission) { return runtimeStatus(permission) == Status::Granted; },
                  .anyMissing =
                      [this](const QList<Permission> &permissions) {
                          return !runtimeMissingPermissions(permissions).isEmpty();
                      }},
                 clock, *this, pollIntervalMs)
    , m_displayName(PermissionWatcherTexts::tr("Permission watcher"))
    , m_displayDescription(
          PermissionWatcherTexts::tr("Monitors mic / accessibility / speech / input-monitoring permission state."))
{
    qRegisterMetaType<PermissionSnapshot>();
    // The members are set directly rather than through the setters, so restoring emits no change
    // signals. A stored value that does not parse leaves all statuses Unknown and the cached flag
    // untouched.
    if (const auto stored = loadPersistedSnapshot()) {
        m_snapshot = *stored;
        // Remembering what is on disk lets persistSnapshotIfUseful() skip a write when the first
        // reads match it.
        m_lastPersistedSnapshot = stored;
        m_snapshotIsCached = true;
    }
    connect(&m_probe, &PermissionProbe::readsRefreshed, this, &PermissionWatcherService::publishReads);
    connect(&m_probe, &PermissionProbe::executableIdentityRead, this,
            &PermissionWatcherService::executableIdentityRead);
    // Registered last, when the restored state and the connections are in place.
    coordinator.registerService(*this);
}

PermissionWatcherService::~PermissionWatcherService()
{
    // A tick after this point would call back into a destroyed service.
    m_fastPoll.stopTimer();
}

QString PermissionWatcherService::serviceID() const
{
    return QString::fromLatin1(ServiceID::permissionWatcher);
}

// Lifecycle ------------------------------------------------------------------------------------

void PermissionWatcherService::start()
{
    // A second start only asks for fresh reads; the identity check and the observers are not set
    // up again.
    if (m_isStarted) {
        refreshSnapshot();
        return;
    }
    // Set before the identity check, because executableIdentityRead() resumes a waiting check only
    // while the watcher is started.
    m_isStarted = true;
    runIdentityCheck();
    refreshSnapshot();
    installObservers();
}

// Ends polling and observing and makes the runtime queries report Unknown for everything but the
// microphone. The last concrete statuses are kept, so a restart still compares new reads with
// them.
void PermissionWatcherService::stop()
{
    m_isStarted = false;
    // Reads already under way are then ignored by publishReads(), since nothing has requested them
    // and the initial refresh no longer counts as complete.
    m_refreshRequested = false;
    m_identityCheckAwaited = false;
    m_fastPoll.stopTimer();
    m_fastPoll.forgetAwaited();
    removeObservers();
    setHasCompletedInitialRefresh(false);
    setSnapshotIsCached(false);
    setHealth(ServiceHealth::notStarted());
}

QCoro::Task<> PermissionWatcherService::restart()
{
    // start() does its full work only because stop() has cleared the started flag.
    stop();
    start();
    co_return;
}

void PermissionWatcherService::resetPermissionStateForAccountDeletion()
{
    resetLocalPermissionMemory();
    log(EventKind::perfStep, u"Permissions: account deletion cleared local caches (the desktop's own permission settings left untouched)"_s,
        {{u"step"_s, u"permission_account_delete_cache_reset"_s}});
    // Asked for after the wipe, so the new reads are merged into empty statuses and not into the
    // old ones.
    refreshSnapshot();
}

// Forgets both the in-memory statuses and the stored ones, along with the identity and the record
// of prompts already tried. The watcher stays started if it was, and the grants held by the system
// do not change.
void PermissionWatcherService::resetLocalPermissionMemory()
{
    m_fastPoll.stopTimer();
    m_fastPoll.forgetDeadline();
    setSnapshot({});
    m_lastLiveSnapshot = {};
    m_lastConcreteLiveSnapshot = {};
    m_lastPersistedSnapshot.reset();
    setHasCompletedInitialRefresh(false);
    setSnapshotIsCached(false);
    setIdentityChangedOnThisLaunch(false);
    // With both attempt flags cleared, requestIfPossible() can prompt again within the same
    // launch.
    m_inputMonitoringRequestAttemptedThisLaunch = false;
    m_accessibilityPromptAttemptedThisLaunch = false;
    m_inputMonitoringGrantLooksStale = false;
    m_settings.reset(PermissionSettings::snapshot);
    m_settings.reset(PermissionSettings::snapshotUpdatedAt);
    m_settings.reset(PermissionSettings::lastPermissionIdentity);
    // Tells listeners of live reads that every status is back to Unknown.
    Q_EMIT liveSnapshotDidRefresh({});
}

void PermissionWatcherService::clearManualPermissionResetRequired()
{
    m_settings.set(PermissionSettings::manualResetRequired, false);
}

// Reads ----------------------------------------------------------------------------------------

PermissionStatus PermissionWatcherService::readMicrophoneStatus() const
{
    switch (m_microphone.currentState()) {
    case MicrophonePermissionState::Authorized:
        return Status::Granted;
    case MicrophonePermissionState::Denied:
        return Status::Denied;
    case MicrophonePermissionState::NotDetermined:
        return Status::NotDetermined;
    case MicrophonePermissionState::Unknown:
        break;
    }
    return Status::Unknown;
}

// The probe answers yes or no here, so Accessibility never reads as Unknown or NotDetermined, and
// a live read always replaces the earlier status.
PermissionStatus PermissionWatcherService::readAccessibilityStatus() const
{
    return m_probe.accessibilityTrusted() ? Status::Granted : Status::Denied;
}

PermissionStatus PermissionWatcherService::readSpeechRecognitionStatus() const
{
    switch (m_probe.speechAuthorization()) {
    case PermissionProbe::SpeechAuthorization::Authorized:
        return Status::Granted;
    case PermissionProbe::SpeechAuthorization::Denied:
    // Restricted counts as Denied, so requestIfPossible() opens the settings instead of prompting.
    case PermissionProbe::SpeechAuthorization::Restricted:
        return Status::Denied;
    case PermissionProbe::SpeechAuthorization::NotDetermined:
        return Status::NotDetermined;
    case PermissionProbe::SpeechAuthorization::Unavailable:
        break;
    }
    return Status::Unknown;
}

PermissionStatus PermissionWatcherService::readInputMonitoringStatus() const
{
    // The preflight tells whether access works for this process, so it alone can yield Granted;
    // the check below only explains why it failed.
    if (m_probe.preflightListenEventAccess())
        return Status::Granted;
    switch (m_probe.checkListenEventAccess()) {
    case PermissionProbe::ListenEventAccess::Granted:
        // Allowed in the settings but not in force for this process: still not usable.
    case PermissionProbe::ListenEventAccess::Denied:
        return Status::Denied;
    case PermissionProbe::ListenEventAccess::Unknown:
        // The probe's Unknown becomes NotDetermined, which lets requestIfPossible() ask.
        // Unavailable becomes Unknown, which does not.
        return Status::NotDetermined;
    case PermissionProbe::ListenEventAccess::Unavailable:
        break;
    }
    return Status::Unknown;
}

// True when the settings allow access but the preflight still fails. The status reads Denied in
// that case, and rows() uses this flag to advise a relaunch instead.
bool PermissionWatcherService::detectStaleInputMonitoringGrant() const
{
    return !m_probe.preflightListenEventAccess() && m_probe.checkListenEventAccess() == PermissionProbe::ListenEventAccess::Granted;
}

// Refresh --------------------------------------------------------------------------------------

void PermissionWatcherService::refreshSnapshot()
{
    // Set before the call, so that reads delivered from within refresh() already count as
    // requested.
    m_refreshRequested = true;
    m_probe.refresh();
}

// Takes one set of reads through every published value. The order matters: transitions are
// compared with the earlier statuses before those are replaced, and the fast poll is told last,
// when the runtime queries already answer from the new reads.
void PermissionWatcherService::publishReads()
{
    // A running watcher also takes the reads the probe makes on its own (a microphone plugged
    // in or pulled out); before the first refresh or after a stop, only its own requests count.
    const bool requested = std::exchange(m_refreshRequested, false);
    if (!requested && !(m_isStarted && m_hasCompletedInitialRefresh))
        return;

    Snapshot live;
    live.microphone = readMicrophoneStatus();
    live.accessibility = readAccessibilityStatus();
    live.speechRecognition = readSpeechRecognitionStatus();
    live.inputMonitoring = readInputMonitoringStatus();
    m_inputMonitoringGrantLooksStale = detectStaleInputMonitoringGrant();

    m_lastLiveSnapshot = live;
    // Listeners get the raw reads, Unknown included, while the displayed snapshot is still the
    // previous one.
    Q_EMIT liveSnapshotDidRefresh(live);

    // If Speech Recognition was Granted and now reads Unknown, the display keeps Granted while the
    // live snapshot holds Unknown.
    const Snapshot display = mergeConcreteStatuses(live, m_lastConcreteLiveSnapshot);
    // Must come before the next assignment, or both sides would be equal and no transition could
    // be found.
    emitPermissionGrantTransitions(m_lastConcreteLiveSnapshot, display);
    m_lastConcreteLiveSnapshot = mergeConcreteStatuses(live, m_lastConcreteLiveSnapshot);

    // runtimeStatus() reports Unknown for everything but the microphone until this is true, so it
    // has to be set before the fast poll looks for grants.
    setHasCompletedInitialRefresh(true);
    setSnapshotIsCached(false);
    setSnapshot(display);
    persistSnapshotIfUseful(display, live);
    // Derived from the live reads rather than the display, so a status that has become unreadable
    // does not count as granted.
    setHealth(derivedHealth(live));
    m_fastPoll.endIfEverythingArrived();
}

void PermissionWatcherService::emitPermissionGrantTransitions(const Snapshot &previous, const Snapshot &current)
{
    for (Permission permission : allPermissions()) {
        const Status before = previous.status(permission);
        // Only Denied or NotDetermined to Granted counts. Unknown to Granted is skipped, because
        // the first read after a launch starts from Unknown and would otherwise report old grants
        // as new.
        if (current.status(permission) != Status::Granted || (before != Status::Denied && before != Status::NotDetermined))
            continue;
        m_analytics.track(u"permission_granted"_s, {{u"permission"_s, rawValue(permission)}});
        m_analytics.fireFunnel(funnelMetric(permission));
    }
}

// Stores the snapshot without letting an unreadable status erase a stored one, and writes only
// when something changed.
void PermissionWatcherService::persistSnapshotIfUseful(const Snapshot &display, const Snapshot &live)
{
    Snapshot candidate = display;
    if (m_lastPersistedSnapshot) {
        for (Permission permission : allPermissions()) {
            // Example: Accessibility is stored as Granted and the first read of this launch is
            // Unknown. The display has no earlier live status and says Unknown, but the candidate
            // keeps Granted.
            if (live.status(permission) == Status::Unknown)
                candidate.setStatus(permission, m_lastPersistedSnapshot->status(permission));
        }
    }
    // An empty optional never equals the candidate, so the first useful snapshot is written. One
    // with all four statuses Unknown is not.
    if (!candidate.hasAnyKnownStatus() || m_lastPersistedSnapshot == candidate)
        return;
    m_settings.set(PermissionSettings::snapshot, candidate.toJson());
    // Milliseconds divided by 1000.0 keep the fraction: 1500 ms is stored as 1.5.
    m_settings.set(PermissionSettings::snapshotUpdatedAt, double(m_clock.now().toMSecsSinceEpoch()) / 1000.0);
    m_lastPersistedSnapshot = candidate;
}

std::optional<PermissionSnapshot> PermissionWatcherService::loadPersistedSnapshot() const
{
    const QByteArray stored = m_settings.get(PermissionSettings::snapshot);
    // Nothing stored and a stored value that fails to parse both give an empty result, so the
    // constructor treats them alike.
    if (stored.isEmpty())
        return std::nullopt;
    return Snapshot::fromJson(stored);
}

// The microphone decides first: anything but Granted is fatal, whatever the others say. The other
// three can only degrade the health.
ServiceHealth PermissionWatcherService::derivedHealth(const Snapshot &live) const
{
    switch (live.microphone) {
    case Status::Granted:
        break;
    case Status::NotDetermined:
        return ServiceHealth::fatal(PermissionWatcherTexts::tr("Microphone permission not yet requested"));
    case Status::Denied:
        return ServiceHealth::fatal(
            PermissionWatcherTexts::tr("Microphone permission denied. Open your desktop’s Sound settings → Input and "
                                       "choose a microphone that is not muted."));
    case Status::Unknown:
        return ServiceHealth::fatal(PermissionWatcherTexts::tr("Microphone permission state unknown"));
    }
    QStringList pending;
    for (Permission permission : {Permission::SpeechRecognition, Permission::Accessibility, Permission::InputMonitoring}) {
        // Unknown counts as pending too. With the microphone and Accessibility granted, Speech
        // Recognition Unknown and Input Monitoring Denied, the message lists Speech Recognition
        // and Keyboard Access.
        if (live.status(permission) != Status::Granted)
            pending.append(title(permission));
    }
    if (pending.isEmpty())
        return ServiceHealth::running();
    return ServiceHealth::degraded(
        PermissionWatcherTexts::tr("Optional permissions pending: %1").arg(pending.join(u", "_s)));
}

// Live reads -----------------------------------------------------------------------------------

PermissionSnapshot PermissionWatcherService::runtimeSnapshot() const
{
    // Before the first refresh the stored snapshot is not used here, so a cached grant never
    // passes for a current one.
    Snapshot runtime = m_hasCompletedInitialRefresh ? m_lastLiveSnapshot : Snapshot{};
    runtime.microphone = readMicrophoneStatus();
    return runtime;
}

PermissionStatus PermissionWatcherService::runtimeStatus(Permission permission) const
{
    // Answered even before the first refresh, unlike the other three, which come from the last
    // published reads.
    if (permission == Permission::Microphone)
        return readMicrophoneStatus();
    return m_hasCompletedInitialRefresh ? m_lastLiveSnapshot.status(permission) : Status::Unknown;
}

MicrophonePermissionState PermissionWatcherService::microphoneState() const
{
    return m_microphone.currentState();
}

QList<Permission> PermissionWatcherService::runtimeMissingPermissions(const QList<Permission> &permissions) const
{
    // One snapshot serves the whole loop, so all permissions are judged by the same reads. Missing
    // means anything but Granted, and the result keeps the order of `permissions`.
    const Snapshot runtime = runtimeSnapshot();
    QList<Permission> missing;
    for (Permission permission : permissions) {
        if (runtime.status(permission) != Status::Granted)
            missing.append(permission);
    }
    return missing;
}

QList<Permission> PermissionWatcherService::runtimeMissingAudioPermissions(AlwaysListenMode mode) const
{
    return runtimeMissingPermissions(audioRequiredPermissions(mode));
}

QList<Permission> PermissionWatcherService::runtimeMissingRequiredPermissions(AlwaysListenMode mode) const
{
    return runtimeMissingPermissions(requiredPermissions(mode));
}

bool PermissionWatcherService::runtimeRequiredPermissionsGranted(AlwaysListenMode mode) const
{
    return runtimeMissingRequiredPermissions(mode).isEmpty();
}

// Returns the first missing row in the order of allPermissions(), not in that of `permissions`.
// Empty means that none of them is missing.
std::optional<PermissionRowState> PermissionWatcherService::runtimeFirstMissingRequiredRow(const QList<Permission> &permissions) const
{
    const Snapshot runtime = runtimeSnapshot();
    // Without a completed refresh no live snapshot is passed, so the rows are not marked live.
    const auto live = m_hasCompletedInitialRefresh ? std::optional<Snapshot>(runtime) : std::nullopt;
    for (const RowState &row : rows(runtime, live)) {
        if (permissions.contains(row.permission) && row.status != Status::Granted)
            return row;
    }
    return std::nullopt;
}

std::optional<PermissionRowState> PermissionWatcherService::runtimeFirstMissingRequiredRow(AlwaysListenMode mode) const
{
    return runtimeFirstMissingRequiredRow(requiredPermissions(mode));
}

bool PermissionWatcherService::cachedCanStartAudioEngine() const
{
    return runtimeStatus(Permission::Microphone) == Status::Granted;
}

bool PermissionWatcherService::canStartAudioEngine()
{
    // Requests fresh reads for the rest of the service; the answer below reads the microphone
    // state itself and does not depend on their arrival.
    refreshSnapshot();
    return cachedCanStartAudioEngine();
}

// Answers from the last published reads, so a new grant shows here only if its reads were
// published before refreshSnapshot() returned. Before the first refresh the answer is false.
bool PermissionWatcherService::accessibilityGrantedNow()
{
    refreshSnapshot();
    return runtimeStatus(Permission::Accessibility) == Status::Granted;
}

bool PermissionWatcherService::inputMonitoringGrantedNow()
{
    refreshSnapshot();
    return runtimeStatus(Permission::InputMonitoring) == Status::Granted;
}

QList<Permission> PermissionWatcherService::requiredPermissions(AlwaysListenMode mode)
{
    // Keyboard mode does without Speech Recognition; every other mode needs the full set.
    if (mode == AlwaysListenMode::Keyboard)
        return {Permission::Microphone, Permission::Accessibility, Permission::InputMonitoring};
    return allPermissions();
}

// Narrows the required set to what audio needs: Microphone alone in Keyboard mode, Microphone and
// Speech Recognition otherwise.
QList<Permission> PermissionWatcherService::audioRequiredPermissions(AlwaysListenMode mode)
{
    QList<Permission> audio;
    for (Permission permission : requiredPermissions(mode)) {
        if (permission == Permission::Microphone || permission == Permission::SpeechRecognition)
            audio.append(permission);
    }
    return audio;
}

bool PermissionWatcherService::isRequired(Permission permission, AlwaysListenMode mode)
{
    return requiredPermissions(mode).contains(permission);
}

// Rows -----------------------------------------------------------------------------------------

QList<PermissionRowState> PermissionWatcherService::rows() const
{
    // The stored or displayed snapshot is used only until the first refresh completes. After that
    // the rows show the live reads, so an Unknown read appears as Unknown.
    Snapshot source = m_hasCompletedInitialRefresh ? m_lastLiveSnapshot : m_snapshot;
    // Read again now, so the microphone row is current even while the others come from the stored
    // snapshot.
    source.microphone = readMicrophoneStatus();
    const auto live = m_hasCompletedInitialRefresh ? std::optional<Snapshot>(m_lastLiveSnapshot) : std::nullopt;
    return rows(source, live);
}

QList<PermissionRowState> PermissionWatcherService::requiredRows(AlwaysListenMode mode) const
{
    QList<RowState> required;
    for (const RowState &row : rows()) {
        if (isRequired(row.permission, mode))
            required.append(row);
    }
    return required;
}

// Builds one row for each permission in the order of allPermissions(). `snapshot` supplies the
// status shown, while `liveSnapshot` only decides whether a row is marked live.
QList<PermissionRowState> PermissionWatcherService::rows(const Snapshot &snapshot, const std::optional<Snapshot> &liveSnapshot) const
{
    QList<RowState> result;
    for (Permission permission : allPermissions()) {
        RowState row;
        row.permission = permission;
        row.status = snapshot.status(permission);
        row.title = title(permission);
        row.subtitle = subtitle(permission);
        // The usual subtitle would not help someone who has already allowed access, so it gives
        // way to the advice to relaunch.
        if (permission == Permission::InputMonitoring && row.status != Status::Granted && m_inputMonitoringGrantLooksStale) {
            row.subtitle = PermissionWatcherTexts::tr(
                "Your desktop allows this, but the running Nolvar has not picked it up yet. "
                "Quit and relaunch Nolvar.");
        }
        // A refresh that could not read this permission leaves its row not live.
        row.isLive = liveSnapshot && liveSnapshot->status(permission) != Status::Unknown;
        result.append(row);
    }
    return result;
}

// Published setters ----------------------------------------------------------------------------

void PermissionWatcherService::setSnapshot(const Snapshot &value)
{
    // This setter and those below emit only on a real change, so repeated polls with the same
    // reads stay silent.
    if (m_snapshot == value)
        return;
    // Stored before the signal, so a slot that asks the service sees the new value.
    m_snapshot = value;
    Q_EMIT snapshotChanged(value);
}

void PermissionWatcherService::setHasCompletedInitialRefresh(bool value)
{
    if (m_hasCompletedInitialRefresh == value)
        return;
    m_hasCompletedInitialRefresh = value;
    Q_EMIT hasCompletedInitialRefreshChanged(value);
}

void PermissionWatcherService::setSnapshotIsCached(bool value)
{
    if (m_snapshotIsCached == value)
        return;
    m_snapshotIsCached = value;
    Q_EMIT snapshotIsCachedChanged(value);
}

void PermissionWatcherService::setIdentityChangedOnThisLaunch(bool value)
{
    if (m_identityChangedOnThisLaunch == value)
        return;
    m_identityChangedOnThisLaunch = value;
    Q_EMIT identityChangedOnThisLaunchChanged(value);
}

void PermissionWatcherService::setHasUnstablePermissionIdentity(bool value)
{
    if (m_hasUnstablePermissionIdentity == value)
        return;
    m_hasUnstablePermissionIdentity = value;
    Q_EMIT hasUnstablePermissionIdentityChanged(value);
}

void PermissionWatcherService::setHealth(const ServiceHealth &health)
{
    if (m_currentHealth == health)
        return;
    m_currentHealth = health;
    Q_EMIT currentHealthChanged(health);
}

void PermissionWatcherService::log(EventKind kind, const QString &message, const QVariantMap &payload) const
{
    m_eventLog.log(kind, message, QString(), payload);
}
