#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordLogging.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
constexpr float kLowInputVolume = 0.25f;

QString newID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isError(const WakeWordDetectorService::State &state)
{
    return state.kind == WakeWordDetectorService::State::Kind::error;
}
}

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
    , m_secondLanguage(secondLanguagePeers(), *m_recognizers, settings, clock, log)
    , m_fallbackWatchdog(fallbackWatchdogPeers(), clock)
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
                assignState({State::Kind::error, message});
            },
        .markTextLaneFailure = [this](const QString &reason) { markTextLaneFailure(reason); },
        .refreshPublishedLaneState = [this] { refreshPublishedLaneState(); },
        .recognizer = [this] { return m_recognizer.get(); },
        .supportsOnDeviceRecognition = [this] { return m_cachedSupportsOnDeviceRecognition; },
        .languageModel = [this] { return m_wakeWordLanguageModelConfiguration; },
        .activeSetupID = [this] { return m_activeSetupID; },
        .setupInFlight = [this] { return m_setupTask.has_value(); },
        .beginTextProducer = [this](const QString &setupID) { return beginTextProducer(setupID); },
        .activateTextProducer =
            [this](const WakeWordTextProducerGeneration &generation) { activateTextProducer(generation); },
        .cancelTextProducer =
            [this](const WakeWordTextProducerGeneration &generation) { cancelTextProducer(generation); },
        .producerPhase =
            [this](const WakeWordTextProducerGeneration &generation) {
                return m_textProducerLifecycle.phase(generation);
            },
        .activeProducerCount = [this] { return m_textProducerLifecycle.active.size(); },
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
                          const QString &setupID) { commitSecondarySFMatch(candidate, audioStartedAt, setupID); };
    peers.log = [this](const QString &step, const QString &message, EventKind kind, const QVariantMap &extra) {
        log(step, message, kind, extra);
    };
    return peers;
}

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

WakeWordMatchCommitter::Peers WakeWordDetector::commitPeers()
{
    WakeWordMatchCommitter::Peers peers;
    peers.activeSetupID = [this] { return m_activeSetupID; };
    peers.producerPhase = [this](const WakeWordTextProducerGeneration &generation) {
        return m_textProducerLifecycle.phase(generation);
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

bool WakeWordDetector::hasReadyWakeLane() const
{
    return hasActiveTextRecognizerLane() || m_acousticLaneState == AcousticLaneState::ready;
}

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

QString WakeWordDetector::wakeWordPathLabel() const
{
    return WakeWordTextEnsemblePolicy::pathLabel(isPrimaryAIProducerOperational(), 0, isSpeechLaneOperational(),
                                                 m_acousticLaneState == AcousticLaneState::ready);
}

void WakeWordDetector::setAcousticLaneState(AcousticLaneState state)
{
    if (m_acousticLaneState == state)
        return;
    m_acousticLaneState = state;
    Q_EMIT acousticLaneStateChanged();
}

void WakeWordDetector::assignState(const State &next)
{
    const State previous = state();
    setState(next);
    m_fallbackWatchdog.noteStateChange(previous, next);
}

void WakeWordDetector::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    if (timer)
        m_clock.cancel(*timer);
    timer.reset();
}

// ---- Start ----

void WakeWordDetector::start()
{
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
    if (m_setupTask) {
        log(u"wake_word_detector_start_noop_inflight"_s, u"Wake-word detector start noop — setup already in flight"_s);
        return;
    }
    m_speech.beginSession(m_neighbours.inputIsBluetooth());

    const QString setupID = newID();
    m_activeSetupID = setupID;
    resetTextProducers();
    setAcousticLaneState(AcousticLaneState::idle);
    m_speech.resetSessionCounters();
    setBufferCount(0);
    setPartialCount(0);
    setMatchCount(0);
    log(u"wake_word_detector_start_requested"_s, u"Wake-word detector start requested"_s,
        {{u"setup_id"_s, setupID}});
    // The lanes come up after start() has returned, as the coordinator expects.
    m_setupTask = m_clock.schedule(0, this, [this, setupID] { runSetup(setupID); });
    assignState({State::Kind::warming, {}});
}

void WakeWordDetector::resetTextProducers()
{
    const auto before = m_textProducerLifecycle.active;
    m_textProducerLifecycle.reset();
    noteTextProducerActiveSetChange(before);
    m_speech.forgetLoop();
}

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

    if (const auto error = ensurePermissions()) {
        if (error->code == WakeWordError::Code::bluetoothRouteSuspended) {
            setAcousticLaneState(AcousticLaneState::unavailable);
            assignState({State::Kind::idle, {}});
            m_setupTask.reset();
            m_activeSetupID.reset();
            log(u"wake_word_detector_setup_cancelled_bluetooth_route"_s,
                u"Wake-word detector setup cancelled before touching Speech on Bluetooth route"_s);
            return;
        }
        m_speech.tearDown();
        const bool permission = error->code == WakeWordError::Code::speechPermissionDenied
                                || error->code == WakeWordError::Code::micPermissionDenied;
        setAcousticLaneState(permission ? AcousticLaneState::idle : AcousticLaneState::unavailable);
        assignState({permission ? State::Kind::blocked : State::Kind::error, error->description()});
        log(u"wake_word_detector_start_failed"_s, u"Wake-word detector start failed: "_s + error->description(),
            EventKind::error, {{u"setup_id"_s, setupID}, {u"error"_s, error->description()}});
        return;
    }
    if (m_speech.shouldSuspendForBluetoothRoute()) {
        setAcousticLaneState(AcousticLaneState::unavailable);
        assignState({State::Kind::idle, {}});
        m_setupTask.reset();
        m_activeSetupID.reset();
        log(u"wake_word_detector_setup_aborted_bluetooth_route"_s,
            u"Wake-word detector setup aborted after permissions on a suspended route"_s);
        return;
    }
    m_neighbours.trackOutputActivity(true);
    // The first-generation acoustic lane never runs here.
    setAcousticLaneState(AcousticLaneState::unavailable);
    log(u"wake_word_acoustic_lane_not_release_qualified"_s,
        u"Experimental acoustic wake-word lane is not enabled in Release"_s, {{u"setup_id"_s, setupID}});

    if (!makeRecognizerIfNeeded()) {
        markTextLaneFailure(WakeWordError{WakeWordError::Code::recognizerUnavailable, {}}.description());
        log(u"wake_word_detector_recognizer_unavailable"_s,
            u"Wake-word recognizer unavailable after permission preflight"_s, EventKind::error,
            {{u"setup_id"_s, setupID},
             {u"acoustic_lane_state"_s, label(m_acousticLaneState)},
             {u"active_text_lane"_s, hasActiveTextRecognizerLane()}});
        return;
    }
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
             {u"on_device_requested"_s, m_cachedSupportsOnDeviceRecognition && !m_speech.forcesNetworkRecognition()},
             {u"configuration_available"_s, false}});
    log(u"wake_word_detector_permissions_ok"_s, u"Wake-word detector permissions ok"_s, {{u"setup_id"_s, setupID}});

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
    m_secondLanguage.start(setupID, m_recognizer ? m_recognizer->localeIdentifier() : QString());

    bool sfInstalled = false;
    if (const auto error = m_speech.install()) {
        m_speech.tearDown();
        m_speech.scheduleRearm(setupID, 1.0, u"initial_install_failed"_s);
        log(u"wake_word_detector_sf_install_failed_other_lanes_continue"_s,
            u"SF install failed — scoped ensemble recovery scheduled: "_s + error->description(), EventKind::error,
            {{u"setup_id"_s, setupID},
             {u"ai_active"_s, false},
             {u"acoustic_lane_state"_s, label(m_acousticLaneState)},
             {u"active_text_lane"_s, hasActiveTextRecognizerLane()},
             {u"sf_recovery_owned"_s, true},
             {u"error"_s, error->description()}});
    } else {
        sfInstalled = isSpeechLaneOperational();
    }

    if (hasReadyWakeLane()) {
        refreshPublishedLaneState();
        log(u"wake_word_detector_listening"_s,
            sfInstalled ? u"Wake-word detector listening (SF only)"_s
                        : u"Wake-word detector listening (AI active; SF recovery owned)"_s,
            {{u"setup_id"_s, setupID},
             {u"path"_s, wakeWordPathLabel()},
             {u"sf_recovery_owned"_s, m_speech.rearmScheduled()}});
        if (sfInstalled) {
            m_speech.installSilenceBoundaryRecycle(setupID);
            m_speech.scheduleDurationCapRecycle(setupID);
        }
    } else if (m_speech.rearmScheduled()) {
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

std::optional<WakeWordError> WakeWordDetector::ensurePermissions()
{
    if (m_speech.shouldSuspendForBluetoothRoute())
        return WakeWordError{WakeWordError::Code::bluetoothRouteSuspended, {}};
    m_neighbours.refreshPermissions();
    if (m_speech.shouldSuspendForBluetoothRoute())
        return WakeWordError{WakeWordError::Code::bluetoothRouteSuspended, {}};
    const PermissionSnapshot live = m_neighbours.permissions();
    if (live.speechRecognition != PermissionStatus::Granted)
        return WakeWordError{WakeWordError::Code::speechPermissionDenied, {}};
    if (live.microphone != PermissionStatus::Granted)
        return WakeWordError{WakeWordError::Code::micPermissionDenied, {}};
    return std::nullopt;
}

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
    if (!m_setupTask && !m_activeSetupID && !m_speech.hasLoop() && !m_speech.rearmScheduled()
        && !m_sourceRearm.isScheduled() && !m_secondLanguage.producer()
        && m_acousticLaneState == AcousticLaneState::idle && state().kind == State::Kind::idle) {
        log(u"wake_word_detector_stop_noop"_s, u"Wake-word detector stop noop — already stopped"_s);
        return;
    }
    log(u"wake_word_detector_stop_begin"_s, u"Wake-word detector stop begin"_s);
    cancelTimer(m_setupTask);
    m_speech.cancelRearm();
    m_commits.dropPendingCandidate();
    if (m_acousticV2Service)
        m_acousticV2Service->stop();
    m_secondLanguage.stop();
    m_neighbours.trackOutputActivity(false);
    setAcousticLaneState(AcousticLaneState::idle);
    m_speech.cancelTimers();
    m_sourceRearm.cancel();
    m_speech.release();
    m_recognizer.reset();
    m_cachedSupportsOnDeviceRecognition = false;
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

WakeWordTextProducerGeneration WakeWordDetector::beginTextProducer(const QString &setupID)
{
    const WakeWordTextProducerGeneration generation{setupID, newID(), WakeWordTextProducerLane::speechRecognizer};
    const auto before = m_textProducerLifecycle.active;
    m_textProducerLifecycle.begin(generation);
    noteTextProducerActiveSetChange(before);
    refreshPublishedLaneState();
    return generation;
}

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
    m_commits.producerActivated(generation);
    log(u"wake_text_producer_ready"_s, u"Wake-word text producer generation activated"_s,
        {{u"setup_id"_s, generation.setupID},
         {u"generation_id"_s, generation.generationID},
         {u"lane"_s, laneLabel(generation.lane)},
         {u"active_producers"_s, m_textProducerLifecycle.active.size()}});
}

void WakeWordDetector::cancelTextProducer(const WakeWordTextProducerGeneration &generation)
{
    const auto before = m_textProducerLifecycle.active;
    m_textProducerLifecycle.cancel(generation);
    noteTextProducerActiveSetChange(before);
    refreshPublishedLaneState();
    m_commits.producerCancelled(generation);
}

void WakeWordDetector::noteTextProducerActiveSetChange(const QSet<WakeWordTextProducerGeneration> &before)
{
    if (m_textProducerLifecycle.active != before)
        ++m_textProducerGenerationRevision;
}

void WakeWordDetector::refreshPublishedLaneState()
{
    if (hasReadyWakeLane())
        assignState({State::Kind::listening, {}});
    else if (m_activeSetupID)
        assignState({State::Kind::warming, {}});
}

void WakeWordDetector::markTextLaneFailure(const QString &reason)
{
    if (hasReadyWakeLane())
        assignState({State::Kind::listening, {}});
    else
        assignState({State::Kind::error, reason});
}

// ---- Recognition loop ----

std::optional<WakeWordMatch> WakeWordDetector::findWakeWordMatch(const QString &text, WakeWordFuzzyMatchScope scope,
                                                                 qsizetype utteranceStartToken) const
{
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
    const QStringList words = currentWakeWords();
    QVariantMap payload{
        {u"step"_s, step},
        {u"state"_s, stateLabel()},
        {u"setup_id"_s, m_activeSetupID.value_or(QString())},
        {u"loop_id"_s, m_speech.loopID().value_or(QString())},
        {u"locale"_s, m_recognizer ? m_recognizer->localeIdentifier() : uninitializedLocale},
        {u"recognizer_available"_s, m_recognizer && m_recognizer->isAvailable()},
        {u"supports_on_device"_s, m_cachedSupportsOnDeviceRecognition},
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
    payload.insert(extra);
    m_log->log(kind, message, m_neighbours.frontmostApplicationID(), payload);
}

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
