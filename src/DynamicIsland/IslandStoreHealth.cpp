// The island store's health signals: readiness, the speech classifier off, the ambient microphone
// off, the stuck microphone, the microphone-mode advisory and the recoverable drop of the retry cache.
#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "DynamicIsland/IslandText.h"
#include "Voice/DictationModeController.h"
#include "Voice/Pipeline/DebugAudioRetentionService.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{
QString micAdvisoryHeadline()
{
    return islandText(QT_TRANSLATE_NOOP(
        "IslandStore", "Echo cancelling or noise suppression on your microphone may suppress your voice"));
}

// A file the retention service itself wrote into the retry cache: a regular file (no link to
// something else), directly in that folder, named "<time>__<host>__<recording>.wav".
bool isRetryCacheRecording(const QFileInfo &file)
{
    static const QRegularExpression name(u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}-\\d{2}-\\d{2}__.+__.+\\.wav$"_s);
    return !file.isSymLink() && file.isFile() && file.dir().dirName() == QLatin1StringView(DebugAudioRetentionService::retryFolder)
           && name.match(file.fileName()).hasMatch();
}
}

void IslandStore::setHealthFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT healthFlagsChanged();
}

bool IslandStore::expectsLiveSpeechGate() const
{
    const DictationModeController &modes = m_inputs.modes;
    return requiresAmbientCapture(modes.effectiveMode()) && !modes.isPaused()
           && !modes.isBackgroundAmbientSafetySuspended();
}

bool IslandStore::readinessHardBlocks() const
{
    const auto kind = m_inputs.appState.dictationReadiness().kind();
    return kind == DictationReadiness::Kind::Unavailable || kind == DictationReadiness::Kind::Failed;
}

bool IslandStore::micLooksDead() const
{
    return (m_inputs.isMicStuck && m_inputs.isMicStuck()) || m_ambientOffConfirmed || m_awaitingMicRecapture;
}

bool IslandStore::survivesMicStuck(const IslandState &state)
{
    switch (state.kind()) {
    case IslandState::Kind::listening:
    case IslandState::Kind::thinking:
    case IslandState::Kind::answer:
    case IslandState::Kind::pasteFailed:
    case IslandState::Kind::editingPolish:
    case IslandState::Kind::error:
    case IslandState::Kind::notRecognized:
        return true;
    default:
        return false;
    }
}

QString IslandStore::micStuckMessage()
{
    return islandText(QT_TRANSLATE_NOOP("IslandStore", "Mic stopped — tap to restart"));
}

std::optional<IslandState> IslandStore::hardIslandStateForReadiness(const DictationReadiness &readiness)
{
    switch (readiness.kind()) {
    case DictationReadiness::Kind::Unavailable:
        m_activeReadinessFix = readiness.fix();
        return IslandState::paused(shortLabel(readiness.blockReason()).toUpper());
    case DictationReadiness::Kind::Failed:
        m_activeReadinessFix = readiness.canRestart()
                                   ? std::optional<FixAction>(FixAction::restartService(readiness.serviceID()))
                                   : std::nullopt;
        return IslandState::error(readiness.message());
    default:
        return std::nullopt;
    }
}

std::optional<IslandState> IslandStore::islandStateForReadiness(const DictationReadiness &readiness)
{
    switch (readiness.kind()) {
    case DictationReadiness::Kind::Warming:
        m_activeReadinessFix.reset();
        return IslandState::warming();
    case DictationReadiness::Kind::Degraded:
        m_activeReadinessFix = readiness.fix();
        return std::nullopt;
    case DictationReadiness::Kind::Ready:
        m_activeReadinessFix.reset();
        return std::nullopt;
    default:
        return hardIslandStateForReadiness(readiness);
    }
}

void IslandStore::requestActiveReadinessFix()
{
    if (m_activeReadinessFix)
        onReadinessFixRequested(*m_activeReadinessFix);
}

// ---- Speech classifier off

void IslandStore::updateClassifierDegradedTracking(SpeechGateSource source, bool recomputeAfterClear)
{
    const bool gateWorks =
        source == SpeechGateSource::appleSoundAnalysis || source == SpeechGateSource::localBluetoothVoiceActivity;
    if (!expectsLiveSpeechGate() || gateWorks) {
        clearClassifierDegradedTracking(recomputeAfterClear);
        return;
    }
    // One off period arms once; only a clear starts a new one.
    if (m_classifierGateOffSince)
        return;
    m_classifierGateOffSince = m_clock.now();
    cancelTimer(m_classifierDegradedArmTimer);
    m_classifierDegradedArmTimer = scheduleTimer(classifierDegradedArmMs, [this] {
        const SpeechGateSource now = m_inputs.speechGateSource();
        if (!m_classifierGateOffSince || !expectsLiveSpeechGate()
            || (now != SpeechGateSource::off && now != SpeechGateSource::rmsFallback))
            return;
        setHealthFlag(m_classifierDegraded, true);
        recomputeState(false);
    });
}

void IslandStore::clearClassifierDegradedTracking(bool recompute)
{
    m_classifierGateOffSince.reset();
    cancelTimer(m_classifierDegradedArmTimer);
    if (!m_classifierDegraded && !m_classifierRestartInFlight)
        return;
    m_classifierRestartInFlight = false;
    setHealthFlag(m_classifierDegraded, false);
    if (recompute)
        recomputeState(false);
}

void IslandStore::requestManualClassifierRestart()
{
    if (m_classifierRestartInFlight)
        return;
    m_classifierRestartInFlight = true;
    onManualClassifierRestartRequested();
    recomputeState(false);
    // Not kept: a restart that never settles frees the satellite after its time.
    m_clock.schedule(classifierRestartSettleMs, this, [this] {
        if (!m_classifierRestartInFlight)
            return;
        m_classifierRestartInFlight = false;
        recomputeState(false);
    });
}

// ---- Ambient microphone off and stuck

void IslandStore::updateAmbientOffTracking()
{
    if (expectsLiveSpeechGate() && !m_inputs.appState.isAmbientListening() && isSignedIn() && !readinessHardBlocks()) {
        if (m_ambientOffConfirmed || m_ambientOffArmTimer.pending())
            return;
        m_ambientOffArmTimer = scheduleTimer(ambientOffArmMs, [this] {
            m_ambientOffArmTimer = {};
            if (!expectsLiveSpeechGate() || m_inputs.appState.isAmbientListening())
                return;
            setHealthFlag(m_ambientOffConfirmed, true);
            setHealthFlag(m_awaitingMicRecapture, true);
            recomputeState(false);
        });
        return;
    }
    cancelTimer(m_ambientOffArmTimer);
    if (m_ambientOffConfirmed) {
        setHealthFlag(m_ambientOffConfirmed, false);
        recomputeState(false);
    }
}

void IslandStore::micStuckChanged()
{
    const bool stuck = m_inputs.isMicStuck && m_inputs.isMicStuck();
    if (stuck == m_deliveredStuck)
        return;
    m_deliveredStuck = stuck;
    if (stuck) {
        setHealthFlag(m_awaitingMicRecapture, true);
        render(IslandState::error(micStuckMessage()));
    } else {
        recomputeState(false);
    }
}

void IslandStore::requestErrorAction()
{
    if (micLooksDead()) {
        onMicRestartRequested();
        recomputeState(false);
        return;
    }
    if (m_activeReadinessFix)
        onReadinessFixRequested(*m_activeReadinessFix);
}

// ---- Microphone-mode advisory

void IslandStore::micModeSnapshotDelivered(const MicModeSnapshot &snapshot)
{
    if (m_deliveredMicSnapshot == snapshot)
        return;
    m_deliveredMicSnapshot = snapshot;
    if (snapshot.systemMode != SystemMicMode::voiceIsolation) {
        if (m_state.is(IslandState::Kind::micAdvisory)) {
            cancelTimer(m_micAdvisoryDismissTimer);
            recomputeState(false);
        }
        return;
    }
    const QString headline = micAdvisoryHeadline();
    // Shown only over a resting island and never queued for later.
    if (!m_state.is(IslandState::Kind::idle) && !m_state.is(IslandState::Kind::micAdvisory))
        return;
    if (!canShowMicAdvisory(headline))
        return;
    if (m_state.is(IslandState::Kind::micAdvisory) && m_state.text() == headline)
        return;
    render(IslandState::micAdvisory(headline, islandText(QT_TRANSLATE_NOOP("IslandStore", "Open Settings"))));
    cancelTimer(m_micAdvisoryDismissTimer);
    m_micAdvisoryDismissTimer = scheduleTimer(micAdvisoryFadeMs, [this] {
        m_micAdvisoryDismissTimer = {};
        dismissMicAdvisory(u"auto_fade"_s);
    });
}

bool IslandStore::canShowMicAdvisory(const QString &kind) const
{
    const auto until = m_micAdvisoryCooldownUntil.constFind(kind);
    return until == m_micAdvisoryCooldownUntil.cend() || *until <= m_clock.now();
}

void IslandStore::userDismissMicAdvisory()
{
    dismissMicAdvisory(u"user_tap"_s);
}

void IslandStore::openMicAdvisorySettings()
{
    if (onMicSettingsRequested()) {
        userDismissMicAdvisory();
        return;
    }
    // The headline stays (it keys the cooldown) and fades as it would; only the action changes.
    if (m_state.is(IslandState::Kind::micAdvisory))
        render(IslandState::micAdvisory(m_state.text(),
                                        islandText(QT_TRANSLATE_NOOP("IslandStore", "No sound settings installed"))));
}

void IslandStore::dismissMicAdvisory(const QString &reason)
{
    cancelTimer(m_micAdvisoryDismissTimer);
    const QDateTime now = m_clock.now();
    const bool showing = m_state.is(IslandState::Kind::micAdvisory);
    if (showing)
        m_micAdvisoryCooldownUntil.insert(m_state.text(), now.addSecs(micAdvisoryCooldownSeconds));
    m_micAdvisoryCooldownUntil.removeIf([&now](const auto &entry) { return entry.value() <= now; });
    if (m_micAdvisoryCooldownUntil.size() > micAdvisoryCooldownEntriesKept) {
        auto earliest = m_micAdvisoryCooldownUntil.begin();
        for (auto it = m_micAdvisoryCooldownUntil.begin(); it != m_micAdvisoryCooldownUntil.end(); ++it) {
            if (it.value() < earliest.value())
                earliest = it;
        }
        m_micAdvisoryCooldownUntil.erase(earliest);
    }
    if (showing)
        recomputeState(false);
    m_log.log(EventKind::perfStep, u"MicAdvisory dismissed: "_s + reason, QString(),
              {{u"step"_s, u"mic_advisory_dismissed"_s}, {u"reason"_s, reason}});
}

// ---- Recoverable drop

void IslandStore::startDropPolling()
{
    refreshRecoverableDrop();
    if (m_dropPollTimer)
        m_clock.cancel(m_dropPollTimer);
    m_dropPollTimer = m_clock.scheduleRepeating(dropPollMs, this, [this] { refreshRecoverableDrop(); });
}

void IslandStore::refreshRecoverableDrop()
{
    const QStringList entries = m_inputs.retryCacheEntries ? m_inputs.retryCacheEntries() : QStringList();
    const QSet<QString> present(entries.cbegin(), entries.cend());
    m_dismissedDropURLs.intersect(present);

    std::optional<QString> newest;
    QDateTime newestDate;
    for (const QString &path : entries) {
        if (m_dismissedDropURLs.contains(path))
            continue;
        const QFileInfo file(path);
        if (!isRetryCacheRecording(file))
            continue;
        const QDateTime modified = file.lastModified();
        if (!modified.isValid())
            continue;
        if (!newest || modified > newestDate) {
            newest = path;
            newestDate = modified;
        }
    }

    const std::optional<QString> previous = m_recoverableDropURL;
    if (newest && newestDate.msecsTo(m_clock.now()) < dropOfferSeconds * 1000) {
        m_recoverableDropURL = newest;
        const QStringList pieces = QFileInfo(*newest).completeBaseName().split(u"__"_s);
        m_recoverableDropHost = pieces.size() >= 2 ? pieces.at(1) : QString();
    } else {
        m_recoverableDropURL.reset();
        m_recoverableDropHost.clear();
    }
    if (m_recoverableDropURL != previous) {
        Q_EMIT recoverableDropURLChanged();
        applySatellites(m_state);
    }
}

void IslandStore::actOnRecoverableDrop(const QString &path, const QString &host)
{
    onRecoverDropRequested(path, host);
    m_dismissedDropURLs.insert(path);
    m_recoverableDropURL.reset();
    m_recoverableDropHost.clear();
    Q_EMIT recoverableDropURLChanged();
    applySatellites(m_state);
}
