/*
 * Watches an engaged wake-word runtime and repairs it. The heartbeat gathers readiness facts, logs
 * them and lets the supervision policy choose between nothing, re-arming and disabling. The
 * liveness watchdog compares detector and ambient counters from tick to tick, and
 * recoverFromRecognizerStall restarts the detector when they show a stall. A warm-up error for
 * missing audio takes a separate path, which refreshes the ambient route and retries later or
 * defers. Stall and missing-audio repairs are each limited by a count within a time window, and
 * delayed steps carry m_lifecycleGeneration so that they do nothing once the runtime has moved on.
 */
#include "Voice/WakeCoordinator/LiveWakeWordCoordinator.h"

#include "Core/SettingsStore.h"
#include "Health/ManagedService.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/AmbientMicLeaseController.h"
#include "Voice/SystemAudioOutputMonitorService.h"
#include "Voice/WakeCoordinator/WakeWordCoordinatorSettings.h"


using namespace Qt::StringLiterals;

namespace
{
using DetectorKind = WakeWordDetectorService::State::Kind;

// The result is signed: when to lies before from, as after a backward clock step, it is negative
// and a test such as >= reads as not yet due. 1500 ms gives 1.5.
double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

// The progress tracker keeps time as plain seconds. Both rebaseline and sample must be given times
// from this conversion, because the gap between ticks is the difference of the two.
double referenceSeconds(const QDateTime &at)
{
    return double(at.toMSecsSinceEpoch()) / 1000.0;
}
}

// The voiced case leaves the switch and shares the last return, so the function yields a code on
// every path.
QString LiveWakeWordCoordinator::reasonCode(RecognizerRecoverySource source)
{
    switch (source) {
    case RecognizerRecoverySource::ambientAdvancingTextFeedFlat:
        return u"ambient_advancing_text_feed_flat"_s;
    case RecognizerRecoverySource::sfAppendFailureStreak:
        return u"sf_append_failure_streak"_s;
    case RecognizerRecoverySource::voicedAudioResultsFlat:
        break;
    }
    return u"voiced_audio_results_flat"_s;
}

// Read from the settings at each use, not kept in a field, so the watchdog needs no restart to see
// another value.
double LiveWakeWordCoordinator::stallTimeoutSeconds() const
{
    return m_settings.get(WakeWordCoordinatorSettings::recognizerStallTimeoutSec);
}

// --- Heartbeat.

void LiveWakeWordCoordinator::startHeartbeat()
{
    // A second call must cancel the running timer first. Overwriting m_heartbeat would lose its
    // id, and two heartbeats would then log and repair side by side.
    if (m_heartbeat)
        m_clock.cancel(*m_heartbeat);
    m_heartbeat = m_clock.scheduleRepeating(heartbeatMs, this, [this] { emitHeartbeat(); });
}

// The policy's inputs are taken into locals once, so the logged event and the chosen action rest
// on the same readings. The heartbeat event is written before the action runs and therefore shows
// the state that led to a repair.
void LiveWakeWordCoordinator::emitHeartbeat()
{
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
    // This method decides nothing itself: it passes the facts on and carries out the answer in the
    // switch below. m_engaged is known to be true here because of the guard above.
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
    // Just these keys are copied from the base payload. One that the payload lacks comes back as
    // an invalid QVariant and is still inserted, so the event keeps the same set of keys from beat
    // to beat.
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
        logLifecycle(u"wake_word_heartbeat_disengage_unauthorized"_s,
                     u"Wake-word coordinator disengaged because authorization is unavailable"_s, EventKind::gateDrop);
        // The event is logged before disable(), while the coordinator is still engaged.
        disable();
        break;
    case WakeWordCoordinatorSupervisionAction::none:
        break;
    }
}

// --- Recognizer liveness.

void LiveWakeWordCoordinator::startRecognizerLivenessWatchdog()
{
    // This also ends a stall repair: recoverFromRecognizerStall calls it after re-arming, which
    // clears the exhausted flag and begins a new grace period. The recovery window and its count
    // are left alone, so restarting the watchdog does not refill the budget.
    stopRecognizerLivenessWatchdog();
    const QDateTime now = m_clock.now();
    m_recognizerRecoveryExhausted = false;
    resetLivenessBaselines(now);
    m_liveness = m_clock.scheduleRepeating(livenessIntervalMs, this, [this] { checkRecognizerLiveness(); });
}

void LiveWakeWordCoordinator::stopRecognizerLivenessWatchdog()
{
    if (m_liveness) {
        m_clock.cancel(*m_liveness);
        m_liveness.reset();
    }
}

// Treats now as the latest progress, so that stall time never includes an idle or paused stretch.
// After a pause of ten minutes the next check measures from the last idle tick and not 600 seconds
// back. Moving m_recognizerRearmedAt also restarts the grace period.
void LiveWakeWordCoordinator::resetLivenessBaselines(const QDateTime &now)
{
    m_recognizerRearmedAt = now;
    m_lastRecognizerProgressAt = now;
    m_lastRecognizerProgressCount = m_peers.detector.recognizerProgressCount();
    rebaselineTextFeedProgress(now);
}

// Stores the current generation, ambient sequence and text progress as the tracker's new
// reference, without touching the progress times used by the voiced-room test.
void LiveWakeWordCoordinator::rebaselineTextFeedProgress(const QDateTime &now)
{
    m_progressTracker.rebaseline(m_peers.detector.textInputGenerationRevision(), m_peers.ambient.audioBufferSequence(),
                                 m_peers.detector.textInputProgressCount(), referenceSeconds(now));
}

bool LiveWakeWordCoordinator::voicedRecently(const QDateTime &now) const
{
    // Silence wins a tie: a silent mark at the same instant as the voiced one, or later, means the
    // room is not voiced.
    if (!m_lastVoicedAt || (m_lastSilentAt && *m_lastSilentAt >= *m_lastVoicedAt))
        return false;
    // The window outlasts the stall timeout by 3 seconds and is at least 15. A timeout of 8 gives
    // 15, one of 20 gives 23. Were it shorter than the timeout, a voice could drop out of the
    // window before the stall had lasted long enough to act on.
    const double voicedWindow = std::max(stallTimeoutSeconds() + 3.0, 15.0);
    return secondsBetween(*m_lastVoicedAt, now) <= voicedWindow;
}

// Only answers the question. Opening a window and resetting the count is left to
// recoverFromRecognizerStall, so an expired window counts as a full budget here although the old
// count is still stored.
bool LiveWakeWordCoordinator::rearmBudgetAvailable(const QDateTime &now) const
{
    return !m_stallRecoveryWindowStartedAt || secondsBetween(*m_stallRecoveryWindowStartedAt, now) >= recoveryWindowSeconds
        || m_stallRecoveryCount < rearmBudget;
}

// Makes three tests in turn: a flat text feed under advancing ambient audio, a streak of failed
// appends, and a voiced room without recogniser progress. Each attempted repair ends the tick,
// because recoverFromRecognizerStall may have replaced the timer and the baselines on which the
// later tests rely.
void LiveWakeWordCoordinator::checkRecognizerLiveness()
{
    WakeWordDetectorService &detector = m_peers.detector;
    QDateTime now = m_clock.now();
    // Nothing to supervise: an idle, paused or acoustic-only runtime only moves its baselines.
    if (!m_engaged || m_pausedForDictation || detector.state().kind != DetectorKind::listening
        || !detector.hasActiveTextRecognizerLane()) {
        resetLivenessBaselines(now);
        return;
    }
    const qint64 progress = detector.recognizerProgressCount();
    // Tests for a difference and not for growth, because the detector's partial count goes back to
    // zero with a new loop. Waiting for a larger value would miss real progress until the old
    // count was passed. Progress also lifts the exhausted flag.
    if (progress != m_lastRecognizerProgressCount) {
        m_lastRecognizerProgressAt = now;
        m_lastRecognizerProgressCount = progress;
        m_recognizerRecoveryExhausted = false;
    }

    const quint64 ambientSequence = m_peers.ambient.audioBufferSequence();
    const quint64 textFeed = detector.textInputProgressCount();
    const quint64 generation = detector.textInputGenerationRevision();
    const bool owned = recoveryIsOwned();
    // An unavailable reading counts as protection too: only a plain inactive answer from the
    // monitor lifts it.
    const bool outputProtection = m_peers.outputMonitor.systemOutputActivity() != SystemOutputActivity::inactive;
    const bool graceElapsed = m_recognizerRearmedAt && secondsBetween(*m_recognizerRearmedAt, now) >= rearmGraceSeconds;
    // Holds when authorization, permissions, route, lanes and ambient audio are all in place, so
    // that none of them explains a feed that stands still.
    const bool ownershipExpected = m_engaged && m_peers.isAuthorized() && missingPermissions(false).isEmpty()
        && speechFeaturesAvailable() && detector.hasReadyWakeLane() && detector.hasActiveTextRecognizerLane()
        && ambientOperational() && m_peers.leases.expectsAmbientAudio();
    const double nowSeconds = referenceSeconds(now);
    // The gap and the irregular flag describe the tracker as the previous tick left it, so they
    // have to be worked out before sample() is called.
    const double gap = nowSeconds - m_progressTracker.lastCheckAt;
    const bool irregular = !m_progressTracker.isPrimed || generation != m_progressTracker.generationRevision
        || gap < 0.0 || gap > maximumRegularGapSeconds;
    const auto observation = m_progressTracker.sample(generation, ambientSequence, textFeed, nowSeconds,
                                                      maximumRegularGapSeconds, ownershipExpected, m_pausedForDictation,
                                                      outputProtection, owned, graceElapsed, flatFeedTimeoutSeconds,
                                                      minimumFlatSamples, rearmBudgetAvailable(now));
    // After a first sample, a new generation or an uneven gap between ticks, differences to the
    // last tick prove nothing. The tick renews the grace period and skips the remaining tests.
    if (irregular) {
        m_recognizerRearmedAt = now;
        return;
    }
    const QVariantMap feedFacts{{u"ambient_sequence"_s, ambientSequence}, {u"text_feed_progress"_s, textFeed}};
    switch (observation.action) {
    case WakeWordProducerProgressAction::recoveryExhausted:
        markRecognizerRecoveryExhausted(observation.flatFor, RecognizerRecoverySource::ambientAdvancingTextFeedFlat);
        return;
    case WakeWordProducerProgressAction::repairStalledFeed:
        if (voicedRecently(now)) {
            QVariantMap extra = feedFacts;
            extra.insert(u"reason_code"_s, reasonCode(RecognizerRecoverySource::ambientAdvancingTextFeedFlat));
            extra.insert(u"stalled_for_sec"_s, qint64(observation.flatFor));
            extra.insert(u"music_classifier_advisory"_s, false);
            extra.insert(u"output_activity"_s, u"inactive"_s);
            extra.insert(u"wake_path"_s, detector.wakeWordPathLabel());
            logLifecycle(u"wake_word_text_feed_liveness_recovery"_s,
                         u"Wake-word text feed stalled while ambient callbacks continued"_s, EventKind::wakeWord, extra);
            recoverFromRecognizerStall(observation.flatFor, RecognizerRecoverySource::ambientAdvancingTextFeedFlat);
            return;
        }
        logLifecycle(u"wake_word_text_feed_stall_waived_silent_room"_s,
                     u"Text feed flat during silence — healthy idle, repair waived"_s, EventKind::wakeWord, feedFacts);
        // Without a new baseline the same flat stretch would go on counting. The switch is then
        // left normally, so the append and voiced-room tests below still run in this tick.
        rebaselineTextFeedProgress(now);
        break;
    case WakeWordProducerProgressAction::observeFlatFeed:
    case WakeWordProducerProgressAction::rebaseline:
        break;
    }

    // Appends failing while the gate passes buffers: the request no longer takes audio.
    if (detector.isSFSpeechProducerOperational() && detector.sfSlotStarvationStreak() >= slotStarvationStreak
        && graceElapsed && !recoveryIsOwned() && rearmBudgetAvailable(now)) {
        QVariantMap extra = feedFacts;
        extra.insert(u"reason_code"_s, reasonCode(RecognizerRecoverySource::sfAppendFailureStreak));
        extra.insert(u"append_failure_streak"_s, detector.sfSlotStarvationStreak());
        extra.insert(u"wake_path"_s, detector.wakeWordPathLabel());
        logLifecycle(u"wake_word_sf_slot_starvation_recovery"_s,
                     u"SF request slot starved — appends failing while the speech gate passes buffers"_s,
                     EventKind::wakeWord, extra);
        // With no progress time recorded, value_or(now) makes the stall 0 seconds.
        const double stalledFor = secondsBetween(m_lastRecognizerProgressAt.value_or(now), now);
        recoverFromRecognizerStall(stalledFor, RecognizerRecoverySource::sfAppendFailureStreak);
        return;
    }

    // A voiced room the recognisers have not heard for longer than the stall timeout.
    if (m_recognizerRecoveryExhausted || !graceElapsed || !voicedRecently(now))
        return;
    // Reached only when recovery is not exhausted, the grace period is over and the room was
    // voiced recently.
    const double stalledFor = secondsBetween(m_lastRecognizerProgressAt.value_or(now), now);
    // A partial younger than settleSeconds holds the repair back even if the counted stall is long
    // enough.
    const QDateTime lastPartial = detector.lastPartialAt();
    if (stalledFor < stallTimeoutSeconds()
        || (lastPartial.isValid() && secondsBetween(lastPartial, now) < settleSeconds))
        return;
    recoverFromRecognizerStall(stalledFor, RecognizerRecoverySource::voicedAudioResultsFlat);
}

// The place where the stall budget is spent. It returns true only after a re-arm, and false when
// the runtime is no longer listening or the budget is used up.
bool LiveWakeWordCoordinator::recoverFromRecognizerStall(double stalledFor, RecognizerRecoverySource source)
{
    if (!m_engaged || m_pausedForDictation || m_peers.detector.state().kind != DetectorKind::listening)
        return false;
    const QDateTime now = m_clock.now();
    // The window is fixed, not sliding: it opens with a repair, and the first repair after
    // recoveryWindowSeconds opens the next one at count 0. With a budget of 3, for example, three
    // repairs raise the count to 3 and a fourth in the same window is reported as exhausted.
    if (!m_stallRecoveryWindowStartedAt || secondsBetween(*m_stallRecoveryWindowStartedAt, now) >= recoveryWindowSeconds) {
        m_stallRecoveryWindowStartedAt = now;
        m_stallRecoveryCount = 0;
        m_recognizerRecoveryExhausted = false;
    }
    if (m_stallRecoveryCount >= rearmBudget) {
        markRecognizerRecoveryExhausted(stalledFor, source);
        return false;
    }
    ++m_stallRecoveryCount;
    const qint64 wholeSeconds = qint64(stalledFor);
    logLifecycle(u"wake_word_recognizer_liveness_recovery_rearm"_s,
                 u"Wake-word recognizer liveness watchdog re-arming — voiced audio present but recognizer progress "
                 "stalled %1s"_s.arg(wholeSeconds),
                 EventKind::wakeWord,
                 {{u"reason_code"_s, reasonCode(source)},
                  {u"stalled_for_sec"_s, wholeSeconds},
                  {u"attempt"_s, m_stallRecoveryCount},
                  {u"wake_path"_s, m_peers.detector.wakeWordPathLabel()},
                  {u"ai_primary_results"_s, 0},
                  {u"match_count"_s, m_peers.detector.matchCount()}});
    // The stop has to come before the reconcile, because a detector that still listens with a
    // ready lane treats start() as already done.
    m_peers.detector.stop();
    m_engagedAt = now;
    reconcileDetectorForCurrentRoute(u"recognizer liveness watchdog: "_s + reasonCode(source), false);
    // Comes last so that the baselines are read from the restarted detector and not from the
    // session just stopped.
    startRecognizerLivenessWatchdog();
    return true;
}

// Reports once per exhaustion. The flag silences further calls until recogniser progress, a new
// recovery window or a restarted watchdog clears it.
void LiveWakeWordCoordinator::markRecognizerRecoveryExhausted(double stalledFor, RecognizerRecoverySource source)
{
    if (m_recognizerRecoveryExhausted)
        return;
    m_recognizerRecoveryExhausted = true;
    logLifecycle(u"wake_word_recognizer_liveness_recovery_exhausted"_s,
                 u"Wake-word recognizer liveness recovery exhausted — explicit route repair required"_s,
                 EventKind::error,
                 {{u"reason_code"_s, reasonCode(source)},
                  {u"stalled_for_sec"_s, qint64(stalledFor)},
                  {u"wake_path"_s, m_peers.detector.wakeWordPathLabel()},
                  {u"attempts"_s, m_stallRecoveryCount}});
}

// --- No ambient audio during the detector's warm-up.

bool LiveWakeWordCoordinator::recoverFromNoAmbientBufferWarmupError(const QString &message)
{
    // A false answer leaves the error to the caller. True means that this path has taken it over,
    // even where it only defers and rebuilds nothing.
    if (!message.contains(m_noAmbientBufferWarmupError) || !m_engaged || m_pausedForDictation)
        return false;
    // Raised before the branches, so that a deferral holds it as well. The retry timer and the end
    // of a timed deferral lower it again.
    m_recoveryInFlight = true;
    const QDateTime now = m_clock.now();
    // Errors belong to one incident while each follows the last within
    // noBufferIncidentResetSeconds. The old time must be compared before the next line overwrites
    // it.
    if (m_lastNoBufferErrorAt && secondsBetween(*m_lastNoBufferErrorAt, now) > noBufferIncidentResetSeconds)
        m_noBufferConsecutiveRecoveries = 0;
    m_lastNoBufferErrorAt = now;

    if (m_peers.ambientHealth.currentHealth().kind() == ServiceHealth::Kind::Failed) {
        // The ambient listener's own recovery brings it back to listening, and that revives us.
        logLifecycle(u"wake_word_detector_no_ambient_buffers_ambient_failed"_s,
                     u"Wake-word no-buffer recovery deferred — ambient mic is down; reviving when it recovers (no "
                     "churn, no disable)"_s,
                     EventKind::error, {{u"error"_s, message}});
        // This branch counts no rebuild and sets no timer; it only leaves the mark for the
        // revival.
        m_pendingRevivalAfterAmbientRecovery = true;
        return true;
    }
    // The count holds rebuilds already made and the test is strictly greater. With a limit of 3, a
    // fourth rebuild still goes ahead at count 3 and raises it to 4, and the next error of the
    // incident trips the breaker.
    if (m_noBufferConsecutiveRecoveries > noBufferBreakerRebuilds) {
        logLifecycle(u"wake_word_detector_no_ambient_buffers_circuit_breaker"_s,
                     u"Wake-word no-buffer recovery circuit breaker tripped — %1 consecutive rebuilds without "
                     "recovery; pausing rebuilds until ambient recovers"_s.arg(m_noBufferConsecutiveRecoveries),
                     EventKind::error,
                     {{u"error"_s, message},
                      {u"consecutive_recoveries"_s, m_noBufferConsecutiveRecoveries},
                      {u"incident_reset_sec"_s, noBufferIncidentResetSeconds}});
        m_pendingRevivalAfterAmbientRecovery = true;
        // Counted from this error, whereas the window case below counts from the start of its
        // window.
        deferNoBufferRecovery(now.addMSecs(qint64(noBufferIncidentResetSeconds * 1000)));
        return true;
    }
    // A second limit beside the breaker: it counts rebuilds in a fixed window, even when long gaps
    // between errors keep resetting the incident count.
    if (!m_noBufferWindowStartedAt || secondsBetween(*m_noBufferWindowStartedAt, now) >= recoveryWindowSeconds) {
        m_noBufferWindowStartedAt = now;
        m_noBufferRecoveryCount = 0;
    }
    if (m_noBufferRecoveryCount >= noBufferRebuildsPerWindow) {
        logLifecycle(u"wake_word_detector_no_ambient_buffers_recovery_exhausted"_s,
                     u"Wake-word detector no-buffer recovery window exhausted — pausing rebuilds until ambient "
                     "recovers"_s,
                     EventKind::error,
                     {{u"error"_s, message},
                      {u"recovery_count"_s, m_noBufferRecoveryCount},
                      {u"recovery_window_seconds"_s, recoveryWindowSeconds}});
        m_pendingRevivalAfterAmbientRecovery = true;
        // Waits only for what is left of the window: if 40 of, say, 600 seconds have passed, the
        // deferral lasts 560.
        deferNoBufferRecovery(m_noBufferWindowStartedAt->addMSecs(qint64(recoveryWindowSeconds * 1000)));
        return true;
    }

    ++m_noBufferRecoveryCount;
    ++m_noBufferConsecutiveRecoveries;
    // Captured now, so that the retry below belongs to this lifecycle alone.
    const quint64 generation = m_lifecycleGeneration;
    logLifecycle(u"wake_word_detector_no_ambient_buffers_recover"_s,
                 u"Wake-word detector had no ambient buffers — rebuilding ambient before retry"_s, EventKind::wakeWord,
                 {{u"error"_s, message},
                  {u"recovery_count"_s, m_noBufferRecoveryCount},
                  {u"recovery_max"_s, noBufferRebuildsPerWindow}});
    // Stopping first drops the detector's buffer subscription before the ambient route underneath
    // it is refreshed.
    m_peers.detector.stop();
    const QString trigger = u"wake-word detector warmup received no ambient buffers"_s;
    m_peers.ambient.requestRouteRefresh(trigger, false);
    m_peers.leases.reconcile(trigger, QString());
    QPointer<LiveWakeWordCoordinator> self(this);
    m_clock.schedule(noBufferRetryDelayMs, this, [self, generation] {
        // A retry whose runtime was disengaged, paused or moved to another generation during the
        // delay changes nothing.
        if (!self || !self->m_engaged || self->m_pausedForDictation || self->m_lifecycleGeneration != generation)
            return;
        self->m_recoveryInFlight = false;
        self->m_engagedAt = self->m_clock.now();
        self->reconcileDetectorForCurrentRoute(u"wake-word detector no-buffer recovery retry"_s, false);
    });
    return true;
}

// A deferral with a healthy ambient listener waits for no ambient transition: it ends with its
// window, giving the repair back to the heartbeat and the routing.
void LiveWakeWordCoordinator::deferNoBufferRecovery(const QDateTime &endsAt)
{
    // Only one deferral is pending at a time; a later one replaces the earlier end.
    if (m_noBufferDeferralEnd)
        m_clock.cancel(*m_noBufferDeferralEnd);
    const quint64 generation = m_lifecycleGeneration;
    // An end that already lies in the past gives a delay of 0, not a negative one.
    const qint64 delayMs = std::max<qint64>(m_clock.now().msecsTo(endsAt), 0);
    m_noBufferDeferralEnd = m_clock.schedule(delayMs, this, [this, generation] {
        m_noBufferDeferralEnd.reset();
        endDeferredNoBufferRecovery(generation);
    });
}

// Does nothing if the lifecycle has changed or the revival mark is already down. Otherwise it only
// lowers the two flags: the detector is not started here.
void LiveWakeWordCoordinator::endDeferredNoBufferRecovery(quint64 generation)
{
    if (generation != m_lifecycleGeneration || !m_pendingRevivalAfterAmbientRecovery)
        return;
    m_pendingRevivalAfterAmbientRecovery = false;
    m_recoveryInFlight = false;
    logLifecycle(u"wake_word_detector_no_ambient_buffers_deferral_ended"_s,
                 u"Wake-word no-buffer recovery deferral ended with its window — runtime open to repair"_s,
                 EventKind::wakeWord);
}
