/*
 * Feeds microphone buffers to a speech recogniser and turns heard phrases into didTrigger. start()
 * schedules runSetup, which checks permissions, brings up the lanes and installs a recognition
 * loop; hot swaps, re-arms and a fallback watchdog later renew it. Ids for the setup, the loop and
 * the producer generation tell current callbacks from late ones. A text match waits as the one
 * pending candidate until the commit gate passes it, and text and acoustic fires share a debounce.
 * The capture thread works on shared slots, flags and counters, while detector state changes on
 * the detector's own thread.
 */
#include "Voice/WakeWord/WakeWordDetector.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/AudioSafetySettings.h"
#include "Voice/SystemAudioOutputMonitorService.h"
#include "Voice/InputBus/TapSubscription.h"
#include "Voice/WakeWord/WakeWordGainStage.h"
#include "Voice/WakeWord/WakeWordLifecyclePolicy.h"
#include "Voice/WakeWord/WakeWordLogging.h"
#include "Voice/WakeWord/WakeWordMatching.h"
#include "Voice/WakeWord/WakeWordStaticBrandLexicon.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// A value no transcript equals, so the next partial is always written.
const QString kNoPartialYet = QString(QChar(0x0001));
// Indexed by the number of attempts already made, so it needs at least
// fallbackWatchdogMaximumAttempts entries. The waits are 30, 60 and 120 seconds.
constexpr qint64 kFallbackDelaysMs[] = {30'000, 60'000, 120'000};
// How long a new loop may go without a reported buffer before the missing-audio error is
// published.
constexpr qint64 kWarmingWatchdogMs = 25'000;
// A silence recycles the request only if the last partial is at least this old, so that a phrase
// still being worked out is not cut off.
constexpr qint64 kSilenceRecycleAfterPartialMs = 1'500;
// Keeps recycles apart: a room with many short pauses does not cause a swap at each of them.
constexpr qint64 kSilenceRecycleAfterSwapMs = 30'000;
// Counted from the last fire on either path, so a text and an acoustic hit on the same utterance
// trigger once if they fall this close together.
constexpr qint64 kDebounceMs = 800;
// How long a brand-phrase text match waits for the acoustic lane to confirm it.
constexpr qint64 kAcousticPriorityWindowMs = 550;
// How far back the speakers' activity counts against a text match.
constexpr qint64 kReplayHistoryWindowMs = 2'000;
// An acoustic fire alone must score this much; more while the speakers play.
constexpr float kAcousticSoloBar = 0.3f;
constexpr float kAcousticSoloBarWhileOutputActive = 0.5f;
// The same limit is logged as warn_threshold_pct in runSetup; the two have to be changed together.
constexpr float kLowInputVolume = 0.25f;
constexpr int kRearmMaximumAttempts = 2;
constexpr double kRearmBaseDelay = 1.0;
constexpr double kRearmMaximumDelay = 8.0;
// The feed reports its progress to the main thread for the first buffer and every 16th.
constexpr quint64 kFeedReportEvery = 16;

QString newID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString laneLabel(WakeWordTextProducerLane lane)
{
    return lane == WakeWordTextProducerLane::speechRecognizer ? u"sfSpeech"_s : u"appleIntelligence"_s;
}

QString phaseLabel(WakeWordTextProducerLifecycle::Phase phase)
{
    switch (phase) {
    case WakeWordTextProducerLifecycle::Phase::active:
        return u"active"_s;
    case WakeWordTextProducerLifecycle::Phase::installing:
        return u"installing"_s;
    case WakeWordTextProducerLifecycle::Phase::neither:
        break;
    }
    return u"absent"_s;
}

QString decisionLabel(WakeWordCandidateGenerationDecision decision)
{
    switch (decision) {
    case WakeWordCandidateGenerationDecision::commit:
        return u"commit"_s;
    case WakeWordCandidateGenerationDecision::waitForProducerReadiness:
        return u"waitForProducerReadiness"_s;
    case WakeWordCandidateGenerationDecision::dropStale:
        break;
    }
    return u"dropStale"_s;
}

bool isError(const WakeWordDetectorService::State &state)
{
    return state.kind == WakeWordDetectorService::State::Kind::error;
}
}

std::optional<QDateTime> WakeWordDetector::requestAudioStartedAt() const
{
    return m_requestSlot->audioStartedAt();
}

// Owns the recogniser factory and the phrase lists, while the listener, settings and clock belong
// to the caller. Construction starts no recognition: it only connects to the listener's
// discontinuity signal.
WakeWordDetector::WakeWordDetector(Neighbours neighbours, std::unique_ptr<SpeechRecognizerFactory> recognizers,
                                   std::unique_ptr<WakeWordDetectorService> phraseLists,
                                   AmbientListenerService &listener, SettingsStore &settings, Clock &clock,
                                   EventLog *log, QObject *parent)
    : WakeWordDetectorService(parent)
    , m_neighbours(std::move(neighbours))
    , m_recognizers(std::move(recognizers))
    , m_phraseLists(std::move(phraseLists))
    , m_listener(listener)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_lastDebugLoggedPartial(kNoPartialYet)
    , m_requestSlot(std::make_shared<RequestSlot>())
    , m_latestAudioSourceDiscontinuityRevision(listener.audioSourceDiscontinuityRevision())
{
    m_discontinuitySubscription = connect(&m_listener, &AmbientListenerService::audioSourceDiscontinuity, this,
                                          &WakeWordDetector::scheduleTextEnsembleRearm);
}

WakeWordDetector::~WakeWordDetector()
{
    // The capture thread may still hold the feed: it must find no request and no detector.
    m_bufferSubscription.reset();
    m_requestSlot->set(nullptr);
    if (m_recognitionTask)
        m_recognitionTask->cancel();
}

// The phrases are asked for afresh with each new request, so a changed list reaches the next
// request and not the one already running.
QStringList WakeWordDetector::currentWakeWords() const
{
    return m_phraseLists->currentWakeWords();
}

QStringList WakeWordDetector::defaultWakeWords() const
{
    return m_phraseLists->defaultWakeWords();
}

QStringList WakeWordDetector::extendedBrandWakeWords() const
{
    return m_phraseLists->extendedBrandWakeWords();
}

QStringList WakeWordDetector::loadPerAppWakeWords(const QString &applicationID) const
{
    return m_phraseLists->loadPerAppWakeWords(applicationID);
}

// The text doubles as a marker: noteStateChange looks for it in error details to treat missing
// audio differently from other errors. Since it is translated, both the publishing and the
// comparing side must take it from here.
QString WakeWordDetector::noAmbientBufferWarmupErrorMessage()
{
    return QCoreApplication::translate("WakeWordDetector", "Wake-word detector did not receive audio from ambient listener");
}

// ---- Published state, readiness and the fallback watchdog ----

QString WakeWordDetector::label(AcousticLaneState state)
{
    switch (state) {
    case AcousticLaneState::idle:
        return u"idle"_s;
    case AcousticLaneState::loading:
        return u"loading"_s;
    case AcousticLaneState::ready:
        return u"ready"_s;
    case AcousticLaneState::unavailable:
        break;
    }
    return u"unavailable"_s;
}

// All parts have to be present together. While a loop is being installed or swapped its generation
// is not yet active, so the lane does not count as operational before activateTextProducer has
// run.
bool WakeWordDetector::isSFSpeechProducerOperational() const
{
    return m_recognitionTask && m_recognitionRequest && m_bufferSubscription && m_activeRecognitionLoopID
           && m_sfProducerGeneration
           && m_textProducerLifecycle.phase(*m_sfProducerGeneration) == WakeWordTextProducerLifecycle::Phase::active;
}

bool WakeWordDetector::hasReadyWakeLane() const
{
    return hasActiveTextRecognizerLane() || m_acousticLaneState == AcousticLaneState::ready;
}

// Tells a warming state that some timer will still resolve from one left over with nothing behind
// it; start() repairs the second kind.
bool WakeWordDetector::hasPendingLaneRecovery() const
{
    return m_setupTask || m_sfRearmTask || m_audioSourceDiscontinuityRearmTask || hasPendingFallbackRecovery();
}

bool WakeWordDetector::hasPendingFallbackRecovery() const
{
    return isError(state()) && m_fallbackWatchdogTask;
}

// Folds partials, results and matches into one number for liveness checks. The partial count
// returns to zero with each loop, so callers should compare for change and not for growth.
qint64 WakeWordDetector::recognizerProgressCount() const
{
    return WakeWordRecognizerProgressPolicy::aggregate(partialCount(), {quint64(aiResultsProgressCount())},
                                                       matchCount());
}

QString WakeWordDetector::wakeWordPathLabel() const
{
    return WakeWordTextEnsemblePolicy::pathLabel(isPrimaryAIProducerOperational(), 0, isSFSpeechProducerOperational(),
                                                 m_acousticLaneState == AcousticLaneState::ready);
}

// Emits on a real change only, so that repeated assignments during setup stay silent.
void WakeWordDetector::setAcousticLaneState(AcousticLaneState state)
{
    if (m_acousticLaneState == state)
        return;
    m_acousticLaneState = state;
    Q_EMIT acousticLaneStateChanged();
}

// Joins the published state to the watchdog bookkeeping. Calling setState alone would leave the
// fallback timer out of step with what is published. The previous state has to be read before it
// is replaced.
void WakeWordDetector::assignState(const State &next)
{
    const State previous = state();
    setState(next);
    noteStateChange(previous, next);
}

// Never logs: it runs on every assignment, including the ones the logging itself reports.
void WakeWordDetector::noteStateChange(const State &previous, const State &current)
{
    // Clears the attempt count along with the timer, so the next error begins again with the
    // 30-second wait.
    const auto resetWatchdog = [this] {
        cancelTimer(m_fallbackWatchdogTask);
        m_fallbackWatchdogAttempts = 0;
    };
    switch (current.kind) {
    case State::Kind::error: {
        const QString noAudio = noAmbientBufferWarmupErrorMessage();
        if (WakeWordLifecyclePolicy::errorAction(current.detail, noAudio)
            == WakeWordLifecyclePolicy::ErrorAction::cancelFallbackWatchdog) {
            // Missing audio is repaired from outside, by the coordinator's
            // recoverFromNoAmbientBufferWarmupError. A retry timer here would stop and start the
            // detector in the middle of that repair.
            resetWatchdog();
            return;
        }
        // An error replacing an ordinary error does not move the schedule forward.
        if (isError(previous) && !previous.detail.contains(noAudio))
            return;
        scheduleFallbackWatchdogIfNeeded();
        return;
    }
    case State::Kind::listening:
        if (m_fallbackWatchdogAttempts >= 1 || m_fallbackWatchdogTask)
            resetWatchdog();
        return;
    case State::Kind::warming:
        return;
    // A watchdog retry passes through idle itself when it calls stop(). Resetting the count there
    // would bring each retry back to 30 seconds, and the schedule would never reach its end.
    case State::Kind::idle:
    case State::Kind::blocked:
        if (!m_inWatchdogRetry)
            resetWatchdog();
        return;
    }
}

// Sets one timer at a time. With no attempts made the wait is 30 seconds, after one it is 60,
// after two 120. Once the maximum is reached the error stays published and only the event is
// written.
void WakeWordDetector::scheduleFallbackWatchdogIfNeeded()
{
    if (m_fallbackWatchdogTask)
        return;
    const int attempts = m_fallbackWatchdogAttempts;
    if (attempts >= fallbackWatchdogMaximumAttempts) {
        log(u"wake_word_detector_fallback_watchdog_exhausted"_s,
            u"Fallback watchdog gave up after %1 retries"_s.arg(attempts), EventKind::error, {{u"attempts"_s, attempts}});
        return;
    }
    const qint64 delayMs = kFallbackDelaysMs[attempts];
    m_fallbackWatchdogAttempts = attempts + 1;
    log(u"wake_word_detector_fallback_watchdog_scheduled"_s,
        u"Fallback watchdog scheduled — retry #%1 in %2s"_s.arg(attempts + 1).arg(delayMs / 1000),
        {{u"attempt"_s, attempts + 1}, {u"delay_sec"_s, delayMs / 1000}});
    m_fallbackWatchdogTask = m_clock.schedule(delayMs, this, [this, attempts] { runFallbackWatchdog(attempts); });
}

void WakeWordDetector::runFallbackWatchdog(int attemptIndex)
{
    // The timer has fired, so its id goes first. Otherwise the next error would find a timer
    // apparently pending and schedule none.
    m_fallbackWatchdogTask.reset();
    if (!isError(state()))
        return;
    log(u"wake_word_detector_fallback_watchdog_retry"_s, u"Fallback watchdog retrying"_s,
        {{u"attempt"_s, attemptIndex + 1}});
    // The flag covers the two direct calls only. The setup runs later from its own timer, and if
    // that fails its error finds the raised attempt count and gets the longer wait.
    m_inWatchdogRetry = true;
    stop();
    start();
    m_inWatchdogRetry = false;
}

// Resets the field in any case, so that a set timer field can be read as work still due.
void WakeWordDetector::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    if (timer)
        m_clock.cancel(*timer);
    timer.reset();
}

// ---- Start ----

void WakeWordDetector::start()
{
    // Does nothing when the gate denies it, when a ready lane is listening or when a lane is
    // already on its way. A listening or warming state with neither behind it is cleared by stop()
    // first, so the new session inherits no loop or timer.
    if (!m_neighbours.allowOrDeny(u"wake_word"_s)) {
        log(u"wake_word_detector_start_blocked_unauthenticated"_s,
            u"Wake-word detector start blocked — no signed-in user"_s);
        return;
    }
    const State::Kind kind = state().kind;
    if (kind == State::Kind::listening && hasReadyWakeLane()) {
        log(u"wake_word_detector_start_noop_owned"_s,
            u"Wake-word detector start noop — a ready lane is already listening"_s);
        return;
    }
    if (kind == State::Kind::warming && hasPendingLaneRecovery()) {
        log(u"wake_word_detector_start_noop_owned"_s,
            u"Wake-word detector start noop — setup or lane recovery is already in flight"_s);
        return;
    }
    if (kind == State::Kind::listening || kind == State::Kind::warming) {
        log(u"wake_word_detector_stale_public_state_repaired"_s,
            u"Wake-word detector cleared stale state without an owned ready lane"_s, EventKind::gateDrop,
            {{u"state"_s, stateLabel()},
             {u"ready_lane"_s, hasReadyWakeLane()},
             {u"pending_lane_recovery"_s, hasPendingLaneRecovery()}});
        stop();
    }
    // The tests above look only at listening and warming. This one keeps a second setup from being
    // scheduled over a pending one in the other states.
    if (m_setupTask) {
        log(u"wake_word_detector_start_noop_inflight"_s, u"Wake-word detector start noop — setup already in flight"_s);
        return;
    }
    // A Bluetooth input drops the session's network preference. That has to happen before the next
    // line derives the flag that makeRequest reads when choosing on-device recognition.
    if (m_neighbours.inputIsBluetooth())
        m_preferNetworkRecognitionForSession = false;
    m_forceNetworkRecognition = m_preferNetworkRecognitionForSession;

    const QString setupID = newID();
    // The new id makes timers and callbacks that carry an earlier one stale, since they compare
    // theirs with this field before acting.
    m_activeSetupID = setupID;
    resetTextProducers();
    setAcousticLaneState(AcousticLaneState::idle);
    m_consecutiveErrors = 0;
    m_sfRearmAttempts = 0;
    setBufferCount(0);
    setPartialCount(0);
    m_sfUtteranceRecognitionTracker.resetSession();
    setMatchCount(0);
    log(u"wake_word_detector_start_requested"_s, u"Wake-word detector start requested"_s,
        {{u"setup_id"_s, setupID}});
    // The lanes come up after start() has returned, as the coordinator expects.
    m_setupTask = m_clock.schedule(0, this, [this, setupID] { runSetup(setupID); });
    // Published after the timer is set. An observer that calls start() on seeing warming then
    // finds pending work and gets a no-op; the other way round, the state would be taken for stale
    // and stopped.
    assignState({State::Kind::warming, {}});
}

void WakeWordDetector::resetTextProducers()
{
    // Kept for comparison, so that the revision rises only if the reset really changed the active
    // set.
    const auto before = m_textProducerLifecycle.active;
    m_textProducerLifecycle.reset();
    noteTextProducerActiveSetChange(before);
    m_sfProducerGeneration.reset();
    m_activeRecognitionLoopID.reset();
    m_firstBufferLoggedLoopID.reset();
}

// A setup that has been replaced must not clear the timer field of its successor.
void WakeWordDetector::clearSetupIfOwned(const QString &setupID)
{
    if (m_activeSetupID == setupID)
        m_setupTask.reset();
}

void WakeWordDetector::runSetup(const QString &setupID)
{
    // The timer has fired: whatever ends this setup, the field must not name it any more.
    const auto exit = qScopeGuard([this, setupID] { clearSetupIfOwned(setupID); });
    // From here the setup publishes one of these outcomes: listening once a lane is ready, warming
    // while a re-arm is pending, or idle, blocked or error when it cannot go on. m_setupTask stays
    // set meanwhile, so hasPendingLaneRecovery() remains true for anyone who asks in between.
    if (m_activeSetupID != setupID)
        return;

    if (const auto error = ensurePermissions()) {
        if (error->code == WakeWordError::Code::bluetoothRouteSuspended) {
            setAcousticLaneState(AcousticLaneState::unavailable);
            assignState({State::Kind::idle, {}});
            m_setupTask.reset();
            // With the setup id gone, refreshPublishedLaneState can no longer turn idle back into
            // warming.
            m_activeSetupID.reset();
            log(u"wake_word_detector_setup_cancelled_bluetooth_route"_s,
                u"Wake-word detector setup cancelled before touching Speech on Bluetooth route"_s);
            return;
        }
        cleanupRecognitionLoopAfterFailure();
        // A missing permission is published as blocked, which clears the fallback watchdog,
        // because retrying does not grant it. Other failures become an error, for which a retry is
        // scheduled.
        const bool permission = error->code == WakeWordError::Code::speechPermissionDenied
                                || error->code == WakeWordError::Code::micPermissionDenied;
        setAcousticLaneState(permission ? AcousticLaneState::idle : AcousticLaneState::unavailable);
        assignState({permission ? State::Kind::blocked : State::Kind::error, error->description()});
        log(u"wake_word_detector_start_failed"_s, u"Wake-word detector start failed: "_s + error->description(),
            EventKind::error, {{u"setup_id"_s, setupID}, {u"error"_s, error->description()}});
        return;
    }
    // The setting is read once more because it may have changed during the permission calls.
    if (shouldSuspendForBluetoothRoute()) {
        setAcousticLaneState(AcousticLaneState::unavailable);
        assignState({State::Kind::idle, {}});
        m_setupTask.reset();
        m_activeSetupID.reset();
        log(u"wake_word_detector_setup_aborted_bluetooth_route"_s,
            u"Wake-word detector setup aborted after permissions on a suspended route"_s);
        return;
    }
    // Tracking runs for the length of a session and stop() ends it. The history it gathers is what
    // textReplayGuardAllows asks for.
    m_neighbours.trackOutputActivity(true);
    // The first-generation acoustic lane never runs here.
    setAcousticLaneState(AcousticLaneState::unavailable);
    log(u"wake_word_acoustic_lane_not_release_qualified"_s,
        u"Experimental acoustic wake-word lane is not enabled in Release"_s, {{u"setup_id"_s, setupID}});

    // Without a recogniser there is no loop to install. Unless another lane is ready,
    // markTextLaneFailure publishes an error, and with it a later retry by the fallback watchdog.
    if (!makeRecognizerIfNeeded()) {
        markTextLaneFailure(WakeWordError{WakeWordError::Code::recognizerUnavailable, {}}.description());
        log(u"wake_word_detector_recognizer_unavailable"_s,
            u"Wake-word recognizer unavailable after permission preflight"_s, EventKind::error,
            {{u"setup_id"_s, setupID},
             {u"acoustic_lane_state"_s, label(m_acousticLaneState)},
             {u"active_text_lane"_s, hasActiveTextRecognizerLane()}});
        return;
    }
    // Without a provider the value stays empty, and makeRequest then builds requests with no
    // customised model.
    m_wakeWordLanguageModelConfiguration =
        m_neighbours.languageModelConfiguration
            ? m_neighbours.languageModelConfiguration(m_recognizer->localeIdentifier(), defaultWakeWords())
            : std::nullopt;
    // Without the model the recogniser cannot spell the name: the phrases only go in as context.
    if (!m_wakeWordLanguageModelConfiguration)
        log(u"wake_word_detector_language_model_status"_s,
            u"Wake-word custom language model unavailable; contextual vocabulary fallback active"_s,
            {{u"setup_id"_s, setupID},
             {u"locale"_s, m_recognizer->localeIdentifier()},
             {u"on_device_requested"_s, m_cachedSupportsOnDeviceRecognition && !m_forceNetworkRecognition},
             {u"configuration_available"_s, false}});
    log(u"wake_word_detector_permissions_ok"_s, u"Wake-word detector permissions ok"_s, {{u"setup_id"_s, setupID}});

    // A volume of 0.2 is logged as 20 percent and raises the warning. Exactly 0.25 does not, as
    // the test is strictly below. When the volume is unknown the check is skipped.
    if (const auto volume = m_neighbours.inputVolumeScalar()) {
        const int percent = int(*volume * 100.0f);
        log(u"wake_word_detector_input_volume_check"_s, u"Input volume %1%"_s.arg(percent),
            {{u"setup_id"_s, setupID},
             {u"input_volume_scalar"_s, double(*volume)},
             {u"input_volume_pct"_s, percent},
             {u"warn_threshold_pct"_s, 25}});
        if (*volume < kLowInputVolume)
            m_neighbours.warnLowInputVolume();
    }

    startAcousticV2IfEnabled(setupID);
    // Has to come before installRecognitionLoop, which captures the second lane's slot while
    // building the feed. A lane started later would get no audio until the next install.
    startSecondarySFIfSensible(setupID);

    bool sfInstalled = false;
    // A failed install does not end the setup. The loop is taken down and a re-arm follows after
    // one second under the same setup id, so other lanes can go on meanwhile.
    if (const auto error = installRecognitionLoop()) {
        cleanupRecognitionLoopAfterFailure();
        scheduleSFSpeechRearm(setupID, 1.0, u"initial_install_failed"_s);
        log(u"wake_word_detector_sf_install_failed_other_lanes_continue"_s,
            u"SF install failed — scoped ensemble recovery scheduled: "_s + error->description(), EventKind::error,
            {{u"setup_id"_s, setupID},
             {u"ai_active"_s, false},
             {u"acoustic_lane_state"_s, label(m_acousticLaneState)},
             {u"active_text_lane"_s, hasActiveTextRecognizerLane()},
             {u"sf_recovery_owned"_s, true},
             {u"error"_s, error->description()}});
    } else {
        // An install without an error does not prove a working lane, since activation may have
        // been refused. The lane itself is therefore asked.
        sfInstalled = isSFSpeechProducerOperational();
    }

    if (hasReadyWakeLane()) {
        refreshPublishedLaneState();
        log(u"wake_word_detector_listening"_s,
            sfInstalled ? u"Wake-word detector listening (SF only)"_s
                        : u"Wake-word detector listening (AI active; SF recovery owned)"_s,
            {{u"setup_id"_s, setupID}, {u"path"_s, wakeWordPathLabel()}, {u"sf_recovery_owned"_s, bool(m_sfRearmTask)}});
        if (sfInstalled) {
            // Both recycles need a running loop. When the loop only comes up later,
            // runSFSpeechRearm installs them instead.
            installSilenceBoundaryRecycle(setupID);
            scheduleSFDurationCapRecycle(setupID);
        }
    } else if (m_sfRearmTask) {
        // Not an error while a re-arm is pending: an error would set the fallback watchdog, whose
        // stop() would cancel that re-arm if it were still waiting.
        assignState({State::Kind::warming, {}});
        log(u"wake_word_detector_waiting_for_sf_recovery"_s,
            u"No lane is ready yet; scoped SFSpeech recovery owns startup"_s, {{u"setup_id"_s, setupID}});
    } else {
        assignState({State::Kind::error,
                     QCoreApplication::translate("WakeWordDetector", "No wake-word recognition lane is available.")});
        log(u"wake_word_detector_no_active_lane"_s,
            u"Wake-word detector did not start because no recognition lane is active"_s, EventKind::error,
            {{u"setup_id"_s, setupID},
             {u"acoustic_lane_state"_s, label(m_acousticLaneState)},
             {u"active_text_lane"_s, hasActiveTextRecognizerLane()}});
    }
}

// The service is created at first use and kept from session to session; stop() merely stops it.
// The callback is set anew each time because it carries the setup id, by which
// commitAcousticV2Match drops scores from an older session.
void WakeWordDetector::startAcousticV2IfEnabled(const QString &setupID)
{
    if (!m_neighbours.makeAcousticV2Lane || !AcousticV2WakeService::isEnabled(m_settings))
        return;
    if (!m_acousticV2Service)
        m_acousticV2Service = m_neighbours.makeAcousticV2Lane();
    if (!m_acousticV2Service)
        return;
    QPointer<WakeWordDetector> self(this);
    m_acousticV2Service->onMatch = [self, setupID](float score) {
        if (self)
            self->commitAcousticV2Match(score, setupID);
    };
    m_acousticV2Service->start();
}

// The route is tested before the permission refresh, so a suspended route ends here without it,
// and again afterwards in case the setting changed. If both permissions are missing, speech
// recognition is the one reported.
std::optional<WakeWordError> WakeWordDetector::ensurePermissions()
{
    if (shouldSuspendForBluetoothRoute())
        return WakeWordError{WakeWordError::Code::bluetoothRouteSuspended, {}};
    m_neighbours.refreshPermissions();
    if (shouldSuspendForBluetoothRoute())
        return WakeWordError{WakeWordError::Code::bluetoothRouteSuspended, {}};
    const PermissionSnapshot live = m_neighbours.permissions();
    if (live.speechRecognition != PermissionStatus::Granted)
        return WakeWordError{WakeWordError::Code::speechPermissionDenied, {}};
    if (live.microphone != PermissionStatus::Granted)
        return WakeWordError{WakeWordError::Code::micPermissionDenied, {}};
    return std::nullopt;
}

// Asking has a side effect: the answer is also stored in the flag shared with the capture thread,
// and the feed discards buffers for as long as that is set.
bool WakeWordDetector::shouldSuspendForBluetoothRoute()
{
    const bool suspended = m_settings.get(AudioSafetySettings::forceSuspendCoreSpeech);
    m_btRouteSuspended->store(suspended);
    return suspended;
}

// The recogniser is kept until stop() or a locale change drops it. The result can be null, when
// the suspend setting is on or the factory returns none, and callers have to check for that.
SpeechRecognizer *WakeWordDetector::makeRecognizerIfNeeded()
{
    if (m_recognizer)
        return m_recognizer.get();
    if (!m_settings.get(AudioSafetySettings::forceSuspendCoreSpeech)) {
        QString locale = m_neighbours.recognizerLocale();
        if (locale.isEmpty())
            locale = u"en-US"_s;
        m_recognizer = m_recognizers->create(locale);
    }
    m_cachedSupportsOnDeviceRecognition = m_recognizer && m_recognizer->supportsOnDeviceRecognition();
    if (m_recognizer)
        setLocaleIdentifier(m_recognizer->localeIdentifier());
    return m_recognizer.get();
}

// ---- Stop and restarts ----

void WakeWordDetector::stop()
{
    // The shortcut needs all of these to be empty and the state to be idle. A detector in error or
    // blocked with nothing running still goes through the full stop, so that it ends in idle.
    if (!m_setupTask && !m_activeSetupID && !m_recognitionTask && !m_recognitionRequest && !m_bufferSubscription
        && !m_sfRearmTask && !m_audioSourceDiscontinuityRearmTask && !m_secondarySFProducer && m_acousticLaneState == AcousticLaneState::idle && state().kind == State::Kind::idle) {
        log(u"wake_word_detector_stop_noop"_s, u"Wake-word detector stop noop — already stopped"_s);
        return;
    }
    log(u"wake_word_detector_stop_begin"_s, u"Wake-word detector stop begin"_s);
    cancelTimer(m_setupTask);
    cancelTimer(m_sfRearmTask);
    m_sfRearmID.reset();
    m_sfRearmAttempts = 0;
    cancelTimer(m_pendingTextFireTask);
    // A phrase heard but not yet committed is given up, so that no trigger follows the stop.
    m_pendingTextCandidate.reset();
    if (m_acousticV2Service)
        m_acousticV2Service->stop();
    stopSecondarySF();
    m_neighbours.trackOutputActivity(false);
    setAcousticLaneState(AcousticLaneState::idle);
    cancelTimer(m_warmingWatchdogTask);
    cancelTimer(m_noPartialWatchdogTask);
    cancelTimer(m_sfDurationCapTask);
    cancelTimer(m_audioSourceDiscontinuityRearmTask);
    m_audioSourceDiscontinuityRearmID.reset();
    m_audioSourceDiscontinuityRearmInProgress = false;
    m_latestAudioSourceDiscontinuity.reset();
    m_bufferSubscription.reset();
    disconnect(m_formatChangedSubscription);
    disconnect(m_silenceRecycleSubscription);
    if (m_recognitionTask)
        m_recognitionTask->cancel();
    m_recognitionTask.reset();
    // The slot is emptied before endAudio(), so that the capture thread is not handed a request
    // that has already ended.
    m_requestSlot->set(nullptr);
    if (m_recognitionRequest)
        m_recognitionRequest->endAudio();
    m_recognitionRequest.reset();
    m_recognizer.reset();
    m_cachedSupportsOnDeviceRecognition = false;
    m_currentRecognitionFormat.reset();
    m_activeRecognitionLoopID.reset();
    // Clearing the loop and setup ids makes recogniser callbacks still on their way fail the
    // checks in handleCallback.
    m_activeSetupID.reset();
    resetTextProducers();
    m_lastDebugLoggedPartial = kNoPartialYet;
    // Published only after timers, subscription, task and request are gone. Through
    // noteStateChange it also resets the fallback watchdog, unless the watchdog's own retry made
    // this call.
    assignState({State::Kind::idle, {}});
    // What was heard belongs to the session that stopped; a stop at sign-out must not leave it shown.
    setLastHeard(QString());
    setUsingOnDeviceRecognition(false);
    m_usingCustomizedLanguageModel = false;
    // The preference itself outlives the stop; start() clears it when the input is Bluetooth.
    m_forceNetworkRecognition = m_preferNetworkRecognitionForSession;
    log(u"wake_word_detector_stop_end"_s, u"Wake-word detector stop end"_s);
}

void WakeWordDetector::prepareForShutdown()
{
    // Read before stop(), after which there is no lane left to name.
    const QString path = wakeWordPathLabel();
    log(u"wake_word_detector_prepare_shutdown"_s, u"Wake-word detector preparing for shutdown"_s,
        {{u"had_ai_path"_s, path != u"sfspeech"_s && path != u"none"_s}});
    stop();
    // No phrase modules run here, so nothing is left to wait for.
    log(u"wake_word_detector_prepare_shutdown_complete"_s, u"Wake-word detector shutdown complete"_s);
}

// Dropping the recogniser makes the next setup create one for the locale that m_neighbours
// reports; newPrimary is used for the log alone. An idle detector is left idle. The state is read
// first, since stop() would change it.
void WakeWordDetector::restartForLocaleChange(const QString &newPrimary)
{
    const bool wasListening = state().kind == State::Kind::listening || state().kind == State::Kind::warming;
    log(u"wake_word_detector_locale_change_requested"_s,
        u"Wake-word detector locale change requested — new primary='%1'"_s.arg(newPrimary),
        {{u"new_primary"_s, newPrimary},
         {u"was_listening"_s, wasListening},
         {u"current_locale"_s, m_recognizer ? m_recognizer->localeIdentifier() : uninitializedLocale}});
    m_recognizer.reset();
    m_cachedSupportsOnDeviceRecognition = false;
    if (wasListening) {
        stop();
        start();
    }
}

// Stops the detector when the route is suspended and otherwise only logs. Renewal after a change
// of source comes through the listener's audioSourceDiscontinuity signal, connected in the
// constructor.
void WakeWordDetector::restartAfterInputRouteChange()
{
    if (state().kind != State::Kind::listening && !m_setupTask && !m_recognitionTask && !m_recognitionRequest
        && !m_bufferSubscription)
        return;
    if (shouldSuspendForBluetoothRoute()) {
        log(u"wake_word_detector_route_change_suspended_bluetooth_route"_s,
            u"Wake-word detector stopped after CoreSpeech suspend kicked in"_s);
        stop();
        return;
    }
    log(u"wake_word_detector_input_route_changed"_s,
        u"Wake-word detector noted route change (continuity handled by ambient source revision)"_s);
}

// ---- Text producers and the commit gate ----

WakeWordTextProducerGeneration WakeWordDetector::beginTextProducer(const QString &setupID)
{
    // Each generation has to be followed by activateTextProducer or cancelTextProducer. Until then
    // a phrase it hears can only wait in the commit gate.
    const WakeWordTextProducerGeneration generation{setupID, newID(), WakeWordTextProducerLane::speechRecognizer};
    const auto before = m_textProducerLifecycle.active;
    m_textProducerLifecycle.begin(generation);
    noteTextProducerActiveSetChange(before);
    refreshPublishedLaneState();
    return generation;
}

// If the setup has ended meanwhile or the activation is refused, the generation is cancelled, so
// that it does not linger as installing.
void WakeWordDetector::activateTextProducer(const WakeWordTextProducerGeneration &generation)
{
    const auto before = m_textProducerLifecycle.active;
    if (!m_activeSetupID || *m_activeSetupID != generation.setupID || !m_textProducerLifecycle.activate(generation)) {
        m_textProducerLifecycle.cancel(generation);
        noteTextProducerActiveSetChange(before);
        return;
    }
    noteTextProducerActiveSetChange(before);
    refreshPublishedLaneState();
    // A phrase can arrive between begin and activation. Its producer has only now become ready, so
    // the waiting candidate is put to the gate again here.
    if (m_pendingTextCandidate && m_pendingTextCandidate->producerGeneration == generation
        && !m_pendingTextCandidate->producerWasReadyAtDetection) {
        m_pendingTextCandidate->producerWasReadyAtDetection = true;
        attemptPendingTextCandidate(m_pendingTextCandidate->id);
    }
    log(u"wake_text_producer_ready"_s, u"Wake-word text producer generation activated"_s,
        {{u"setup_id"_s, generation.setupID},
         {u"generation_id"_s, generation.generationID},
         {u"lane"_s, laneLabel(generation.lane)},
         {u"active_producers"_s, m_textProducerLifecycle.active.size()}});
}

// A candidate from the cancelled generation is decided at once and does not go on waiting for a
// producer that will not become ready.
void WakeWordDetector::cancelTextProducer(const WakeWordTextProducerGeneration &generation)
{
    const auto before = m_textProducerLifecycle.active;
    m_textProducerLifecycle.cancel(generation);
    noteTextProducerActiveSetChange(before);
    refreshPublishedLaneState();
    if (m_pendingTextCandidate && m_pendingTextCandidate->producerGeneration == generation)
        attemptPendingTextCandidate(m_pendingTextCandidate->id);
}

// Counts changes of the set and not its size, so that replacing one active generation by another
// raises the revision too.
void WakeWordDetector::noteTextProducerActiveSetChange(const QSet<WakeWordTextProducerGeneration> &before)
{
    if (m_textProducerLifecycle.active != before)
        ++m_textProducerGenerationRevision;
}

// With neither a ready lane nor a setup the state is left as it is, so a late producer change
// cannot turn a stopped detector back to warming.
void WakeWordDetector::refreshPublishedLaneState()
{
    if (hasReadyWakeLane())
        assignState({State::Kind::listening, {}});
    else if (m_activeSetupID)
        assignState({State::Kind::warming, {}});
}

// Losing the text lane is an error only if no other lane is ready.
void WakeWordDetector::markTextLaneFailure(const QString &reason)
{
    if (hasReadyWakeLane())
        assignState({State::Kind::listening, {}});
    else
        assignState({State::Kind::error, reason});
}

// There is room for one candidate: a newer phrase replaces the older one together with its timer.
void WakeWordDetector::holdTextCandidate(const PendingTextCandidate &candidate)
{
    cancelTimer(m_pendingTextFireTask);
    m_pendingTextCandidate = candidate;
    attemptPendingTextCandidate(candidate.id);
}

// Can run several times for one candidate: when it is held, when its producer changes and when its
// delay ends. Waiting leaves it in place, dropping clears it, and a commit goes on only once
// commitNotBefore has passed. The id check turns calls for a replaced candidate away.
void WakeWordDetector::attemptPendingTextCandidate(const QUuid &id)
{
    if (!m_pendingTextCandidate || m_pendingTextCandidate->id != id)
        return;
    // A copy is needed because the field is reset before the candidate is committed.
    const PendingTextCandidate candidate = *m_pendingTextCandidate;
    const auto phase = m_textProducerLifecycle.phase(candidate.producerGeneration);
    const bool setupMatches = m_activeSetupID && *m_activeSetupID == candidate.setupID;
    const auto decision = WakeWordCandidateGenerationPolicy::decision(
        setupMatches, candidate.admittedForIntentionalHandoff, phase == WakeWordTextProducerLifecycle::Phase::active,
        phase == WakeWordTextProducerLifecycle::Phase::installing);
    log(u"wake_text_generation_gate"_s, u"Text wake candidate evaluated against producer generation"_s,
        decision == WakeWordCandidateGenerationDecision::dropStale ? EventKind::gateDrop : EventKind::wakeWord,
        {{u"setup_id"_s, candidate.setupID},
         {u"generation_id"_s, candidate.producerGeneration.generationID},
         {u"lane"_s, laneLabel(candidate.producerGeneration.lane)},
         {u"producer_phase"_s, phaseLabel(phase)},
         {u"decision"_s, decisionLabel(decision)},
         {u"public_state"_s, stateLabel()}});
    switch (decision) {
    case WakeWordCandidateGenerationDecision::waitForProducerReadiness:
        return;
    case WakeWordCandidateGenerationDecision::dropStale:
        cancelTimer(m_pendingTextFireTask);
        m_pendingTextCandidate.reset();
        return;
    case WakeWordCandidateGenerationDecision::commit:
        break;
    }
    // A candidate with a 550 ms wait that is first tried 200 ms after detection gets a timer of
    // 350 ms. When that fires the gate is asked again, since the producer may have gone in the
    // meantime.
    const qint64 remainingMs = m_clock.now().msecsTo(candidate.commitNotBefore);
    if (candidate.commitNotBefore.isValid() && remainingMs > 0) {
        cancelTimer(m_pendingTextFireTask);
        m_pendingTextFireTask = m_clock.schedule(remainingMs, this, [this, id] {
            m_pendingTextFireTask.reset();
            attemptPendingTextCandidate(id);
        });
        return;
    }
    m_pendingTextFireTask.reset();
    // Cleared before the commit, so that a didTrigger handler that stops or re-arms the detector
    // does not meet the same candidate again.
    m_pendingTextCandidate.reset();
    commitTextCandidate(candidate);
}

// 799 ms after the last fire is still too soon, 800 ms is not. Before the first fire the time is
// invalid and blocks nothing.
bool WakeWordDetector::withinDebounce() const
{
    return m_lastFiredAt.isValid() && m_lastFiredAt.msecsTo(m_clock.now()) < kDebounceMs;
}

// Tests and claims in one step: true means that the fire is already recorded, so the caller has to
// go on and emit it. A refused attempt leaves the time unchanged and does not prolong the
// debounce.
bool WakeWordDetector::claimFire(const QString &firePath, const QString &word, const QString &recentPath)
{
    if (withinDebounce())
        return false;
    m_lastFiredAt = m_clock.now();
    m_lastFirePath = firePath;
    appendRecentMatch(word, recentPath);
    return true;
}

void WakeWordDetector::commitTextCandidate(const PendingTextCandidate &candidate)
{
    // Called for the log entry it writes; the commit does not depend on its answer.
    textReplayGuardAllows(candidate.detectedAt, candidate.setupID, candidate.match.origin);
    const bool analyser = candidate.match.origin == Match::Origin::appleIntelligence;
    if (!claimFire(analyser ? u"ai"_s : u"sfspeech"_s, candidate.match.matchedWord, analyser ? u"ai"_s : u"sf"_s))
        return;
    if (!analyser)
        ++m_sfFireCount;
    log(u"wake_text_trigger_committed"_s, u"Text wake-word trigger committed"_s, EventKind::wakeWord,
        {{u"setup_id"_s, candidate.setupID},
         {u"lane"_s, laneLabel(candidate.producerGeneration.lane)},
         {u"origin"_s, Match::rawValue(candidate.match.origin)},
         {u"public_state"_s, stateLabel()}});
    // Emitted last, when debounce, counter and log are settled, because a handler may stop the
    // detector.
    Q_EMIT didTrigger(candidate.match);
}

// Takes a phrase from the recogniser to the commit gate. A generation that is neither active nor
// installing is refused here, whereas one still installing is accepted and waits.
void WakeWordDetector::scheduleTextWakeWordCommit(const Match &match, const WakeWordTextProducerGeneration &generation)
{
    const auto phase = m_textProducerLifecycle.phase(generation);
    if (!m_activeSetupID || *m_activeSetupID != generation.setupID
        || phase == WakeWordTextProducerLifecycle::Phase::neither) {
        log(u"wake_text_candidate_stale"_s, u"Text wake candidate ignored from stale producer generation"_s,
            EventKind::gateDrop,
            {{u"setup_id"_s, generation.setupID},
             {u"generation_id"_s, generation.generationID},
             {u"lane"_s, laneLabel(generation.lane)},
             {u"reason"_s, u"stale_generation"_s}});
        return;
    }
    // Only phrases from the two brand lists can be given the acoustic wait. The matched word is
    // normalised before it is looked up.
    QStringList brands = defaultWakeWords();
    brands.append(extendedBrandWakeWords());
    const bool isGlobalBrandMatch =
        WakeWordMatching::deduplicated(brands).contains(WakeWordStaticBrandLexicon::normalise(match.matchedWord));
    // Only a lane that can confirm the brand phrase acoustically is worth waiting for.
    const bool wait = isGlobalBrandMatch && m_acousticLaneState == AcousticLaneState::ready;
    // Without the wait, commitNotBefore equals the detection time, and a candidate whose producer
    // is ready can be committed within this same call.
    const qint64 delayMs = wait ? kAcousticPriorityWindowMs : 0;
    log(u"wake_word_detector_text_arbitration"_s,
        wait ? u"Text wake candidate enters acoustic arbitration window"_s
             : u"Text wake candidate commits without acoustic arbitration"_s,
        {{u"setup_id"_s, generation.setupID},
         {u"is_global_brand_match"_s, isGlobalBrandMatch},
         {u"acoustic_lane_state"_s, label(m_acousticLaneState)},
         {u"delay_ms"_s, delayMs},
         {u"decision"_s, wait ? u"wait"_s : u"immediate"_s}});
    PendingTextCandidate candidate;
    candidate.match = match;
    candidate.detectedAt = m_clock.now();
    candidate.commitNotBefore = candidate.detectedAt.addMSecs(delayMs);
    candidate.setupID = generation.setupID;
    candidate.producerGeneration = generation;
    candidate.producerWasReadyAtDetection = phase == WakeWordTextProducerLifecycle::Phase::active;
    candidate.canFuseWithAcousticBrand = wait;
    holdTextCandidate(candidate);
}

// Marks a phrase from a producer that was ready, so that the gate can let it outlive a deliberate
// replacement. This must happen before the old generation is cancelled, because the cancel puts
// the candidate to the gate at once.
void WakeWordDetector::admitPendingCandidateForIntentionalHandoff(const WakeWordTextProducerGeneration &generation)
{
    if (m_pendingTextCandidate && m_pendingTextCandidate->producerGeneration == generation
        && m_pendingTextCandidate->producerWasReadyAtDetection)
        m_pendingTextCandidate->admittedForIntentionalHandoff = true;
}

// Advisory: a phrase the speakers just played is still let through, but the decision is kept.
bool WakeWordDetector::textReplayGuardAllows(const QDateTime &detectedAt, const QString &setupID, Match::Origin origin)
{
    // The two seconds before the detection are preferred as evidence, because a phrase can be
    // recognised after the speakers have already fallen silent. The present reading is asked for
    // only when there is no history, and a missing monitor counts as unavailable.
    SystemAudioOutputMonitorService *monitor = m_neighbours.outputMonitor;
    const std::optional<bool> history =
        monitor ? monitor->systemOutputWasActive(detectedAt.addMSecs(-kReplayHistoryWindowMs), detectedAt) : std::nullopt;
    std::optional<SystemOutputActivity> present;
    if (!history)
        present = monitor ? monitor->systemOutputActivity() : SystemOutputActivity::unavailable;
    // Every branch below allows the match. They differ in the label, and in suggestsReplay, which
    // is set for active output in either the history or the present reading.
    QString decision;
    bool suggestsReplay = false;
    if (history) {
        decision = *history ? u"allowActiveHistoryAdvisory"_s : u"allowCleanHistory"_s;
        suggestsReplay = *history;
    } else if (*present == SystemOutputActivity::inactive) {
        decision = u"allowInactiveFallback"_s;
    } else if (*present == SystemOutputActivity::active) {
        decision = u"allowActiveFallbackAdvisory"_s;
        suggestsReplay = true;
    } else {
        decision = u"allowUnavailableAdvisory"_s;
    }
    const auto activityLabel = [](std::optional<SystemOutputActivity> activity) {
        if (activity == SystemOutputActivity::active)
            return u"active"_s;
        if (activity == SystemOutputActivity::inactive)
            return u"inactive"_s;
        return u"unavailable"_s;
    };
    log(u"wake_text_replay_decision"_s,
        suggestsReplay ? u"Text wake-word match allowed with active system output (advisory)"_s
                       : u"Text wake-word replay guard accepted candidate"_s,
        EventKind::wakeWord,
        {{u"setup_id"_s, setupID},
         {u"path"_s, Match::rawValue(origin)},
         {u"decision"_s, decision},
         {u"output_evidence_suggests_replay"_s, suggestsReplay},
         {u"history_available"_s, history.has_value()},
         {u"history_activity"_s,
          history ? (*history ? u"active"_s : u"inactive"_s) : u"unavailable"_s},
         {u"fallback_activity"_s, activityLabel(present)},
         {u"monitor_running"_s, monitor && monitor->isRunning()},
         {u"activity_history_tracking"_s, monitor && monitor->isOutputActivityTracking()},
         {u"music_classifier_advisory"_s, false},
         {u"history_window_ms"_s, kReplayHistoryWindowMs}});
    return true;
}

// The setup id was bound when the lane was started, so a score that arrives after its session has
// ended is dropped.
void WakeWordDetector::commitAcousticV2Match(float score, const QString &setupID)
{
    if (!m_activeSetupID || *m_activeSetupID != setupID)
        return;
    const bool outputActive = m_neighbours.outputMonitor
                              && m_neighbours.outputMonitor->systemOutputActivity() == SystemOutputActivity::active;
    // A score of 0.4 fires while the output is quiet but not while it plays, when 0.5 is needed.
    // Without a monitor, or with an unavailable reading, the lower bar applies.
    const float soloBar = outputActive ? kAcousticSoloBarWhileOutputActive : kAcousticSoloBar;
    // Holding only writes a log entry. No candidate is stored, so the text lane has to hear the
    // phrase for itself.
    if (score < soloBar) {
        log(u"acoustic_v2_gray_zone_hold"_s, u"Acoustic match below solo-wake bar — deferred to SF confirmation"_s,
            EventKind::gateDrop,
            {{u"score"_s, score}, {u"solo_bar"_s, double(soloBar)}, {u"output_active"_s, outputActive}});
        return;
    }
    // Uses the same debounce as the text path, so whichever lane claims the utterance first keeps
    // the other quiet for 800 ms.
    if (!claimFire(u"acoustic_v2"_s, u"nolvar"_s, u"acoustic_v2"_s))
        return;
    ++m_acousticFireCount;
    log(u"wake_word_detector_acoustic_v2_fired"_s, u"[AcousticV2] ▶▶▶ WAKE FIRED ◀◀◀"_s, EventKind::wakeWord,
        {{u"setup_id"_s, setupID},
         {u"score"_s, score},
         {u"threshold"_s, AcousticV2WakeService::currentThreshold(m_settings)},
         {u"path"_s, u"acoustic_v2"_s}});
    Q_EMIT didTrigger(Match{u"nolvar"_s, {}, u"nolvar"_s, Match::Origin::acousticBrandModel, std::nullopt});
}

// ---- Recognition loop ----

std::shared_ptr<SpeechRecognitionRequest> WakeWordDetector::makeRequest()
{
    // On-device recognition needs both the recogniser's support and no forced network use. The
    // method also updates the published flags, so it should be called only for a request that is
    // about to be used.
    const bool onDevice = m_cachedSupportsOnDeviceRecognition && !m_forceNetworkRecognition;
    auto request = makeWakeRecognitionRequest(onDevice, currentWakeWords());
    // Every request decodes on this machine, the relaxed one too: it keeps the taught vocabulary.
    request->customizedLanguageModel = m_wakeWordLanguageModelConfiguration;
    setUsingOnDeviceRecognition(onDevice);
    m_usingCustomizedLanguageModel = request->customizedLanguageModel.has_value();
    return request;
}

// These counts belong to a single request, so installs and hot swaps both begin with them at zero.
// The feed's textFeedBuffers is deliberately not among them and goes on rising across loops.
void WakeWordDetector::resetLoopCounters()
{
    setBufferCount(0);
    setPartialCount(0);
    m_sfUtteranceRecognitionTracker.resetSession();
    m_lastPartialAt = {};
    m_lastDebugLoggedPartial = kNoPartialYet;
    m_feed->sfBuffers.store(0);
    m_feed->appendFailStreak.store(0);
}

// Builds a loop from the ground up: it ends the old request, opens a generation, fills the slot,
// subscribes the feed, starts the task and activates the producer last. On an error, cleaning up
// and scheduling a re-arm is the caller's work, as in runSetup and runSFSpeechRearm.
std::optional<WakeWordError> WakeWordDetector::installRecognitionLoop()
{
    if (!m_recognizer || !m_recognizer->isAvailable()) {
        qCWarning(lcWakeWord) << "recognizer unavailable for locale=" << (m_recognizer ? m_recognizer->localeIdentifier() : u"nil"_s);
        log(u"wake_word_detector_recognizer_unavailable"_s, u"Wake-word recognizer unavailable"_s, EventKind::error);
        return WakeWordError{WakeWordError::Code::recognizerUnavailable, {}};
    }
    if (!m_activeSetupID)
        return WakeWordError{WakeWordError::Code::engineFailed, u"missing active setup generation"_s};

    // The checks that can fail lie above this line, so a refused install has not yet touched the
    // running loop.
    cancelTimer(m_noPartialWatchdogTask);
    if (m_recognitionRequest)
        m_recognitionRequest->endAudio();
    if (m_recognitionTask)
        m_recognitionTask->cancel();
    m_recognitionRequest.reset();
    m_recognitionTask.reset();
    if (m_sfProducerGeneration)
        cancelTextProducer(*m_sfProducerGeneration);
    resetLoopCounters();

    const QString loopID = newID();
    m_lastSFInstallAt = m_clock.now();
    const WakeWordTextProducerGeneration generation = beginTextProducer(*m_activeSetupID);
    // The generation and loop id are set before the feed and the task exist, because their reports
    // are compared with these fields.
    m_sfProducerGeneration = generation;
    m_activeRecognitionLoopID = loopID;
    m_firstBufferLoggedLoopID.reset();
    log(u"wake_word_detector_install_begin"_s, u"Wake-word detector recognition loop install begin"_s,
        {{u"setup_id"_s, *m_activeSetupID},
         {u"loop_id"_s, loopID},
         {u"recognizer_available"_s, true},
         {u"supports_on_device"_s, m_cachedSupportsOnDeviceRecognition},
         {u"network_fallback_active"_s, m_forceNetworkRecognition}});

    auto request = makeRequest();
    log(u"wake_word_detector_active_words"_s, u"Wake-word detector active vocabulary"_s, EventKind::wakeWord,
        {{u"locale"_s, m_recognizer->localeIdentifier()},
         {u"on_device"_s, usingOnDeviceRecognition()},
         {u"total_count"_s, request->contextualStrings.size()},
         {u"brand_count"_s, defaultWakeWords().size()},
         {u"extended_brand_count"_s, extendedBrandWakeWords().size()}});
    m_recognitionRequest = request;
    // The slot is filled before the subscription is made, so that the first buffer already finds
    // its request.
    m_requestSlot->set(request);
    m_currentRecognitionFormat = m_listener.capturedInputFormat();
    log(u"wake_word_detector_subscription_install"_s, u"Wake-word detector subscribing to ambient buffer publisher"_s,
        {{u"setup_id"_s, *m_activeSetupID},
         {u"loop_id"_s, loopID},
         {u"initial_sample_rate"_s, m_currentRecognitionFormat ? m_currentRecognitionFormat->sampleRate() : 0.0},
         {u"initial_channels"_s, m_currentRecognitionFormat ? int(m_currentRecognitionFormat->channelCount()) : 0},
         {u"network_fallback_active"_s, m_forceNetworkRecognition}});

    // The old subscription goes first, then the counters are cleared for the new feed.
    m_bufferSubscription.reset();
    disconnect(m_formatChangedSubscription);
    m_feed->sfBuffers.store(0);
    m_feed->appendFailStreak.store(0);
    // The feed runs on the capture thread: it touches the slot and the counters, never the detector
    // itself, except through a queued report.
    QPointer<WakeWordDetector> self(this);
    // The closure holds copies of the shared slot, flag and counters. The second lane's slot is
    // fixed at this moment, so a change of that lane needs a new subscription to reach the feed.
    m_bufferSubscription = m_neighbours.subscribeBuffers(
        [self, slot = m_requestSlot, suspended = m_btRouteSuspended, clock = &m_clock, counters = m_feed,
         secondarySlot = m_secondarySFProducer ? m_secondarySFProducer->slot() : nullptr](
            const AudioPcmBuffer &buffer, qint64, const BusRouteContext &route) {
            // Suspended or empty buffers leave before any counting: they are neither progress nor
            // a failed append.
            if (suspended->load() || buffer.frameLength() == 0)
                return;
            // Only channel 0 is used. The copy is needed because the gain stage changes the
            // samples in place.
            std::vector<float> mono(buffer.frameLength());
            for (quint32 frame = 0; frame < buffer.frameLength(); ++frame)
                mono[frame] = buffer.sampleAt(frame, 0);
            // Both text lanes hear a headset's quiet microphone raised.
            WakeWordGainStage::apply(mono, route.isInputBluetooth);
            // The second-language lane hears the same audio; whether it takes it is its own affair.
            if (secondarySlot)
                secondarySlot->append(mono, clock->now());
            // A refused append lengthens the streak and leaves the progress counters alone; a
            // single accepted buffer sets the streak back to 0.
            if (!slot->append(mono, clock->now())) {
                counters->appendFailStreak.fetch_add(1);
                return;
            }
            counters->appendFailStreak.store(0);
            counters->textFeedBuffers.fetch_add(1);
            // fetch_add returns the old value, hence the + 1. Buffers 1, 16, 32 and 48 are
            // reported, and the others cause no work on the main thread.
            const quint64 count = counters->sfBuffers.fetch_add(1) + 1;
            if (count != 1 && count % kFeedReportEvery != 0)
                return;
            // The report is carried to the detector's thread. The pointer is tested again on
            // arrival, because the detector may have been destroyed in between.
            QMetaObject::invokeMethod(
                self.data(), [self, count] {
                    if (self)
                        self->reportFeedProgress(count);
                },
                Qt::AutoConnection);
        });
    m_formatChangedSubscription = connect(&m_listener, &AmbientListenerService::audioFormatChanged, this,
                                          &WakeWordDetector::handleFormatChange);
    // Runs until the first reported buffer of this loop cancels it in reportFeedProgress.
    scheduleWarmingWatchdog(loopID);
    m_recognitionTask = startRecognitionTask(request, loopID, generation, false);
    // Comes last because activation publishes the lane state and may commit a waiting phrase.
    // isSFSpeechProducerOperational() needs the task, request and subscription to exist by then.
    activateTextProducer(generation);
    return std::nullopt;
}

std::unique_ptr<SpeechRecognitionTask> WakeWordDetector::startRecognitionTask(
    const std::shared_ptr<SpeechRecognitionRequest> &request, const QString &loopID,
    const WakeWordTextProducerGeneration &generation, bool fromHotSwap)
{
    // The loop id and generation are bound into the callback, so that each result names the
    // request it came from. fromHotSwap decides only whether a stale callback is logged.
    QPointer<WakeWordDetector> self(this);
    return m_recognizer->recognitionTask(
        request, [self, loopID, generation, fromHotSwap](const std::optional<SpeechRecognitionResult> &result,
                                                         const SpeechRecognitionError &error) {
            // The recogniser reports on its own thread; the detector is only touched on its own.
            QMetaObject::invokeMethod(
                self.data(), [self, loopID, generation, result, error, fromHotSwap] {
                    if (self)
                        self->handleCallback(loopID, generation, result, error, fromHotSwap);
                },
                Qt::AutoConnection);
        });
}

void WakeWordDetector::handleCallback(const QString &loopID, const WakeWordTextProducerGeneration &generation,
                                      const std::optional<SpeechRecognitionResult> &result,
                                      const SpeechRecognitionError &error, bool fromHotSwap)
{
    // A callback counts only while its loop, setup and generation are all current and a task
    // exists. Anything else comes from a request that has been replaced or stopped, and must not
    // change counts or trigger recovery.
    const auto phase = m_textProducerLifecycle.phase(generation);
    if (m_activeRecognitionLoopID != loopID || m_activeSetupID != generation.setupID
        || phase == WakeWordTextProducerLifecycle::Phase::neither || !m_recognitionTask) {
        // A swapped-out request keeps talking until it ends: that is expected, not news.
        if (fromHotSwap)
            return;
        log(u"wake_word_detector_callback_ignored_stale_loop"_s,
            u"Wake-word recognition callback ignored after loop changed"_s,
            {{u"setup_id"_s, generation.setupID},
             {u"loop_id"_s, loopID},
             {u"active_loop_id"_s, m_activeRecognitionLoopID.value_or(QString())},
             {u"state"_s, stateLabel()},
             {u"had_result"_s, result.has_value()},
             {u"had_error"_s, !error.isEmpty()}});
        return;
    }
    // A callback may bring a result and an error together. The result goes first, so that a phrase
    // in it is not lost to the recovery that the error sets off.
    if (result) {
        // Any current result ends the run of errors.
        m_consecutiveErrors = 0;
        handleRecognition(*result, generation);
    }
    if (!error.isEmpty())
        handleRecognitionError(error, generation);
}

// Reports are posted from the capture thread and can arrive late. Outside listening and setup the
// count is left alone, so that a stopped detector does not show old numbers again.
void WakeWordDetector::reportFeedProgress(quint64 sfBufferCount)
{
    if (state().kind == State::Kind::listening || m_setupTask)
        setBufferCount(qint64(sfBufferCount));
    // Passed once per loop. The first report proves that audio arrives, so it ends the wait for
    // buffers and begins the wait for recognised text.
    if (!m_activeRecognitionLoopID || m_firstBufferLoggedLoopID == m_activeRecognitionLoopID)
        return;
    m_firstBufferLoggedLoopID = m_activeRecognitionLoopID;
    cancelTimer(m_warmingWatchdogTask);
    log(u"wake_word_detector_first_buffer"_s, u"Wake-word detector received first audio buffer"_s);
    scheduleNoPartialWatchdog(m_activeSetupID, *m_activeRecognitionLoopID);
}

void WakeWordDetector::scheduleWarmingWatchdog(const QString &loopID)
{
    cancelTimer(m_warmingWatchdogTask);
    // The timer is bound to its loop: if another loop has taken over, or this one has had its
    // first buffer, it does nothing.
    m_warmingWatchdogTask = m_clock.schedule(kWarmingWatchdogMs, this, [this, loopID] {
        m_warmingWatchdogTask.reset();
        if (m_activeRecognitionLoopID != loopID || m_firstBufferLoggedLoopID == loopID)
            return;
        // A listener still bringing its microphone up gets more time; the verdict waits with it.
        if (const auto reason = m_neighbours.ambientDegradedReason ? m_neighbours.ambientDegradedReason() : std::nullopt) {
            log(u"wake_word_detector_warming_timeout_deferred"_s,
                u"Wake-word detector warming timeout deferred — ambient is still waiting for first tap frame"_s,
                {{u"setup_id"_s, m_activeSetupID.value_or(QString())},
                 {u"loop_id"_s, loopID},
                 {u"watchdog_seconds"_s, kWarmingWatchdogMs / 1000.0},
                 {u"ambient_health"_s, *reason}});
            // Grants another full 25 seconds, and does so again for as long as the listener gives
            // a reason.
            scheduleWarmingWatchdog(loopID);
            return;
        }
        log(u"wake_word_detector_warming_watchdog_no_audio"_s, noAmbientBufferWarmupErrorMessage(), EventKind::error,
            {{u"loop_id"_s, loopID}});
        // Only the error is published here. The subscription and request stay until a stop or a
        // re-arm takes them down.
        assignState({State::Kind::error, noAmbientBufferWarmupErrorMessage()});
    });
}

// Compares rate, channel count and sample type with those of the running loop. A signal that
// repeats the known format is ignored, since a needless re-arm would interrupt recognition.
void WakeWordDetector::handleFormatChange(const AudioFormat &format)
{
    if (!m_activeRecognitionLoopID || !m_activeSetupID || !m_sfProducerGeneration
        || m_textProducerLifecycle.phase(*m_sfProducerGeneration) == WakeWordTextProducerLifecycle::Phase::neither)
        return;
    // A reference into the member that cleanupRecognitionLoopAfterFailure() resets, so it may only
    // be read before that call.
    const auto &old = m_currentRecognitionFormat;
    if (old && old->sampleRate() == format.sampleRate() && old->channelCount() == format.channelCount()
        && old->sampleType() == format.sampleType())
        return;
    log(u"wake_word_detector_format_changed"_s, u"Wake-word detector format changed — re-arming recognition request"_s,
        {{u"setup_id"_s, *m_activeSetupID},
         {u"loop_id"_s, *m_activeRecognitionLoopID},
         {u"old_sample_rate"_s, old ? old->sampleRate() : 0.0},
         {u"old_channels"_s, old ? int(old->channelCount()) : 0},
         {u"new_sample_rate"_s, format.sampleRate()},
         {u"new_channels"_s, int(format.channelCount())}});
    const QString setupID = *m_activeSetupID;
    cleanupRecognitionLoopAfterFailure();
    // Even a delay of 0 goes through the timer, so the new loop is installed after this signal
    // handler has returned.
    scheduleSFSpeechRearm(setupID, 0, u"format_change"_s);
}

// Takes down the text loop only. The setup id, the recogniser and any pending re-arm survive,
// which lets scheduleSFSpeechRearm continue the same session; stop() is the one that ends it.
void WakeWordDetector::cleanupRecognitionLoopAfterFailure()
{
    m_bufferSubscription.reset();
    disconnect(m_formatChangedSubscription);
    disconnect(m_silenceRecycleSubscription);
    cancelTimer(m_sfDurationCapTask);
    cancelTimer(m_noPartialWatchdogTask);
    cancelTimer(m_warmingWatchdogTask);
    if (m_recognitionTask)
        m_recognitionTask->cancel();
    m_recognitionTask.reset();
    m_requestSlot->set(nullptr);
    if (m_recognitionRequest)
        m_recognitionRequest->endAudio();
    m_recognitionRequest.reset();
    m_currentRecognitionFormat.reset();
    setUsingOnDeviceRecognition(false);
    m_usingCustomizedLanguageModel = false;
    m_activeRecognitionLoopID.reset();
    // The field is emptied before the cancel, so code reached from cancelTextProducer no longer
    // sees this generation as the current one.
    if (const auto generation = std::exchange(m_sfProducerGeneration, std::nullopt))
        cancelTextProducer(*generation);
}

// Exchanges the request while the feed keeps running, so the subscription and the recogniser stay.
// Both errors are returned before anything has changed, and the old loop then carries on.
std::optional<WakeWordError> WakeWordDetector::hotSwapRequest(const QString &previousLoopID)
{
    if (!m_recognizer || !m_recognizer->isAvailable())
        return WakeWordError{WakeWordError::Code::recognizerUnavailable, {}};
    if (!m_activeSetupID)
        return WakeWordError{WakeWordError::Code::engineFailed, u"missing active setup generation"_s};
    const auto previous = m_sfProducerGeneration;
    const WakeWordTextProducerGeneration generation = beginTextProducer(*m_activeSetupID);
    m_sfProducerGeneration = generation;
    m_lastHotSwapAt = m_clock.now();
    const QString loopID = newID();
    m_activeRecognitionLoopID = loopID;
    // The wait for text starts with the swap itself; the new loop's first buffer report starts it
    // again.
    scheduleNoPartialWatchdog(m_activeSetupID, loopID);
    resetLoopCounters();
    log(u"wake_word_detector_hot_swap_begin"_s, u"Wake-word detector hot-swap re-arm begin"_s,
        {{u"prev_loop_id"_s, previousLoopID}, {u"new_loop_id"_s, loopID}});
    auto request = makeRequest();
    auto oldRequest = std::exchange(m_recognitionRequest, request);
    auto oldTask = std::move(m_recognitionTask);
    // From here the capture thread feeds the new request; the old one ends only afterwards, so no
    // buffer falls between them.
    m_requestSlot->set(request);
    m_recognitionTask = startRecognitionTask(request, loopID, generation, true);
    activateTextProducer(generation);
    // The old generation is cancelled only once the new one is active. In the reverse order there
    // would be a moment without a ready text lane, and the published state would fall back to
    // warming.
    if (previous && *previous != generation)
        cancelTextProducer(*previous);
    if (oldRequest)
        oldRequest->endAudio();
    if (oldTask)
        oldTask->cancel();
    return std::nullopt;
}

// Only one re-arm is pending at a time, and the latest reason wins. Its fresh id lets
// runSFSpeechRearm turn away a call that was meant for a replaced one.
void WakeWordDetector::scheduleSFSpeechRearm(const QString &setupID, double delaySeconds, const QString &reason)
{
    cancelTimer(m_sfRearmTask);
    const QUuid rearmID = QUuid::createUuid();
    m_sfRearmID = rearmID;
    // With no lane ready this publishes warming, so the wait is not shown as listening or as an
    // error.
    refreshPublishedLaneState();
    log(u"wake_sf_rearm_scheduled"_s, u"SFSpeech producer re-arm scheduled"_s,
        {{u"setup_id"_s, setupID},
         {u"reason"_s, reason},
         {u"delay_ms"_s, qint64(std::llround(delaySeconds * 1000.0))},
         {u"active_text_producers"_s, m_textProducerLifecycle.active.size()}});
    m_sfRearmTask = m_clock.schedule(qint64(std::llround(delaySeconds * 1000.0)), this,
                                     [this, rearmID, setupID, reason] { runSFSpeechRearm(rearmID, setupID, reason); });
}

void WakeWordDetector::runSFSpeechRearm(const QUuid &rearmID, const QString &setupID, const QString &reason)
{
    m_sfRearmTask.reset();
    // The second test ends a re-arm whose session has been stopped or restarted since it was
    // scheduled.
    if (m_sfRearmID != rearmID || m_activeSetupID != setupID)
        return;
    // A retry scheduled further down sets an id and timer of its own. The guard then sees a
    // different id and leaves it in place; otherwise it clears the one that has just been used.
    const auto finish = qScopeGuard([this, rearmID] {
        if (m_sfRearmID == rearmID && !m_sfRearmTask)
            m_sfRearmID.reset();
    });
    if (shouldSuspendForBluetoothRoute()) {
        log(u"wake_sf_rearm_route_suspended"_s, u"SFSpeech producer re-arm cancelled on suspended route"_s,
            EventKind::gateDrop, {{u"setup_id"_s, setupID}, {u"reason"_s, reason}});
        stop();
        return;
    }
    const auto error = installRecognitionLoop();
    if (!error) {
        // A success restores the full number of attempts for the next failure. The recycles are
        // set up again because the cleanup before a re-arm had removed them.
        m_sfRearmAttempts = 0;
        installSilenceBoundaryRecycle(setupID);
        scheduleSFDurationCapRecycle(setupID);
        refreshPublishedLaneState();
        log(u"wake_sf_rearm_ready"_s, u"SFSpeech producer re-arm completed"_s,
            {{u"setup_id"_s, setupID},
             {u"reason"_s, reason},
             {u"active_text_producers"_s, m_textProducerLifecycle.active.size()}});
        return;
    }
    cleanupRecognitionLoopAfterFailure();
    // Raised before the policy is asked, so the first failure is passed on as 1.
    const int failed = ++m_sfRearmAttempts;
    const auto action = WakeWordSpeechLaneRecoveryPolicy::action(failed, kRearmMaximumAttempts, kRearmBaseDelay,
                                                                 kRearmMaximumDelay);
    log(u"wake_sf_rearm_failed"_s, u"SFSpeech producer re-arm failed"_s, EventKind::error,
        {{u"setup_id"_s, setupID},
         {u"reason"_s, reason},
         {u"error"_s, error->description()},
         {u"acoustic_lane_state"_s, label(m_acousticLaneState)},
         {u"active_text_lane"_s, hasActiveTextRecognizerLane()},
         {u"failed_attempts"_s, failed},
         {u"recovery_action"_s,
          action.exhausted ? u"exhausted"_s : u"retry(after: %1)"_s.arg(action.delaySeconds, 0, 'f', 1)}});
    if (!action.exhausted) {
        scheduleSFSpeechRearm(setupID, action.delaySeconds, reason);
        return;
    }
    // If no other lane is ready this publishes an error, which hands further attempts to the
    // fallback watchdog and its longer waits.
    markTextLaneFailure(error->description());
    log(u"wake_sf_ensemble_recovery_exhausted"_s, u"SFSpeech ensemble recovery exhausted; remaining lane state is explicit"_s,
        EventKind::error, {{u"setup_id"_s, setupID}, {u"ai_active"_s, false}, {u"path"_s, wakeWordPathLabel()}});
}

// The old connection is removed first, as two of them would handle each activity twice. The setup
// id in the closure keeps a boundary from an earlier session from recycling this one's request.
void WakeWordDetector::installSilenceBoundaryRecycle(const QString &setupID)
{
    disconnect(m_silenceRecycleSubscription);
    m_silenceRecycleSubscription = connect(&m_listener, &AmbientListenerService::activity, this,
                                           [this, setupID](AmbientListenerService::Activity activity) {
                                               handleSilenceBoundary(setupID, activity);
                                           });
}

// Uses a pause in the room to renew the request, at a moment when a swap is least likely to cut a
// phrase.
void WakeWordDetector::handleSilenceBoundary(const QString &setupID, AmbientListenerService::Activity activity)
{
    const bool silent = activity == AmbientListenerService::Activity::silent;
    // The tracker is told of each boundary, voiced ones included, before the tests below, which
    // concern the recycle alone.
    m_sfUtteranceRecognitionTracker.noteBoundary(silent ? WakeWordUtteranceBoundaryEvent::silent
                                                        : WakeWordUtteranceBoundaryEvent::voiced);
    if (!silent || m_activeSetupID != setupID || state().kind != State::Kind::listening || !m_activeRecognitionLoopID
        || !m_recognitionTask || m_neighbours.inputIsBluetooth())
        return;
    // A request that has heard nothing since the last swap is still fresh enough and is kept.
    if (!WakeWordRequestRecyclePolicy::heardSinceSwap(m_lastPartialAt, m_lastHotSwapAt))
        return;
    const QDateTime now = m_clock.now();
    // A missing time counts as endlessly long ago and holds nothing back. A partial 2 seconds old
    // with no swap so far passes both limits; a partial 1 second old does not.
    const qint64 sincePartial = m_lastPartialAt.isValid() ? m_lastPartialAt.msecsTo(now)
                                                          : std::numeric_limits<qint64>::max();
    const qint64 sinceSwap = m_lastHotSwapAt.isValid() ? m_lastHotSwapAt.msecsTo(now)
                                                       : std::numeric_limits<qint64>::max();
    if (sincePartial < kSilenceRecycleAfterPartialMs || sinceSwap < kSilenceRecycleAfterSwapMs)
        return;
    // Must be a copy: hotSwapRequest takes it by reference and gives the field a new value before
    // it logs the old one.
    const QString previousLoop = *m_activeRecognitionLoopID;
    if (const auto error = hotSwapRequest(previousLoop)) {
        log(u"wake_word_detector_silence_boundary_recycle_failed"_s,
            u"Silence-boundary recycle failed: "_s + error->description());
        return;
    }
    log(u"wake_word_detector_silence_boundary_recycle"_s, u"Wake-word recognition request recycled on silence boundary"_s,
        {{u"setup_id"_s, setupID},
         {u"loop_id"_s, m_activeRecognitionLoopID.value_or(QString())},
         {u"prev_loop_id"_s, previousLoop},
         {u"ms_since_last_partial"_s, sincePartial}});
}

// ---- Diagnostics ----

void WakeWordDetector::log(const QString &step, const QString &message, const QVariantMap &extra)
{
    log(step, message, EventKind::perfStep, extra);
}

void WakeWordDetector::log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)
{
    if (!m_log)
        return;
    const QStringList words = currentWakeWords();
    // The snapshot describes the moment of the call, so it matters whether a method logs before or
    // after it changes a field.
    QVariantMap payload{
        {u"step"_s, step},
        {u"state"_s, stateLabel()},
        {u"setup_id"_s, m_activeSetupID.value_or(QString())},
        {u"loop_id"_s, m_activeRecognitionLoopID.value_or(QString())},
        {u"locale"_s, m_recognizer ? m_recognizer->localeIdentifier() : uninitializedLocale},
        {u"recognizer_available"_s, m_recognizer && m_recognizer->isAvailable()},
        {u"supports_on_device"_s, m_cachedSupportsOnDeviceRecognition},
        {u"using_on_device"_s, usingOnDeviceRecognition()},
        {u"buffer_subscription_active"_s, bool(m_bufferSubscription)},
        {u"sf_buffer_subscription_active"_s, bool(m_bufferSubscription)},
        {u"ai_buffer_subscription_active"_s, false},
        {u"buffer_count"_s, bufferCount()},
        {u"partial_count"_s, partialCount()},
        {u"ai_buffed_count"_s, quint64(0)},
        {u"ai_results_progress_count"_s, qint64(0)},
        {u"wake_path"_s, wakeWordPathLabel()},
        {u"match_count"_s, matchCount()},
        {u"consecutive_errors"_s, m_consecutiveErrors},
        {u"network_fallback_active"_s, m_forceNetworkRecognition},
        {u"wake_word_count"_s, words.size()},
        {u"wake_word_sample"_s, words.mid(0, 5)},
    };
    // Inserted last, so that a key given by the caller, such as setup_id or state, replaces the
    // value from the snapshot.
    payload.insert(extra);
    m_log->log(kind, message, m_neighbours.frontmostApplicationID(), payload);
}

// Records the classification even without a log and leaves the feed as it is, so recognition goes
// on during music.
void WakeWordDetector::noteMusicClassification(bool classified)
{
    m_musicClassified.store(classified);
    if (!m_log)
        return;
    // Outside the lane decisions: a plain note, without the detector's snapshot.
    if (classified)
        m_log->log(EventKind::perfStep, u"Wake-word: music classified; text lanes remain fed"_s, {},
                   {{u"step"_s, u"wake_word_music_advisory_entered"_s}, {u"text_lanes_suspended"_s, false}});
    else
        m_log->log(EventKind::perfStep, u"Wake-word: music advisory cleared"_s, {},
                   {{u"step"_s, u"wake_word_music_advisory_cleared"_s}, {u"text_lanes_suspended"_s, false}});
}

// The newest match comes first, and the oldest falls off the end once recentMatchLimit is passed.
// claimFire calls this after the debounce, so suppressed repeats do not appear in the list.
void WakeWordDetector::appendRecentMatch(const QString &word, const QString &path)
{
    m_recentMatches.prepend({QUuid::createUuid(), word, path, m_clock.now()});
    if (m_recentMatches.size() > recentMatchLimit)
        m_recentMatches.resize(recentMatchLimit);
    Q_EMIT recentMatchesChanged();
}
