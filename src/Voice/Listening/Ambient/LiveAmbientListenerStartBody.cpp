// One own-engine start attempt: the body that brings the engine up and commits it while it is still
// current, what a failed attempt leaves behind, and the recovery from one wedged past its deadline.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/Ambient/AttemptEngine.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Listening/Ambient/EngineBringUp.h"
#include "Voice/Listening/Ambient/StartAttemptDiagnostics.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/SoundClassifier.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

bool LiveAmbientListener::isCurrentAttempt(const StartAttempt &attempt, quint64 generation) const
{
    return m_attempts.isCurrent(attempt) && isCurrentEngineGeneration(generation);
}

QCoro::Task<> LiveAmbientListener::runStartBody(std::shared_ptr<StartAttempt> attempt, QDateTime beganAt,
                                                quint64 delayNanoseconds)
{
    QPointer<LiveAmbientListener> self(this);
    const QUuid startID = attempt->id;
    const quint64 generation = advanceEngineGeneration();
    auto engine = std::make_shared<AttemptEngine>(m_engines->createEngine());
    auto gate = std::make_shared<AudioTapGate>();

    m_attempts.setStage(u"input_uid_initial"_s);
    m_attempts.log(u"Ambient listener input UID resolution began"_s, EventKind::perfStep, startID, 0,
                   u"input_uid_initial"_s, beganAt);
    const qint64 resolveBegan = m_clock.monotonicMs();
    const QString startInputUID = m_peers.devices.resolvedAmbientInputUID();
    const bool startedOnBluetooth = routeUsesBluetooth();
    m_attempts.log(
        u"Ambient listener input UID resolution completed"_s, EventKind::perfStep, startID, 0,
        u"input_uid_initial_done"_s, beganAt,
        {{u"input_uid_resolution_ms"_s, m_clock.monotonicMs() - resolveBegan}, {u"start_input_uid"_s, startInputUID}});

    if (delayNanoseconds > 0) {
        m_attempts.setStage(u"startup_delay"_s);
        m_attempts.log(u"Ambient listener startup delay began"_s, EventKind::perfStep, startID, 0, u"startup_delay"_s,
                       beganAt, {{u"delay_ms"_s, qint64(delayNanoseconds / 1000000)}});
        const bool slept = co_await EngineStartAttempts::Sleep(m_clock, qint64(delayNanoseconds / 1000000), *this,
                                                               *attempt);
        if (!self)
            co_return;
        if (!slept || !isCurrentAttempt(*attempt, generation)) {
            m_attempts.finish(startID);
            co_return;
        }
    }

    m_attempts.setStage(u"permission"_s);
    m_attempts.log(u"Ambient listener permission check began"_s, EventKind::perfStep, startID, 0, u"permission"_s,
                   beganAt);
    if (!m_peers.canStartAudioEngine()) {
        failStartAttempt(*attempt, generation, AmbientError::permissionDenied(), beganAt);
        co_return;
    }
    m_attempts.log(u"Ambient listener permission check passed"_s, EventKind::perfStep, startID, 0, u"permission_ok"_s,
                   beganAt);
    if (!isCurrentAttempt(*attempt, generation)) {
        m_attempts.log(u"Ambient listener startup cancelled after permission"_s, EventKind::gateDrop, startID, 0,
                       u"cancelled"_s, beganAt);
        m_attempts.finish(startID);
        co_return;
    }

    StartAttemptDiagnostics diagnostics{EngineStartAttempts::shortID(startID), 0, beganAt};
    const std::optional<AmbientError> failed = co_await installTap(engine, startID, 0, generation, gate, diagnostics);
    if (!self)
        co_return;
    if (failed) {
        failStartAttempt(*attempt, generation, *failed, beganAt);
        co_return;
    }
    if (!isCurrentAttempt(*attempt, generation)) {
        discardStartedEngine(engine);
        m_attempts.log(u"Ambient listener startup cancelled after engine start"_s, EventKind::gateDrop, startID, 0,
                       u"cancelled"_s, beganAt);
        m_attempts.finish(startID);
        co_return;
    }

    m_attempts.setStage(u"post_engine_validation"_s);
    m_attempts.log(u"Ambient listener post-engine validation began"_s, EventKind::perfStep, startID, 0,
                   u"post_engine_validation"_s, beganAt, {{u"start_input_uid"_s, startInputUID}});
    const qint64 validationBegan = m_clock.monotonicMs();
    const QString currentInputUID = m_peers.devices.resolvedAmbientInputUID();
    m_attempts.log(u"Ambient listener post-engine validation completed"_s, EventKind::perfStep, startID, 0,
                   u"post_engine_validation_done"_s, beganAt,
                   {{u"validation_ms"_s, m_clock.monotonicMs() - validationBegan},
                    {u"start_input_uid"_s, startInputUID},
                    {u"current_input_uid"_s, currentInputUID}});
    // The route moved while the engine came up: this engine may be on the wrong device.
    if (currentInputUID != startInputUID || routeUsesBluetooth() != startedOnBluetooth) {
        discardStartedEngine(engine);
        failStartAttempt(*attempt, generation, AmbientError::inputDeviceChangedDuringStartup(), beganAt);
        co_return;
    }
    commitStartAttempt(*attempt, engine, gate, currentInputUID, beganAt);
}

void LiveAmbientListener::discardStartedEngine(const std::shared_ptr<AttemptEngine> &engine)
{
    const bool hadVoiceProcessing = std::exchange(m_activeEngineHadVoiceProcessing, false);
    EngineBringUp::cleanupStartedEngine(*engine->engine, hadVoiceProcessing, m_log);
}

void LiveAmbientListener::commitStartAttempt(const StartAttempt &attempt, std::shared_ptr<AttemptEngine> engine,
                                             std::shared_ptr<AudioTapGate> gate, const QString &inputUID,
                                             const QDateTime &beganAt)
{
    // The previous engine never ran (a stop or an abandoned attempt replaced it with a fresh one).
    m_engine = std::move(engine->engine);
    m_activeTapGate = std::move(gate);
    m_activeTapGate->activate();
    m_attempts.committed();
    subscribeToConfigChange();
    m_activeInputUID = inputUID;
    m_stoppedInputUID.reset();
    const QDateTime now = m_clock.now();
    m_lastTapFrameProcessedAt = now;
    publishState(AmbientListenerState::listening());
    m_listeningStartedAt = now;
    m_peers.setAmbientListening(true);
    enableSileroIfNeeded();
    m_livenessWatchdog.schedule();
    m_attempts.log(u"Ambient listener startup completed"_s, EventKind::perfStep, attempt.id, 0, u"listening"_s, beganAt,
                   {{u"sample_rate"_s, m_sampleRate}, {u"channels"_s, m_inputChannelCount}});
    m_attempts.finish(attempt.id);
}

void LiveAmbientListener::failStartAttempt(const StartAttempt &attempt, quint64 generation, const AmbientError &error,
                                           const QDateTime &beganAt)
{
    // A stopped or superseded attempt leaves the state to whoever took over.
    if (!isCurrentAttempt(attempt, generation)) {
        m_attempts.finish(attempt.id);
        return;
    }
    const QString description = error.description();
    if (error.kind() == AmbientError::Kind::engineStartTimedOut) {
        m_attempts.log(u"Ambient listener startup timed out after %1s — quarantined stale audio graph"_s.arg(
                           qint64(std::trunc(error.seconds()))),
                       EventKind::error, attempt.id, 0, u"timeout_failed"_s, beganAt);
        abandonAudioGraphAfterStartTimeout();
        publishState(AmbientListenerState::error(description));
        m_peers.setAmbientListening(false);
        m_attempts.finish(attempt.id);
        return;
    }
    abandonAudioGraphAfterStartTimeout();
    if (error.kind() == AmbientError::Kind::inputDeviceChangedDuringStartup && m_attempts.takeTransientRetry()) {
        m_attempts.log(u"Ambient listener startup transient-retrying after UID flap"_s, EventKind::perfStep, attempt.id,
                       0, u"transient_retry"_s, beganAt,
                       {{u"error"_s, description}, {u"transient_retry_count"_s, m_attempts.transientRetries()}});
        m_peers.setAmbientListening(false);
        m_attempts.scheduleTransientRetry();
        m_attempts.finish(attempt.id);
        return;
    }
    m_attempts.resetTransientRetries();
    publishState(AmbientListenerState::error(description));
    m_peers.setAmbientListening(false);
    m_attempts.log(u"Ambient listener startup failed: "_s + description, EventKind::error, attempt.id, 0, u"failed"_s,
                   beganAt, {{u"error"_s, description}});
    m_attempts.finish(attempt.id);
}

void LiveAmbientListener::abandonAudioGraphAfterStartTimeout()
{
    if (m_activeTapGate)
        std::exchange(m_activeTapGate, nullptr)->close();
    if (hasActiveUtteranceCapture())
        endUtteranceCaptureAsync();
    advanceEngineGeneration();
    m_activeInputUID.reset();
    m_peers.classifier.stop();
    unsubscribeFromConfigChange();
    retireEngine();
    advanceEngineGeneration();
    subscribeToConfigChange();
    m_stoppedInputUID.reset();
    publishLevel(0, -70);
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    publishFormatFacts(0, 0);
    m_captureRing.forgetFormat();
    clearGateBookkeeping();
    m_lastMicDiagnosticsSnapshot = currentMicDiagnosticsSnapshot(false, m_clock.now());
}

void LiveAmbientListener::recoverFromWedgedStart(const QUuid &startID)
{
    const int recovery = m_attempts.recoverFromWedged(startID);
    m_peers.setAmbientListening(false);
    abandonAudioGraphAfterStartTimeout();
    if (recovery <= 2) {
        start(0, false);
        return;
    }
    publishState(AmbientListenerState::error(
        QCoreApplication::translate("AmbientListener", "Ambient listener could not start after %1 hard-abort recoveries.")
            .arg(3)));
    m_log.log(EventKind::error,
              u"Ambient listener hard-abort recovery budget exhausted — staying in .error, no further auto-restart"_s, {},
              {{u"step"_s, u"ambient_start_hard_abort_exhausted"_s}, {u"attempts"_s, recovery}});
}
