// A failing recogniser is given a few fresh requests, each later than the last; a "no speech"
// answer is no failure, but one that comes back at once, again and again, slows the retries down.
#include "Voice/Listening/WakeWord/WakeWordSpeechLaneRecovery.h"

#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordLogging.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Counts failed installs, not recognition errors: runRearm hands it, with the two delays below, to
// the policy that picks retry or exhausted.
constexpr int kRearmMaximumAttempts = 2;
constexpr double kRearmBaseDelay = 1.0;
constexpr double kRearmMaximumDelay = 8.0;
// "No speech" within this long of an install counts as a fast reject.
constexpr qint64 kFastBenignRejectMs = 5'000;
// The third fast "no speech" in a row is the first to wait 1.5 s instead of 0.3 s.
constexpr int kFastBenignRejectStreakLimit = 3;
constexpr double kBenignDelay = 0.3;
constexpr double kRepeatedBenignDelay = 1.5;
constexpr double kMaximumErrorDelay = 8.0;
}

WakeWordSpeechLaneRecovery::WakeWordSpeechLaneRecovery(const WakeWordSpeechLanePeers &detector, Lane lane, Clock &clock,
                                                       QObject *context)
    : m_detector(detector)
    , m_lane(std::move(lane))
    , m_clock(clock)
    , m_context(context)
{
}

// Clearing the identifier, not just the timer, makes a callback that still arrives fail the
// comparison in runRearm. The attempt count restarts here and after a successful install, but not
// in scheduleRearm, because retries pass through that method and must keep counting.
void WakeWordSpeechLaneRecovery::cancelRearm()
{
    cancelTimer();
    m_rearmID.reset();
    m_rearmAttempts = 0;
}

// At most one re-arm is pending: a new call cancels the previous timer and replaces its
// identifier, so the latest setup, delay and reason win.
void WakeWordSpeechLaneRecovery::scheduleRearm(const QString &setupID, double delaySeconds, const QString &reason)
{
    cancelTimer();
    const QUuid rearmID = QUuid::createUuid();
    m_rearmID = rearmID;
    m_detector.refreshPublishedLaneState();
    log(u"wake_sf_rearm_scheduled"_s, u"SFSpeech producer re-arm scheduled"_s,
        {{u"setup_id"_s, setupID},
         {u"reason"_s, reason},
         {u"delay_ms"_s, qint64(std::llround(delaySeconds * 1000.0))},
         {u"active_text_producers"_s, m_detector.activeProducerCount()}});
    // The delay is rounded to whole milliseconds, so 1.5 s becomes 1500. The lambda copies its
    // arguments because it runs long after this call has returned.
    m_rearmTask = m_clock.schedule(qint64(std::llround(delaySeconds * 1000.0)), m_context,
                                   [this, rearmID, setupID, reason] { runRearm(rearmID, setupID, reason); });
}

void WakeWordSpeechLaneRecovery::runRearm(const QUuid &rearmID, const QString &setupID, const QString &reason)
{
    // This timer has fired, so its handle is dropped first. From here on, a set handle means that
    // a newer re-arm was scheduled during this run, which the guard below relies on.
    m_rearmTask.reset();
    // A replaced or cancelled re-arm fails the first test; a detector that has stopped or moved to
    // another setup fails the second.
    if (m_rearmID != rearmID || m_detector.activeSetupID() != setupID)
        return;
    // Runs on every return below. If this run schedules a retry, the member already holds the new
    // identifier and a live timer, so it is left alone; clearing it would make the retry reject
    // itself.
    const auto finish = qScopeGuard([this, rearmID] {
        if (m_rearmID == rearmID && !m_rearmTask)
            m_rearmID.reset();
    });
    // A suspended route is not counted as a failed attempt and gets no retry: the whole detector
    // is stopped before any install is tried.
    if (m_lane.shouldSuspendForBluetoothRoute()) {
        log(u"wake_sf_rearm_route_suspended"_s, u"SFSpeech producer re-arm cancelled on suspended route"_s,
            EventKind::gateDrop, {{u"setup_id"_s, setupID}, {u"reason"_s, reason}});
        m_detector.stopDetector();
        return;
    }
    const auto error = m_lane.install();
    if (!error) {
        // A later failure gets the full set of attempts again. The consecutive recognition errors
        // are not cleared here, so a recogniser that installs well but keeps failing still adds up
        // towards its cap.
        m_rearmAttempts = 0;
        m_lane.installRecycles(setupID);
        m_detector.refreshPublishedLaneState();
        log(u"wake_sf_rearm_ready"_s, u"SFSpeech producer re-arm completed"_s,
            {{u"setup_id"_s, setupID},
             {u"reason"_s, reason},
             {u"active_text_producers"_s, m_detector.activeProducerCount()}});
        return;
    }
    // Whatever the failed install left behind is ended before a retry. The count is raised first,
    // so the policy sees 1 for the first failure.
    m_lane.tearDown();
    const int failed = ++m_rearmAttempts;
    const auto action = WakeWordSpeechLaneRecoveryPolicy::action(failed, kRearmMaximumAttempts, kRearmBaseDelay,
                                                                 kRearmMaximumDelay);
    log(u"wake_sf_rearm_failed"_s, u"SFSpeech producer re-arm failed"_s, EventKind::error,
        {{u"setup_id"_s, setupID},
         {u"reason"_s, reason},
         {u"error"_s, error->description()},
         {u"acoustic_lane_state"_s, m_detector.acousticLaneStateLabel()},
         {u"active_text_lane"_s, m_detector.published.hasActiveTextRecognizerLane()},
         {u"failed_attempts"_s, failed},
         {u"recovery_action"_s,
          action.exhausted ? u"exhausted"_s : u"retry(after: %1)"_s.arg(action.delaySeconds, 0, 'f', 1)}});
    if (!action.exhausted) {
        scheduleRearm(setupID, action.delaySeconds, reason);
        return;
    }
    // No timer is set on this path, so the lane stays down until something else schedules or
    // installs it.
    m_detector.markTextLaneFailure(error->description());
    log(u"wake_sf_ensemble_recovery_exhausted"_s,
        u"SFSpeech ensemble recovery exhausted; remaining lane state is explicit"_s, EventKind::error,
        {{u"setup_id"_s, setupID}, {u"ai_active"_s, false}, {u"path"_s, m_detector.published.wakeWordPathLabel()}});
}

// Sorts an error in a fixed order: stale ones are dropped, a silent on-device failure may switch
// to the network, and the rest are counted and lead to giving up or to a delayed re-arm.
void WakeWordSpeechLaneRecovery::handleError(const SpeechRecognitionError &error,
                                             const WakeWordTextProducerGeneration &generation)
{
    // A late error from a replaced request must not tear down its successor, so the setup, the
    // producer's phase and the lane's current generation must all agree.
    if (m_detector.activeSetupID() != generation.setupID
        || m_detector.producerPhase(generation) == WakeWordTextProducerLifecycle::Phase::neither
        || m_lane.generation() != generation) {
        log(u"wake_sf_error_stale_generation"_s, u"SFSpeech error ignored from stale producer generation"_s,
            {{u"setup_id"_s, generation.setupID},
             {u"generation_id"_s, generation.generationID},
             {u"error"_s, error.description}});
        return;
    }
    if (m_lane.recognizerFailedSilently()) {
        log(u"wake_word_detector_on_device_silent_failure"_s,
            u"Apple on-device recogniser delivered no partials after %1 buffers — recording underlying error before fallback"_s
                .arg(m_detector.published.bufferCount()),
            EventKind::error,
            {{u"buffer_count"_s, m_detector.published.bufferCount()},
             {u"partial_count"_s, m_detector.published.partialCount()},
             {u"error_domain"_s, u"nolvar.speech"_s},
             {u"error_code"_s, error.code},
             {u"error_localized"_s, error.description},
             {u"error_user_info_keys"_s, QStringList()}});
        // The switch returns before the error is counted. On Bluetooth the error goes on to the
        // ordinary retry path below.
        if (!m_lane.inputIsBluetooth()) {
            m_lane.switchToNetworkRecognition(u"on-device recognition error after audio buffers"_s, error.description);
            return;
        }
        log(u"wake_word_detector_network_fallback_suppressed_bluetooth"_s,
            u"Auto-fallback to network recognition suppressed on Bluetooth route — both modes are equally unreliable on BT input; staying on-device."_s,
            {{u"buffer_count"_s, m_detector.published.bufferCount()},
             {u"partial_count"_s, m_detector.published.partialCount()}});
    }
    qCWarning(lcWakeWord) << "recognition task failed:" << error.description;
    // "No speech" neither raises nor clears the consecutive count.
    const bool benign = WakeWordRecognitionErrorPolicy::isNoSpeech(error);
    if (!benign)
        ++m_consecutiveErrors;
    log(u"wake_word_detector_recognition_error"_s, u"Wake-word recognition task error: "_s + error.description,
        EventKind::error,
        {{u"error"_s, error.description},
         {u"consecutive_errors"_s, m_consecutiveErrors},
         {u"max_consecutive_errors"_s, maximumConsecutiveErrors}});
    // The comparison is strict: the cap itself still earns a retry, and the next counted error
    // gives up.
    if (m_consecutiveErrors > maximumConsecutiveErrors) {
        qCWarning(lcWakeWord) << "hit retry cap (" << maximumConsecutiveErrors << "); giving up";
        const QString message = QCoreApplication::translate(
                                    "WakeWordDetector",
                                    "Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.")
                                    .arg(error.description);
        m_lane.tearDown();
        m_detector.markTextLaneFailure(message);
        log(u"wake_word_detector_retry_cap"_s, u"Wake-word detector hit recognition retry cap"_s, EventKind::error,
            {{u"error"_s, error.description}, {u"consecutive_errors"_s, m_consecutiveErrors}});
        return;
    }
    double delay = 0;
    if (benign) {
        const bool fast = m_lane.lastInstallAt().isValid()
            && m_lane.lastInstallAt().msecsTo(m_clock.now()) < kFastBenignRejectMs;
        // Fast rejects in a row give streaks 1, 2, 3 and delays 0.3, 0.3, 1.5 s. One that comes 5
        // s or more after the install, or with no valid install time, resets the streak to 0.
        m_fastBenignRejectStreak = fast ? m_fastBenignRejectStreak + 1 : 0;
        delay = m_fastBenignRejectStreak >= kFastBenignRejectStreakLimit ? kRepeatedBenignDelay : kBenignDelay;
    } else {
        // The count is at least 1 here, giving 1, 2, 4 and then at most 8 seconds.
        delay = std::min(std::pow(2.0, m_consecutiveErrors - 1), kMaximumErrorDelay);
    }
    // The failed loop ends before the wait, so the re-arm installs into an empty lane.
    m_lane.tearDown();
    log(u"wake_word_detector_rearm_scheduled"_s, u"Wake-word detector re-arm scheduled after recognition error"_s,
        {{u"backoff_seconds"_s, delay}, {u"consecutive_errors"_s, m_consecutiveErrors}});
    scheduleRearm(generation.setupID, delay, u"recognition_error"_s);
}

// Leaves the identifier to the callers: cancelRearm clears it, scheduleRearm overwrites it.
void WakeWordSpeechLaneRecovery::cancelTimer()
{
    if (m_rearmTask)
        m_clock.cancel(*m_rearmTask);
    m_rearmTask.reset();
}

void WakeWordSpeechLaneRecovery::log(const QString &step, const QString &message, const QVariantMap &extra)
{
    log(step, message, EventKind::perfStep, extra);
}

void WakeWordSpeechLaneRecovery::log(const QString &step, const QString &message, EventKind kind,
                                     const QVariantMap &extra)
{
    m_detector.log(step, message, kind, extra);
}
