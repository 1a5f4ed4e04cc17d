/*
 * Watches a listening detector for three kinds of stall: a text feed that stands still while
 * ambient audio advances, a long streak of failed appends, and voiced audio without recognizer
 * progress. check() tests them in that order on a timer, and each leads to recoverFromStall(),
 * which spends one re-arm of a shared budget, has the detector brought back and restarts the
 * checks. Once the budget is spent the exhausted state is latched. noteActivity() supplies the
 * voiced and silent moments without which a flat feed or missing results count as a quiet room.
 */
#include "Voice/Roads/WakeCoordinator/WakeWordRecognizerLivenessWatchdog.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Roads/WakeCoordinator/WakeWordCoordinatorSettings.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

using namespace Qt::StringLiterals;

namespace
{
using DetectorKind = WakeWordDetectorService::State::Kind;

// Negative when `to` lies before `from`, as after the clock was set back.
double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

// The progress tracker keeps its times as plain seconds; a double holds present-day epoch times to
// the millisecond.
double referenceSeconds(const QDateTime &at)
{
    return double(at.toMSecsSinceEpoch()) / 1000.0;
}
}

WakeWordRecognizerLivenessWatchdog::WakeWordRecognizerLivenessWatchdog(Peers peers, SettingsStore &settings,
                                                                       Clock &clock)
    : m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
{
}

WakeWordRecognizerLivenessWatchdog::~WakeWordRecognizerLivenessWatchdog()
{
    stop();
}

QString WakeWordRecognizerLivenessWatchdog::reasonCode(RecoverySource source)
{
    switch (source) {
    case RecoverySource::ambientAdvancingTextFeedFlat:
        return u"ambient_advancing_text_feed_flat"_s;
    case RecoverySource::speechAppendFailureStreak:
        return u"sf_append_failure_streak"_s;
    case RecoverySource::voicedAudioResultsFlat:
        break;
    }
    return u"voiced_audio_results_flat"_s;
}

double WakeWordRecognizerLivenessWatchdog::stallTimeoutSeconds() const
{
    return m_settings.get(WakeWordCoordinatorSettings::recognizerStallTimeoutSec);
}

// The re-arm count and its window are left alone on purpose: recoverFromStall() ends here, and
// clearing them would give every re-arm a fresh budget. That path also comes from check(), so the
// timer can be cancelled from within its own callback.
void WakeWordRecognizerLivenessWatchdog::start()
{
    stop();
    const QDateTime now = m_clock.now();
    m_recoveryExhausted = false;
    resetBaselines(now);
    m_timer = m_clock.scheduleRepeating(intervalMs, this, [this] { check(); });
}

void WakeWordRecognizerLivenessWatchdog::stop()
{
    if (m_timer) {
        m_clock.cancel(*m_timer);
        m_timer.reset();
    }
}

// Moving m_rearmedAt restarts the grace period as well, so no stall is acted on for the next 8 s.
void WakeWordRecognizerLivenessWatchdog::resetBaselines(const QDateTime &now)
{
    m_rearmedAt = now;
    m_lastProgressAt = now;
    m_lastProgressCount = m_peers.detector.recognizerProgressCount();
    rebaselineTextFeedProgress(now);
}

void WakeWordRecognizerLivenessWatchdog::rebaselineTextFeedProgress(const QDateTime &now)
{
    // Feed count and ambient sequence are taken together, since a stall means the one stands still
    // while the other advances.
    m_progressTracker.rebaseline(m_peers.detector.textInputGenerationRevision(), m_peers.ambient.audioBufferSequence(),
                                 m_peers.detector.textInputProgressCount(), referenceSeconds(now));
}

// Only the latest voiced and silent moments count, and a tie is silence. The window is 3 s longer
// than the stall timeout but at least 15 s: a timeout of 12 gives 15, one of 30 gives 33, so the
// voice that revealed a stall is still recent when the timeout is reached.
bool WakeWordRecognizerLivenessWatchdog::voicedRecently(const QDateTime &now) const
{
    if (!m_lastVoicedAt || (m_lastSilentAt && *m_lastSilentAt >= *m_lastVoicedAt))
        return false;
    const double voicedWindow = std::max(stallTimeoutSeconds() + 3.0, 15.0);
    return secondsBetween(*m_lastVoicedAt, now) <= voicedWindow;
}

// Must agree with the window and budget tests in recoverFromStall(), but opens no window itself.
// An expired window counts as available although its old count still stands.
bool WakeWordRecognizerLivenessWatchdog::rearmBudgetAvailable(const QDateTime &now) const
{
    return !m_stallRecoveryWindowStartedAt
        || secondsBetween(*m_stallRecoveryWindowStartedAt, now) >= recoveryWindowSeconds
        || m_stallRecoveryCount < rearmBudget;
}

void WakeWordRecognizerLivenessWatchdog::check()
{
    WakeWordDetectorService &detector = m_peers.detector;
    QDateTime now = m_clock.now();
    // Nothing to supervise: an idle, paused or acoustic-only runtime only moves its baselines.
    if (!m_peers.isSupervising() || detector.state().kind != DetectorKind::listening
        || !detector.hasActiveTextRecognizerLane()) {
        // Because the grace restarts at each idle check, a detector that starts listening right
        // after one is left alone at the next check, 5 s on, and can be repaired from the one at
        // 10 s.
        resetBaselines(now);
        return;
    }
    const qint64 progress = detector.recognizerProgressCount();
    // Any difference counts, not just an increase, so a counter that starts over is progress too.
    // Progress lifts the exhausted state but returns none of the budget.
    if (progress != m_lastProgressCount) {
        m_lastProgressAt = now;
        m_lastProgressCount = progress;
        m_recoveryExhausted = false;
    }

    const quint64 ambientSequence = m_peers.ambient.audioBufferSequence();
    const quint64 textFeed = detector.textInputProgressCount();
    const quint64 generation = detector.textInputGenerationRevision();
    const bool owned = m_peers.recoveryIsOwned();
    // Any state other than a definite inactive counts as output playing.
    const bool outputProtection = m_peers.outputMonitor.systemOutputActivity() != SystemOutputActivity::inactive;
    const bool graceElapsed = m_rearmedAt && secondsBetween(*m_rearmedAt, now) >= rearmGraceSeconds;
    const bool ownershipExpected = m_peers.ownershipExpected();
    const double nowSeconds = referenceSeconds(now);
    // Measured against the previous check, so it has to come before sample() is handed the new
    // time. With checks every 5 s, one missed check (10 s) still passes as regular, while two (15
    // s) do not.
    const double gap = nowSeconds - m_progressTracker.lastCheckAt;
    const bool irregular = !m_progressTracker.isPrimed || generation != m_progressTracker.generationRevision
        || gap < 0.0 || gap > maximumRegularGapSeconds;
    // Only reached while not paused for a dictation.
    const auto observation = m_progressTracker.sample(
        generation, ambientSequence, textFeed, nowSeconds, maximumRegularGapSeconds, ownershipExpected, false,
        outputProtection, owned, graceElapsed, flatFeedTimeoutSeconds, minimumFlatSamples, rearmBudgetAvailable(now));
    // After a sleep, a clock change or a new feed generation the old figures say nothing about a
    // stall, so the grace starts again and the other tests are skipped too.
    if (irregular) {
        m_rearmedAt = now;
        return;
    }
    const QVariantMap feedFacts{{u"ambient_sequence"_s, ambientSequence}, {u"text_feed_progress"_s, textFeed}};
    switch (observation.action) {
    case WakeWordProducerProgressAction::recoveryExhausted:
        markRecoveryExhausted(observation.flatFor, RecoverySource::ambientAdvancingTextFeedFlat);
        return;
    case WakeWordProducerProgressAction::repairStalledFeed:
        // A flat feed is repaired only if the room spoke lately. In silence the baseline moves to
        // now, so the quiet stretch is not held against the feed once somebody speaks, and the
        // remaining tests still run.
        if (voicedRecently(now)) {
            QVariantMap extra = feedFacts;
            extra.insert(u"reason_code"_s, reasonCode(RecoverySource::ambientAdvancingTextFeedFlat));
            extra.insert(u"stalled_for_sec"_s, qint64(observation.flatFor));
            extra.insert(u"music_classifier_advisory"_s, false);
            extra.insert(u"output_activity"_s, u"inactive"_s);
            extra.insert(u"wake_path"_s, detector.wakeWordPathLabel());
            log(u"wake_word_text_feed_liveness_recovery"_s,
                u"Wake-word text feed stalled while ambient callbacks continued"_s, EventKind::wakeWord, extra);
            recoverFromStall(observation.flatFor, RecoverySource::ambientAdvancingTextFeedFlat);
            return;
        }
        log(u"wake_word_text_feed_stall_waived_silent_room"_s,
            u"Text feed flat during silence — healthy idle, repair waived"_s, EventKind::wakeWord, feedFacts);
        rebaselineTextFeedProgress(now);
        break;
    case WakeWordProducerProgressAction::observeFlatFeed:
    case WakeWordProducerProgressAction::rebaseline:
        break;
    }

    // Appends failing while the gate passes buffers: the request no longer takes audio.
    if (detector.isSpeechLaneOperational() && detector.speechLaneStarvationStreak() >= slotStarvationStreak
        && graceElapsed && !m_peers.recoveryIsOwned() && rearmBudgetAvailable(now)) {
        QVariantMap extra = feedFacts;
        extra.insert(u"reason_code"_s, reasonCode(RecoverySource::speechAppendFailureStreak));
        extra.insert(u"append_failure_streak"_s, detector.speechLaneStarvationStreak());
        extra.insert(u"wake_path"_s, detector.wakeWordPathLabel());
        log(u"wake_word_sf_slot_starvation_recovery"_s,
            u"SF request slot starved — appends failing while the speech gate passes buffers"_s, EventKind::wakeWord,
            extra);
        const double stalledFor = secondsBetween(m_lastProgressAt.value_or(now), now);
        recoverFromStall(stalledFor, RecoverySource::speechAppendFailureStreak);
        return;
    }

    // A voiced room the recognisers have not heard for longer than the stall timeout.
    if (m_recoveryExhausted || !graceElapsed || !voicedRecently(now))
        return;
    // With a timeout of 12 s and progress last seen at 0 s, the checks at 5 s and 10 s pass and
    // the one at 15 s re-arms, provided the room was voiced and the last partial is at least 1.5 s
    // old. A fresher partial postpones it to a later check, as a re-arm would cut off the phrase
    // being recognised.
    const double stalledFor = secondsBetween(m_lastProgressAt.value_or(now), now);
    const QDateTime lastPartial = detector.lastPartialAt();
    if (stalledFor < stallTimeoutSeconds()
        || (lastPartial.isValid() && secondsBetween(lastPartial, now) < settleSeconds))
        return;
    recoverFromStall(stalledFor, RecoverySource::voicedAudioResultsFlat);
}

bool WakeWordRecognizerLivenessWatchdog::recoverFromStall(double stalledFor, RecoverySource source)
{
    if (!m_peers.isSupervising() || m_peers.detector.state().kind != DetectorKind::listening)
        return false;
    const QDateTime now = m_clock.now();
    // The window opens with its first re-arm, not at fixed times. Re-arms at 0, 20 and 40 s use up
    // the three; a stall at 60 s is marked exhausted, and one at 180 s or later opens a new window
    // with a count of zero.
    if (!m_stallRecoveryWindowStartedAt
        || secondsBetween(*m_stallRecoveryWindowStartedAt, now) >= recoveryWindowSeconds) {
        m_stallRecoveryWindowStartedAt = now;
        m_stallRecoveryCount = 0;
        m_recoveryExhausted = false;
    }
    if (m_stallRecoveryCount >= rearmBudget) {
        markRecoveryExhausted(stalledFor, source);
        return false;
    }
    ++m_stallRecoveryCount;
    const qint64 wholeSeconds = qint64(stalledFor);
    log(u"wake_word_recognizer_liveness_recovery_rearm"_s,
        u"Wake-word recognizer liveness watchdog re-arming — voiced audio present but recognizer progress "
        "stalled %1s"_s.arg(wholeSeconds),
        EventKind::wakeWord,
        {{u"reason_code"_s, reasonCode(source)},
         {u"stalled_for_sec"_s, wholeSeconds},
         {u"attempt"_s, m_stallRecoveryCount},
         {u"wake_path"_s, m_peers.detector.wakeWordPathLabel()},
         {u"ai_primary_results"_s, 0},
         {u"match_count"_s, m_peers.detector.matchCount()}});
    // Re-armed before start(), so the new baselines are read from the detector after it was
    // brought back, not from the stalled one.
    m_peers.rearm(u"recognizer liveness watchdog: "_s + reasonCode(source), now);
    start();
    return true;
}

void WakeWordRecognizerLivenessWatchdog::markRecoveryExhausted(double stalledFor, RecoverySource source)
{
    // Latched, so repeated checks of the same stall log the exhaustion once.
    if (m_recoveryExhausted)
        return;
    m_recoveryExhausted = true;
    log(u"wake_word_recognizer_liveness_recovery_exhausted"_s,
        u"Wake-word recognizer liveness recovery exhausted — explicit route repair required"_s, EventKind::error,
        {{u"reason_code"_s, reasonCode(source)},
         {u"stalled_for_sec"_s, qint64(stalledFor)},
         {u"wake_path"_s, m_peers.detector.wakeWordPathLabel()},
         {u"attempts"_s, m_stallRecoveryCount}});
}

// Unlike resetBaselines() this leaves m_rearmedAt alone, so an ambient recovery does not extend
// the grace period.
void WakeWordRecognizerLivenessWatchdog::rebaselineAfterAmbientRecovery(const QDateTime &now)
{
    m_lastProgressAt = now;
    m_lastProgressCount = m_peers.detector.recognizerProgressCount();
    rebaselineTextFeedProgress(now);
}

void WakeWordRecognizerLivenessWatchdog::noteActivity(bool voiced, const QDateTime &now)
{
    if (voiced)
        m_lastVoicedAt = now;
    else
        m_lastSilentAt = now;
}

bool WakeWordRecognizerLivenessWatchdog::takeExhaustedRecovery()
{
    if (!m_recoveryExhausted)
        return false;
    // Clearing the flag alone would not be enough: with the count still at 3 in an open window,
    // the next stall would be exhausted again without a single re-arm.
    m_recoveryExhausted = false;
    m_stallRecoveryCount = 0;
    m_stallRecoveryWindowStartedAt.reset();
    return true;
}

void WakeWordRecognizerLivenessWatchdog::log(const QString &step, const QString &message, EventKind kind,
                                             const QVariantMap &extra)
{
    m_peers.log(step, message, kind, extra);
}
