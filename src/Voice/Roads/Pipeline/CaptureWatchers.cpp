/*
 * Turns signals from four services into the session's callbacks while a capture records, and hands
 * the recorder the silence and duration limits for the session's host. watch connects three of the
 * sources and notes whether an end word is wanted; armEndWordWatcherIfNeeded later connects and
 * starts the fourth. Each connection sits in its own handle, and disconnectAll cuts them all, so
 * it has to run between one watch and the next. Stopping the end-word watcher is a separate call
 * that disconnectAll does not make.
 */
#include "Voice/Roads/Pipeline/CaptureWatchers.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Listening/EndWord/EndWordWatcherService.h"
#include "Voice/Roads/Pipeline/CaptureMessages.h"
#include "Voice/Roads/Pipeline/SpeechContinuation.h"
#include "Voice/Input/Recording/UtteranceRecorder.h"

#include <algorithm>

CaptureWatchers::CaptureWatchers(Peers peers)
    : m_peers(std::move(peers))
{
}

void CaptureWatchers::watch(const Session &session)
{
    // The session is captured by value, so its flags and start time outlive the caller's object.
    // Assigning the handle does not cut the connection it held before: a second watch without
    // disconnectAll would have every activity handled twice.
    m_silenceConnection = connect(&m_peers.ambient, &AmbientListenerService::activity, this,
                                  [this, session](AmbientListenerService::Activity activity) {
                                      m_peers.speech.handleActivity(activity, session.endOfUtterance, session.aligned,
                                                                    session.wakeSession, session.startedAtMs);
                                  });
    m_forceStopConnection = connect(&m_peers.recorder, &HotkeyCaptureService::silenceAutoStop, this,
                                    [this] { m_peers.autoStop(); });
    // Set before the snapshot signal is connected, so the handler judges by this session's list
    // and not by an earlier one.
    m_requiredPermissions = session.requiredPermissions;
    m_permissionConnection = connect(&m_peers.permissions, &PermissionWatcherService::liveSnapshotDidRefresh, this,
                                     [this] { handlePermissionSnapshot(); });
    m_endWordWatcherActive = session.endWord;
}

void CaptureWatchers::applyPerAppLimits(const QString &host, bool external)
{
    applyPerAppSilence(host, external);
    applyPerAppMaxDuration(host, external);
}

void CaptureWatchers::applyPerAppSilence(const QString &host, bool external)
{
    qint64 milliseconds = m_peers.settings.get(SilencePauseSettings::silenceHysteresisMs);
    if (external) {
        // An application's own delay is passed on unclamped; the recorder bounds it.
        const qint64 override = m_peers.perAppSettings.settings(host).silenceHysteresisMsOverride;
        // Zero or a negative number means the application has no delay of its own. An override of
        // 1500 gives the recorder 1.5 seconds; an override of 0 leaves the user-wide delay in
        // place.
        if (override >= 1)
            milliseconds = override;
    }
    m_peers.recorder.setSilenceAutoStopSeconds(double(milliseconds) / 1000.0);
}

void CaptureWatchers::applyPerAppMaxDuration(const QString &host, bool external)
{
    std::optional<double> limit;
    if (external) {
        const qint64 override = m_peers.perAppSettings.settings(host).maxDictationSecOverride;
        // Clamped to whole seconds before the conversion: 30 becomes 60, 900 becomes 600, and 0
        // leaves the limit empty.
        if (override >= 1)
            limit = double(std::clamp(override, perAppMaxDurationMinSec, perAppMaxDurationMaxSec));
    }
    HotkeyCaptureService &recorder = m_peers.recorder;
    // Passed on even when empty, so a limit set for an earlier host does not carry over. The
    // fallback recorder gets the same value, since either may be the one that captures.
    recorder.setMaxDurationOverrideSec(limit);
    recorder.fallback().setMaxDurationOverrideSec(limit);
    // The capture under way takes the new limit too.
    if (recorder.hasAmbientMaxDurationTimer()) {
        recorder.invalidateAmbientMaxDurationTimer();
        recorder.scheduleAmbientMaxDuration();
    }
}

void CaptureWatchers::armEndWordWatcherIfNeeded()
{
    if (!m_endWordWatcherActive)
        return;
    // Connected before the start, so a match reported right away still reaches the session.
    m_endWordConnection = connect(&m_peers.endWordWatcher, &EndWordWatcherService::didMatchEndWord, this,
                                  [this](const QString &word) { m_peers.endWordMatched(word); });
    m_peers.endWordWatcher.start();
}

void CaptureWatchers::stopEndWordWatcherIfNeeded()
{
    if (!m_endWordWatcherActive)
        return;
    m_peers.endWordWatcher.stop();
    // Cleared so that a second stop, or a late arm, does nothing until watch sets it again. The
    // match connection stays until disconnectAll.
    m_endWordWatcherActive = false;
}

void CaptureWatchers::disconnectAll()
{
    // Disconnecting a handle that was never connected, as the end-word one in a session without an
    // end word, does nothing in Qt, so no checks are needed.
    disconnect(m_silenceConnection);
    disconnect(m_forceStopConnection);
    disconnect(m_endWordConnection);
    disconnect(m_permissionConnection);
    m_peers.speech.cancelProbe();
}

void CaptureWatchers::handlePermissionSnapshot()
{
    if (!m_peers.listening())
        return;
    const PermissionSnapshot live = m_peers.permissions.runtimeSnapshot();
    // A permission counts as lost when the session listed it and its live status is anything but
    // granted. The chain below reports one loss per snapshot: with speech recognition and
    // accessibility both gone, the message is about speech recognition.
    const auto revoked = [&](Permission permission) {
        return m_requiredPermissions.contains(permission) && live.status(permission) != PermissionStatus::Granted;
    };
    // The microphone counts for every session, listed or not.
    if (live.microphone != PermissionStatus::Granted)
        m_peers.permissionLost(CaptureMessages::microphoneRevoked());
    else if (revoked(Permission::SpeechRecognition))
        m_peers.permissionLost(CaptureMessages::speechRecognitionRevoked());
    else if (revoked(Permission::Accessibility))
        m_peers.permissionLost(CaptureMessages::accessibilityRevoked());
    else if (revoked(Permission::InputMonitoring))
        m_peers.permissionLost(CaptureMessages::inputMonitoringRevoked());
}
