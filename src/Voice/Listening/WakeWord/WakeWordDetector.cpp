/*
 * Coordinates the wake lanes: it holds the lane setup, the speech and second-language lanes, the
 * match committer and the recovery helpers, and connects them through Peers structs of callbacks.
 * start() makes a new setup ID and schedules runSetup(), which hands over to the lane setup;
 * stop() winds everything down and clears the ID. Work is tagged with that ID, so that late calls
 * from an earlier session can be told apart. The published state follows lane readiness, and one
 * ready lane is enough for listening. Matches pass through the committer before didTrigger is
 * emitted.
 */
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordLogging.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"

#include <QPointer>
#include <QScopeGuard>
#include <QThread>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Gives each start its own setup ID, so work left over from an earlier session does not match the
// current one.
QString newID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isError(const WakeWordDetectorService::State &state)
{
    return state.kind == WakeWordDetectorService::State::Kind::error;
}
}

// The peer builders run while the members are still being constructed. They mostly store lambdas
// that read the members when called, but secondLanguagePeers() and commitPeers() copy values out
// of m_neighbours at once, so m_neighbours has to be declared ahead of the lanes that need them.
// The listener's present discontinuity revision is passed as the starting point, and later
// discontinuities arrive through the signal connected below.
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
    , m_setup(setupPeers(), m_neighbours, *m_recognizers, m_speech, m_secondLanguage, settings)
    , m_secondLanguage(secondLanguagePeers(), *m_recognizers, settings, clock, log)
    , m_fallbackWatchdog(fallbackWatchdogPeers(), clock)
    , m_textProducers(textProducerPeers())
    , m_commits(commitPeers(), settings, clock)
    , m_speech(speechLanePeers(), m_neighbours, listener, m_commits, settings, clock)
    , m_sourceRearm(sourceRearmPeers(), clock, listener.audioSourceDiscontinuityRevision())
{
    connect(&m_listener, &AmbientListenerService::audioSourceDiscontinuity, this,
            &WakeWordDetector::scheduleTextEnsembleRearm);
}

WakeWordSourceRearm::Peers WakeWordDetector::sourceRearmPeers()
{
    WakeWordSourceRearm::Peers peers;
    peers.activeSetupID = [this] { return m_activeSetupID; };
    peers.isListening = [this] { return state().kind == State::Kind::listening; };
    peers.setupInFlight = [this] { return m_setupTask.has_value(); };
    peers.speechLaneOperational = [this] { return isSpeechLaneOperational(); };
    // Swaps the request inside the running loop and says whether the speech lane is operational
    // afterwards. A missing loop is treated like a failed swap: the lane is torn down, a rearm is
    // scheduled and false is returned.
    peers.swapSpeechRequest = [this](const QString &setupID) {
        const std::optional<QString> loopID = m_speech.loopID();
        const auto error = loopID
            ? m_speech.hotSwap(*loopID)
            : std::optional(WakeWordError{WakeWordError::Code::engineFailed, u"missing SF recognition loop"_s});
        if (error) {
            m_speech.tearDown();
            m_speech.scheduleRearm(setupID, 1.0, u"source_discontinuity"_s);
            return false;
        }
        const bool rearmed = isSpeechLaneOperational();
        m_speech.installSilenceBoundaryRecycle(setupID);
        m_speech.scheduleDurationCapRecycle(setupID);
        return rearmed;
    };
    peers.restoreSpeechLane = [this](const QString &setupID) {
        m_speech.tearDown();
        m_speech.scheduleRearm(setupID, 0, u"source_discontinuity_missing_sf"_s);
    };
    peers.speechRecoveryScheduled = [this] { return m_speech.rearmScheduled(); };
    peers.refreshPublishedLaneState = [this] { refreshPublishedLaneState(); };
    peers.pathLabel = [this] { return wakeWordPathLabel(); };
    peers.log = [this](const QString &step, const QString &message, EventKind kind, const QVariantMap &extra) {
        log(step, message, kind, extra);
    };
    return peers;
}

// Gives the speech lane its access to the detector: counters and texts are published through the
// detector's own setters, and lookups such as the recogniser or the setup ID are made at the time
// of the call, so the lane sees the current value after a restart.
WakeWordSpeechLane::Peers WakeWordDetector::speechLanePeers()
{
    return {
        .published = *this,
        .setBufferCount = [this](qint64 count) { setBufferCount(count); },
        .setPartialCount = [this](qint64 count) { setPartialCount(count); },
        .setMatchCount = [this](qint64 count) { setMatchCount(count); },
        .setLastHeard = [this](const QString &heard) { setLastHeard(heard); },
        .setUsingOnDeviceRecognition = [this](bool onDevice) { setUsingOnDeviceRecognition(onDevice); },
        .publishError =
            [this](const QString &message) {
                // Sets the error state even while another lane is ready, unlike
                // markTextLaneFailure().
                assignState({State::Kind::error, message});
            },
        .markTextLaneFailure = [this](const QString &reason) { markTextLaneFailure(reason); },
        .refreshPublishedLaneState = [this] { refreshPublishedLaneState(); },
        .recognizer = [this] { return m_setup.recognizer(); },
        .supportsOnDeviceRecognition = [this] { return m_setup.supportsOnDeviceRecognition(); },
        .languageModel = [this] { return m_setup.languageModel(); },
        .activeSetupID = [this] { return m_activeSetupID; },
        .setupInFlight = [this] { return m_setupTask.has_value(); },
        .beginTextProducer = [this](const QString &setupID) { return m_textProducers.begin(setupID); },
        .activateTextProducer =
            [this](const WakeWordTextProducerGeneration &generation) { m_textProducers.activate(generation); },
        .cancelTextProducer =
            [this](const WakeWordTextProducerGeneration &generation) { m_textProducers.cancel(generation); },
        .producerPhase =
            [this](const WakeWordTextProducerGeneration &generation) { return m_textProducers.phase(generation); },
        .activeProducerCount = [this] { return m_textProducers.activeCount(); },
        .findWakeWordMatch =
            [this](const QString &text, WakeWordFuzzyMatchScope scope, qsizetype utteranceStartToken) {
                return findWakeWordMatch(text, scope, utteranceStartToken);
            },
        .acousticLaneStateLabel = [this] { return label(m_acousticLaneState); },
        .secondLanguageSlot = [this] { return m_secondLanguage.slot(); },
        .stopDetector = [this] { stop(); },
        .log = [this](const QString &step, const QString &message, EventKind kind,
                      const QVariantMap &extra) { log(step, message, kind, extra); },
    };
}

WakeWordSecondLanguageLane::Peers WakeWordDetector::secondLanguagePeers()
{
    // The phrase lookups go through a guarded pointer: once the detector is gone they return no
    // phrases and no match.
    QPointer<WakeWordDetector> self(this);
    WakeWordSecondLanguageLane::Peers peers;
    peers.phrases = {[self] { return self ? self->currentWakeWords() : QStringList(); },
                     [self](const QString &text, WakeWordFuzzyMatchScope scope, qsizetype startToken) {
                         return self ? self->findWakeWordMatch(text, scope, startToken) : std::nullopt;
                     }};
    peers.spokenLanguages = m_neighbours.spokenLanguages;
    peers.keyboardInputLanguages = m_neighbours.keyboardInputLanguages;
    peers.commit = [this](const SecondLanguageWakeProducer::Candidate &candidate,
                          const std::optional<QDateTime> &audioStartedAt,
                          const QString &setupID) { commitSecondLanguageMatch(candidate, audioStartedAt, setupID); };
    peers.log = [this](const QString &step, const QString &message, EventKind kind, const QVariantMap &extra) {
        log(step, message, kind, extra);
    };
    return peers;
}

// Restarting means stop() and then start(). start() alone does not tear down a session in the
// error state, so the stop is needed to release what the failed session left.
WakeWordFallbackWatchdog::Peers WakeWordDetector::fallbackWatchdogPeers()
{
    return {[this] { return state(); },
            [this] {
                stop();
                start();
            },
            [this](const QString &step, const QString &message, EventKind kind, const QVariantMap &extra) {
                log(step, message, kind, extra);
            }};
}

WakeWordLaneSetup::Peers WakeWordDetector::setupPeers()
{
    QPointer<WakeWordDetector> self(this);
    return {
        .assignState = [this](const State &next) { assignState(next); },
        .setAcousticLaneState = [this](AcousticLaneState state) { setAcousticLaneState(state); },
        .acousticLaneStateLabel = [this] { return label(m_acousticLaneState); },
        .abandon =
            [this] {
                // Giving up a setup clears its ID as well, so the guard in runSetup() finds
                // nothing of its own to clear and refreshPublishedLaneState() no longer publishes
                // warming.
                m_setupTask.reset();
                m_activeSetupID.reset();
            },
        .markTextLaneFailure = [this](const QString &reason) { markTextLaneFailure(reason); },
        .refreshPublishedLaneState = [this] { refreshPublishedLaneState(); },
        .hasReadyWakeLane = [this] { return hasReadyWakeLane(); },
        .hasActiveTextRecognizerLane = [this] { return hasActiveTextRecognizerLane(); },
        .pathLabel = [this] { return wakeWordPathLabel(); },
        .defaultWakeWords = [this] { return defaultWakeWords(); },
        .setLocaleIdentifier = [this](const QString &locale) { setLocaleIdentifier(locale); },
        .acousticMatch =
            [self](float score, const QString &setupID) {
                // A score delivered after the detector has gone is dropped.
                if (self)
                    self->commitAcousticV2Match(score, setupID);
            },
        .log = [this](const QString &step, const QString &message, EventKind kind,
                      const QVariantMap &extra) { log(step, message, kind, extra); },
    };
}

// While there is no recogniser, the placeholder locale is reported in its stead, so log entries
// can be written at any time.
QString WakeWordDetector::recognizerLocale() const
{
    const SpeechRecognizer *recognizer = m_setup.recognizer();
    return recognizer ? recognizer->localeIdentifier() : uninitializedLocale;
}

// Forwards each producer's activation and cancellation to the committer, so both keep the same
// view of which generation is live.
WakeWordTextProducers::Peers WakeWordDetector::textProducerPeers()
{
    return {
        .activeSetupID = [this] { return m_activeSetupID; },
        .refreshPublishedLaneState = [this] { refreshPublishedLaneState(); },
        .activated =
            [this](const WakeWordTextProducerGeneration &generation) { m_commits.producerActivated(generation); },
        .cancelled =
            [this](const WakeWordTextProducerGeneration &generation) { m_commits.producerCancelled(generation); },
        .log = [this](const QString &step, const QString &message, EventKind kind,
                      const QVariantMap &extra) { log(step, message, kind, extra); },
    };
}

// The committer asks back through these for the session, the producer phase and the acoustic
// lane's readiness; an accepted match comes out through trigger, which emits didTrigger. Brand
// phrases are joined from the default and extended lists on each call.
WakeWordMatchCommitter::Peers WakeWordDetector::commitPeers()
{
    WakeWordMatchCommitter::Peers peers;
    peers.activeSetupID = [this] { return m_activeSetupID; };
    peers.producerPhase = [this](const WakeWordTextProducerGeneration &generation) {
        return m_textProducers.phase(generation);
    };
    peers.acousticLaneReady = [this] { return m_acousticLaneState == AcousticLaneState::ready; };
    peers.acousticLaneStateLabel = [this] { return label(m_acousticLaneState); };
    peers.brandPhrases = [this] { return defaultWakeWords() + extendedBrandWakeWords(); };
    peers.publicStateLabel = [this] { return stateLabel(); };
    peers.outputMonitor = m_neighbours.outputMonitor;
    peers.trigger = [this](const Match &match) { Q_EMIT didTrigger(match); };
    peers.recentMatchesChanged = [this] { Q_EMIT recentMatchesChanged(); };
    peers.log = [this](const QString &step, const QString &message, EventKind kind, const QVariantMap &extra) {
        log(step, message, kind, extra);
    };
    return peers;
}

WakeWordDetector::~WakeWordDetector()
{
    // The capture thread may still hold the feed: it must find no request and no detector.
    m_speech.detach();
}

// The phrase lists come from the injected service on every call and are not cached here, so a
// changed list is seen by the next lookup or log entry.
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

QString WakeWordDetector::noAmbientBufferWarmupErrorMessage()
{
    return WakeWordError::noAmbientAudioDescription();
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

bool WakeWordDetector::isSpeechLaneOperational() const
{
    return m_speech.isOperational();
}

// One lane is enough: with the text lanes down and the acoustic lane ready this still holds, and
// the detector stays in listening.
bool WakeWordDetector::hasReadyWakeLane() const
{
    return hasActiveTextRecognizerLane() || m_acousticLaneState == AcousticLaneState::ready;
}

// start() leaves a warming detector alone while one of these is pending. The fallback watchdog
// counts only in the error state, so it does not contribute while warming.
bool WakeWordDetector::hasPendingLaneRecovery() const
{
    return m_setupTask || m_speech.rearmScheduled() || m_sourceRearm.isScheduled() || hasPendingFallbackRecovery();
}

bool WakeWordDetector::hasPendingFallbackRecovery() const
{
    return isError(state()) && m_fallbackWatchdog.isScheduled();
}

qint64 WakeWordDetector::recognizerProgressCount() const
{
    return WakeWordRecognizerProgressPolicy::aggregate(partialCount(), {quint64(aiResultsProgressCount())},
                                                       matchCount());
}

// Worked out from the lanes as they stand at the call, so a log entry names the path at its own
// moment.
QString WakeWordDetector::wakeWordPathLabel() const
{
    return WakeWordTextEnsemblePolicy::pathLabel(isPrimaryAIProducerOperational(), 0, isSpeechLaneOperational(),
                                                 m_acousticLaneState == AcousticLaneState::ready);
}

void WakeWordDetector::setAcousticLaneState(AcousticLaneState state)
{
    // An unchanged state emits nothing. The public state is not touched here; that takes
    // refreshPublishedLaneState() or assignState().
    if (m_acousticLaneState == state)
        return;
    m_acousticLaneState = state;
    Q_EMIT acousticLaneStateChanged();
}

// State changes in this class go through here rather than straight to setState(), since the
// watchdog has to see each transition. The old state is read before it is overwritten.
void WakeWordDetector::assignState(const State &next)
{
    const State previous = state();
    setState(next);
    m_fallbackWatchdog.noteStateChange(previous, next);
}

// Accepts an empty timer. The field is cleared as well, because a set field is read elsewhere as a
// timer still pending, as with m_setupTask in start().
void WakeWordDetector::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    if (timer)
        m_clock.cancel(*timer);
    timer.reset();
}

// ---- Start ----

void WakeWordDetector::start()
{
    // A refusal returns before anything is touched: the state stays as it is and a running session
    // is not stopped.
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
    // Reached when the state claims listening without a ready lane, or warming with nothing
    // pending. stop() then clears the leftovers, the setup timer included, and start() carries on
    // with a fresh session.
    if (kind == State::Kind::listening || kind == State::Kind::warming) {
        log(u"wake_word_detector_stale_public_state_repaired"_s,
            u"Wake-word detector cleared stale state without an owned ready lane"_s, EventKind::gateDrop,
            {{u"state"_s, stateLabel()},
             {u"ready_lane"_s, hasReadyWakeLane()},
             {u"pending_lane_recovery"_s, hasPendingLaneRecovery()}});
        stop();
    }
    if (m_setupTask) {
        log(u"wake_word_detector_start_noop_inflight"_s, u"Wake-word detector start noop — setup already in flight"_s);
        return;
    }
    m_speech.beginSession(m_neighbours.inputIsBluetooth());

    const QString setupID = newID();
    // The ID is set before the resets, so callbacks they may cause already see the new session.
    m_activeSetupID = setupID;
    resetTextProducers();
    setAcousticLaneState(AcousticLaneState::idle);
    m_speech.resetSessionCounters();
    setBufferCount(0);
    setPartialCount(0);
    setMatchCount(0);
    // Logged before the change to warming, so this entry still shows the state start() found, or
    // idle after a repair.
    log(u"wake_word_detector_start_requested"_s, u"Wake-word detector start requested"_s,
        {{u"setup_id"_s, setupID}});
    // The lanes come up after start() has returned, as the coordinator expects.
    m_setupTask = m_clock.schedule(0, this, [this, setupID] { runSetup(setupID); });
    // Published last: whoever calls start() in response finds warming with a setup pending and
    // gets the no-op.
    assignState({State::Kind::warming, {}});
}

// Producers and the speech loop are forgotten together, at the start and at the end of a session,
// so no producer is left tied to an old loop.
void WakeWordDetector::resetTextProducers()
{
    m_textProducers.reset();
    m_speech.forgetLoop();
}

// A setup that led to a stop and a new start no longer owns the field: it then holds the newer
// timer, which must survive.
void WakeWordDetector::clearSetupIfOwned(const QString &setupID)
{
    if (m_activeSetupID == setupID)
        m_setupTask.reset();
}

void WakeWordDetector::runSetup(const QString &setupID)
{
    // The timer has fired: whatever ends this setup, the field must not name it any more.
    const auto exit = qScopeGuard([this, setupID] { clearSetupIfOwned(setupID); });
    if (m_activeSetupID != setupID)
        return;
    m_setup.run(setupID);
}

// ---- Stop and restarts ----

void WakeWordDetector::stop()
{
    // Each thing that could still be alive is checked, so a stop in the error state still runs and
    // brings the detector back to idle.
    if (!m_setupTask && !m_activeSetupID && !m_speech.hasLoop() && !m_speech.rearmScheduled()
        && !m_sourceRearm.isScheduled() && !m_secondLanguage.producer()
        && m_acousticLaneState == AcousticLaneState::idle && state().kind == State::Kind::idle) {
        log(u"wake_word_detector_stop_noop"_s, u"Wake-word detector stop noop — already stopped"_s);
        return;
    }
    // Logged while the setup and loop IDs are still set; the closing entry carries an empty
    // setup_id.
    log(u"wake_word_detector_stop_begin"_s, u"Wake-word detector stop begin"_s);
    // Cancelled first: a setup still waiting must not bring lanes up after this stop.
    cancelTimer(m_setupTask);
    m_speech.cancelRearm();
    m_commits.dropPendingCandidate();
    // The acoustic lane may not exist. Stopping it also clears its match handler, so no further
    // score is reported.
    if (AcousticV2WakeService *acoustic = m_setup.acousticLane())
        acoustic->stop();
    m_secondLanguage.stop();
    m_neighbours.trackOutputActivity(false);
    setAcousticLaneState(AcousticLaneState::idle);
    m_speech.cancelTimers();
    m_sourceRearm.cancel();
    m_speech.release();
    m_setup.releaseRecognizer();
    // From here refreshPublishedLaneState() cannot publish warming, and callbacks holding the old
    // ID no longer match.
    m_activeSetupID.reset();
    resetTextProducers();
    assignState({State::Kind::idle, {}});
    // What was heard belongs to the session that stopped; a stop at sign-out must not leave it shown.
    setLastHeard(QString());
    setUsingOnDeviceRecognition(false);
    m_speech.endSession();
    log(u"wake_word_detector_stop_end"_s, u"Wake-word detector stop end"_s);
}

void WakeWordDetector::prepareForShutdown()
{
    const QString path = wakeWordPathLabel();
    log(u"wake_word_detector_prepare_shutdown"_s, u"Wake-word detector preparing for shutdown"_s,
        {{u"had_ai_path"_s, path != u"sfspeech"_s && path != u"none"_s}});
    stop();
    // No phrase modules run here, so nothing is left to wait for.
    log(u"wake_word_detector_prepare_shutdown_complete"_s, u"Wake-word detector shutdown complete"_s);
}

// newPrimary is only logged, not handed on to start(). The recogniser is released in every case,
// so a detector that was idle or in error keeps its state but not the old recogniser.
void WakeWordDetector::restartForLocaleChange(const QString &newPrimary)
{
    const bool wasListening = state().kind == State::Kind::listening || state().kind == State::Kind::warming;
    log(u"wake_word_detector_locale_change_requested"_s,
        u"Wake-word detector locale change requested — new primary='%1'"_s.arg(newPrimary),
        {{u"new_primary"_s, newPrimary}, {u"was_listening"_s, wasListening}, {u"current_locale"_s, recognizerLocale()}});
    m_setup.releaseRecognizer();
    if (wasListening) {
        stop();
        start();
    }
}

// Does not restart by itself. A stopped detector is left alone and a route that calls for
// suspension stops it; otherwise the change is only logged, as the listener's
// audioSourceDiscontinuity signal, connected in the constructor, covers a new source.
void WakeWordDetector::restartAfterInputRouteChange()
{
    if (state().kind != State::Kind::listening && !m_setupTask && !m_speech.hasLoop())
        return;
    if (m_speech.shouldSuspendForBluetoothRoute()) {
        log(u"wake_word_detector_route_change_suspended_bluetooth_route"_s,
            u"Wake-word detector stopped after CoreSpeech suspend kicked in"_s);
        stop();
        return;
    }
    log(u"wake_word_detector_input_route_changed"_s,
        u"Wake-word detector noted route change (continuity handled by ambient source revision)"_s);
}

// ---- Text producers and the commit gate ----

void WakeWordDetector::refreshPublishedLaneState()
{
    // Readiness wins over everything, an earlier error included. Without a ready lane a live
    // session goes back to warming, and without a session the state is left as it was.
    if (hasReadyWakeLane())
        assignState({State::Kind::listening, {}});
    else if (m_activeSetupID)
        assignState({State::Kind::warming, {}});
}

void WakeWordDetector::markTextLaneFailure(const QString &reason)
{
    // A failed text lane becomes a public error only if no other lane can wake: with the acoustic
    // lane ready the detector keeps listening.
    if (hasReadyWakeLane())
        assignState({State::Kind::listening, {}});
    else
        assignState({State::Kind::error, reason});
}

// ---- Recognition loop ----

std::optional<WakeWordMatch> WakeWordDetector::findWakeWordMatch(const QString &text, WakeWordFuzzyMatchScope scope,
                                                                 qsizetype utteranceStartToken) const
{
    // An injected matcher takes precedence. The built-in fallback knows exact phrases only and
    // uses neither the scope nor the start token.
    if (m_neighbours.findWakeWordMatch)
        return m_neighbours.findWakeWordMatch(text, scope, utteranceStartToken);
    return WakeWordMatching::findExactWakeWordMatch(text, WakeWordMatching::longestFirst(currentWakeWords()));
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
    // The whole list gives the count, but the entry carries at most five phrases: twelve phrases
    // give a count of 12 and a sample of 5.
    const QStringList words = currentWakeWords();
    QVariantMap payload{
        {u"step"_s, step},
        {u"state"_s, stateLabel()},
        {u"setup_id"_s, m_activeSetupID.value_or(QString())},
        {u"loop_id"_s, m_speech.loopID().value_or(QString())},
        {u"locale"_s, recognizerLocale()},
        {u"recognizer_available"_s, m_setup.recognizer() && m_setup.recognizer()->isAvailable()},
        {u"supports_on_device"_s, m_setup.supportsOnDeviceRecognition()},
        {u"using_on_device"_s, usingOnDeviceRecognition()},
        {u"buffer_subscription_active"_s, m_speech.isSubscribed()},
        {u"sf_buffer_subscription_active"_s, m_speech.isSubscribed()},
        {u"ai_buffer_subscription_active"_s, false},
        {u"buffer_count"_s, bufferCount()},
        {u"partial_count"_s, partialCount()},
        {u"ai_buffed_count"_s, quint64(0)},
        {u"ai_results_progress_count"_s, qint64(0)},
        {u"wake_path"_s, wakeWordPathLabel()},
        {u"match_count"_s, matchCount()},
        {u"consecutive_errors"_s, m_speech.consecutiveErrors()},
        {u"network_fallback_active"_s, m_speech.forcesNetworkRecognition()},
        {u"wake_word_count"_s, words.size()},
        {u"wake_word_sample"_s, words.mid(0, 5)},
    };
    // Inserted last, so a caller's key replaces the snapshot's key of the same name.
    payload.insert(extra);
    m_log->log(kind, message, m_neighbours.frontmostApplicationID(), payload);
}

void WakeWordDetector::noteMusicClassification(bool classified)
{
    // The flag is stored even without a log; nothing here suspends a lane.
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
