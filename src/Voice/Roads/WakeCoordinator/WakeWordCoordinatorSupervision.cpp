/*
 * Runs the coordinator's repeating heartbeat: a beat takes one reading of the detector,
 * permissions, route, leases and ambient audio, and WakeWordCoordinatorSupervisionPolicy picks an
 * action from it. The beat logs the reading together with the chosen action and only then acts, so
 * the event shows the runtime as it was found. A repair goes through
 * ensureListeningForCurrentRoute, a lost authorization through disable; without an action the beat
 * only reports.
 */
#include "Voice/Roads/WakeCoordinator/LiveWakeWordCoordinator.h"

#include "Core/SettingsStore.h"
#include "Health/ManagedService.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"

using namespace Qt::StringLiterals;

namespace
{
using DetectorKind = WakeWordDetectorService::State::Kind;
}

// --- Heartbeat.

void LiveWakeWordCoordinator::startHeartbeat()
{
    // A second start replaces the running timer. Without the cancel two heartbeats would run side
    // by side, and only the newer could still be reached through m_heartbeat.
    if (m_heartbeat)
        m_clock.cancel(*m_heartbeat);
    m_heartbeat = m_clock.scheduleRepeating(heartbeatMs, this, [this] { emitHeartbeat(); });
}

void LiveWakeWordCoordinator::emitHeartbeat()
{
    // A beat that arrives while disengaged neither logs nor repairs, so it cannot bring back a
    // runtime that was switched off.
    if (!m_engaged)
        return;
    WakeWordDetectorService &detector = m_peers.detector;
    const bool permissionsReady = missingPermissions(false).isEmpty();
    const bool routeAllowsWake = speechFeaturesAvailable();
    const bool owned = recoveryIsOwned();
    const bool readyLane = detectorListeningWithReadyLane();
    const bool operational = ambientOperational();
    const bool expected = m_peers.leases.expectsAmbientAudio();
    const bool authorized = m_peers.isAuthorized();
    // The same locals feed the policy, the payload and the repair event, so what is logged is what
    // the decision rested on, even if a service changes meanwhile.
    const WakeWordCoordinatorSupervisionAction action = WakeWordCoordinatorSupervisionPolicy::action(
        m_engaged, m_pausedForDictation, authorized, permissionsReady, routeAllowsWake, owned, readyLane, expected,
        operational);
    const QString state = WakeWordDetectorService::label(detector.state());
    const QVariantMap base = baseDiagnosticPayload(QString());
    QVariantMap extra{
        {u"detector_state"_s, state},
        {u"detector_partials"_s, detector.partialCount()},
        {u"detector_buffers"_s, detector.bufferCount()},
        {u"detector_sf_partials"_s, detector.partialCount()},
        {u"detector_matches"_s, detector.matchCount()},
        {u"detector_sf_buffers"_s, detector.bufferCount()},
        {u"detector_ai_buffers"_s, quint64(0)},
        {u"detector_ai_results"_s, 0},
        {u"detector_recognizer_progress"_s, detector.recognizerProgressCount()},
        {u"output_activity"_s, rawValue(m_peers.outputMonitor.systemOutputActivity())},
        {u"detector_ai_primary_results"_s, 0},
        {u"wake_path"_s, detector.wakeWordPathLabel()},
        {u"paused_for_dictation"_s, m_pausedForDictation},
        {u"last_heard_chars"_s, int(detector.lastHeard().size())},
        {u"authorization_ready"_s, authorized},
        {u"permissions_ready"_s, permissionsReady},
        {u"route_allows_wake"_s, routeAllowsWake},
        {u"ambient_expected"_s, expected},
        {u"ambient_start_in_flight"_s, m_peers.ambient.isStartInFlight()},
        {u"recovery_owned"_s, owned},
        {u"supervision_action"_s, rawValue(action)},
    };
    // Carried over from the coordinator's snapshot instead of being read again. A key the snapshot
    // lacks goes in as an invalid QVariant, so the heartbeat has the same keys at every beat.
    for (const char *key : {"ambient_buffer_sequence", "text_feed_progress", "text_feed_generation_revision",
                            "text_feed_supervision", "text_feed_flat_samples", "recognizer_recovery_exhausted",
                            "music_classifier_advisory"})
        extra.insert(QString::fromLatin1(key), base.value(QString::fromLatin1(key)));
    logLifecycle(u"wake_word_coordinator_heartbeat"_s,
                 u"Wake-word heartbeat — state=%1 partials=%2 matches=%3"_s.arg(state)
                     .arg(detector.partialCount())
                     .arg(detector.matchCount()),
                 EventKind::wakeWord, extra);
    switch (action) {
    case WakeWordCoordinatorSupervisionAction::repairUnownedIdle:
        logLifecycle(u"wake_word_heartbeat_repair_unowned_idle"_s,
                     u"Wake-word heartbeat repairing an unowned idle runtime"_s, EventKind::wakeWord,
                     {{u"detector_ready_lane"_s, readyLane},
                      {u"ambient_expected"_s, expected},
                      {u"ambient_operational"_s, operational}});
        ensureListeningForCurrentRoute(u"wake-word heartbeat found unowned idle runtime"_s);
        break;
    case WakeWordCoordinatorSupervisionAction::disengageUnauthorized:
        // Logged before disable(), so the event is written while the coordinator is still engaged.
        logLifecycle(u"wake_word_heartbeat_disengage_unauthorized"_s,
                     u"Wake-word coordinator disengaged because authorization is unavailable"_s, EventKind::gateDrop);
        disable();
        break;
    case WakeWordCoordinatorSupervisionAction::none:
        break;
    }
}
