// One own-engine start attempt: the body that brings the engine up and commits it while it is still
// current, its watchdog checkpoints, the hard-abort deadline and the transient retry after a flap.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Ambient/AmbientListenerSettings.h"
#include "Voice/Ambient/AttemptEngine.h"
#include "Voice/Ambient/AudioTapGate.h"
#include "Voice/Ambient/EngineBringUp.h"
#include "Voice/Ambient/StartAttemptDiagnostics.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/SoundClassifier.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>
#include <cmath>
#include <coroutine>

using namespace Qt::StringLiterals;

namespace
{
constexpr std::array<int, 3> watchdogCheckpointsSeconds{3, 10, 20};
}

// The startup delay: ends early, as cancelled, when the attempt is cancelled or the listener goes.
class LiveAmbientListener::AttemptSleep
{
public:
    AttemptSleep(Clock &clock, qint64 delayMs, QObject &context, StartAttempt &attempt)
        : m_clock(clock)
        , m_delayMs(delayMs)
        , m_context(&context)
        , m_attempt(attempt)
    {
    }

    [[nodiscard]] bool await_ready() const noexcept { return m_delayMs <= 0 || m_attempt.cancelled; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // The awaiter lives in the suspended frame until the resume; each path resumes once.
        m_destroyed = QObject::connect(m_context, &QObject::destroyed, [this, handle] {
            m_clock.cancel(m_timer);
            m_attempt.wakeSleep = {};
            handle.resume();
        });
        m_timer = m_clock.schedule(m_delayMs, m_context, [this, handle] {
            QObject::disconnect(m_destroyed);
            m_attempt.wakeSleep = {};
            handle.resume();
        });
        m_attempt.wakeSleep = [this, handle] {
            m_clock.cancel(m_timer);
            QObject::disconnect(m_destroyed);
            // Resumed from the event loop, never inside the stop that cancelled it.
            QMetaObject::invokeMethod(m_context, [handle] { handle.resume(); }, Qt::QueuedConnection);
        };
    }
    // True when the whole delay passed.
    [[nodiscard]] bool await_resume() const noexcept { return !m_attempt.cancelled; }

private:
    Clock &m_clock;
    qint64 m_delayMs;
    QObject *m_context;
    StartAttempt &m_attempt;
    QMetaObject::Connection m_destroyed;
    Clock::TimerId m_timer = 0;
};

bool LiveAmbientListener::isCurrentAttempt(const StartAttempt &attempt, quint64 generation) const
{
    return !attempt.cancelled && m_inflightStartID == attempt.id && isCurrentEngineGeneration(generation);
}

QCoro::Task<> LiveAmbientListener::runStartBody(std::shared_ptr<StartAttempt> attempt, QDateTime beganAt,
                                                quint64 delayNanoseconds)
{
    QPointer<LiveAmbientListener> self(this);
    const QUuid startID = attempt->id;
    const quint64 generation = advanceEngineGeneration();
    auto engine = std::make_shared<AttemptEngine>(m_engines->createEngine());
    auto gate = std::make_shared<AudioTapGate>();

    m_inflightStartStage = u"input_uid_initial"_s;
    logAmbientStart(u"Ambient listener input UID resolution began"_s, EventKind::perfStep, startID, 0,
                    u"input_uid_initial"_s, beganAt);
    const qint64 resolveBegan = m_clock.monotonicMs();
    const QString startInputUID = m_peers.devices.resolvedAmbientInputUID();
    const bool startedOnBluetooth = routeUsesBluetooth();
    logAmbientStart(u"Ambient listener input UID resolution completed"_s, EventKind::perfStep, startID, 0,
                    u"input_uid_initial_done"_s, beganAt,
                    {{u"input_uid_resolution_ms"_s, m_clock.monotonicMs() - resolveBegan},
                     {u"start_input_uid"_s, startInputUID}});

    if (delayNanoseconds > 0) {
        m_inflightStartStage = u"startup_delay"_s;
        logAmbientStart(u"Ambient listener startup delay began"_s, EventKind::perfStep, startID, 0, u"startup_delay"_s,
                        beganAt, {{u"delay_ms"_s, qint64(delayNanoseconds / 1000000)}});
        const bool slept = co_await AttemptSleep(m_clock, qint64(delayNanoseconds / 1000000), *this, *attempt);
        if (!self)
            co_return;
        if (!slept || !isCurrentAttempt(*attempt, generation)) {
            finishStartAttempt(startID);
            co_return;
        }
    }

    m_inflightStartStage = u"permission"_s;
    logAmbientStart(u"Ambient listener permission check began"_s, EventKind::perfStep, startID, 0, u"permission"_s,
                    beganAt);
    if (!m_peers.canStartAudioEngine()) {
        failStartAttempt(*attempt, generation, AmbientError::permissionDenied(), beganAt);
        co_return;
    }
    logAmbientStart(u"Ambient listener permission check passed"_s, EventKind::perfStep, startID, 0, u"permission_ok"_s,
                    beganAt);
    if (!isCurrentAttempt(*attempt, generation)) {
        logAmbientStart(u"Ambient listener startup cancelled after permission"_s, EventKind::gateDrop, startID, 0,
                        u"cancelled"_s, beganAt);
        finishStartAttempt(startID);
        co_return;
    }

    StartAttemptDiagnostics diagnostics{shortStartID(startID), 0, beganAt};
    const std::optional<AmbientError> failed = co_await installTap(engine, startID, 0, generation, gate, diagnostics);
    if (!self)
        co_return;
    if (failed) {
        failStartAttempt(*attempt, generation, *failed, beganAt);
        co_return;
    }
    if (!isCurrentAttempt(*attempt, generation)) {
        discardStartedEngine(engine);
        logAmbientStart(u"Ambient listener startup cancelled after engine start"_s, EventKind::gateDrop, startID, 0,
                        u"cancelled"_s, beganAt);
        finishStartAttempt(startID);
        co_return;
    }

    m_inflightStartStage = u"post_engine_validation"_s;
    logAmbientStart(u"Ambient listener post-engine validation began"_s, EventKind::perfStep, startID, 0,
                    u"post_engine_validation"_s, beganAt, {{u"start_input_uid"_s, startInputUID}});
    const qint64 validationBegan = m_clock.monotonicMs();
    const QString currentInputUID = m_peers.devices.resolvedAmbientInputUID();
    logAmbientStart(u"Ambient listener post-engine validation completed"_s, EventKind::perfStep, startID, 0,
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
    m_ambientStartTransientRetries = 0;
    m_consecutiveHardAbortRecoveries = 0;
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
    logAmbientStart(u"Ambient listener startup completed"_s, EventKind::perfStep, attempt.id, 0, u"listening"_s, beganAt,
                    {{u"sample_rate"_s, m_sampleRate}, {u"channels"_s, m_inputChannelCount}});
    finishStartAttempt(attempt.id);
}

void LiveAmbientListener::failStartAttempt(const StartAttempt &attempt, quint64 generation, const AmbientError &error,
                                           const QDateTime &beganAt)
{
    // A stopped or superseded attempt leaves the state to whoever took over.
    if (!isCurrentAttempt(attempt, generation)) {
        finishStartAttempt(attempt.id);
        return;
    }
    const QString description = error.description();
    if (error.kind() == AmbientError::Kind::engineStartTimedOut) {
        logAmbientStart(u"Ambient listener startup timed out after %1s — quarantined stale audio graph"_s.arg(
                            qint64(std::trunc(error.seconds()))),
                        EventKind::error, attempt.id, 0, u"timeout_failed"_s, beganAt);
        abandonAudioGraphAfterStartTimeout();
        publishState(AmbientListenerState::error(description));
        m_peers.setAmbientListening(false);
        finishStartAttempt(attempt.id);
        return;
    }
    abandonAudioGraphAfterStartTimeout();
    if (error.kind() == AmbientError::Kind::inputDeviceChangedDuringStartup
        && m_ambientStartTransientRetries < maxTransientRetries) {
        ++m_ambientStartTransientRetries;
        logAmbientStart(u"Ambient listener startup transient-retrying after UID flap"_s, EventKind::perfStep, attempt.id,
                        0, u"transient_retry"_s, beganAt,
                        {{u"error"_s, description}, {u"transient_retry_count"_s, m_ambientStartTransientRetries}});
        m_peers.setAmbientListening(false);
        scheduleTransientRetry();
        finishStartAttempt(attempt.id);
        return;
    }
    m_ambientStartTransientRetries = 0;
    publishState(AmbientListenerState::error(description));
    m_peers.setAmbientListening(false);
    logAmbientStart(u"Ambient listener startup failed: "_s + description, EventKind::error, attempt.id, 0, u"failed"_s,
                    beganAt, {{u"error"_s, description}});
    finishStartAttempt(attempt.id);
}

void LiveAmbientListener::finishStartAttempt(const QUuid &startID)
{
    // A newer attempt, a stop or a recovery owns the fields otherwise.
    if (m_inflightStartID != startID)
        return;
    m_inflightStartTask.reset();
    m_inflightStartID.reset();
    m_inflightStartBeganAt.reset();
    m_inflightStartStage = u"idle"_s;
    if (m_startWatchdogTimer)
        m_clock.cancel(*std::exchange(m_startWatchdogTimer, std::nullopt));
}

void LiveAmbientListener::scheduleStartWatchdog(const QUuid &startID, const QDateTime &beganAt, int checkpoint)
{
    if (m_inflightStartID != startID)
        return;
    const int previous = checkpoint == 0 ? 0 : watchdogCheckpointsSeconds[size_t(checkpoint - 1)];
    const qint64 waitMs = qint64(watchdogCheckpointsSeconds[size_t(checkpoint)] - previous) * 1000;
    m_startWatchdogTimer = m_clock.schedule(waitMs, this, [this, startID, beganAt, checkpoint] {
        if (m_inflightStartID != startID || m_state.kind() == AmbientListenerState::Kind::listening)
            return;
        m_startWatchdogTimer.reset();
        const int seconds = watchdogCheckpointsSeconds[size_t(checkpoint)];
        logAmbientStart(u"Ambient listener startup still warming after %1s"_s.arg(seconds), EventKind::perfStep, startID,
                        0, m_inflightStartStage, beganAt, {{u"checkpoint_seconds"_s, seconds}});
        if (checkpoint + 1 < int(watchdogCheckpointsSeconds.size()))
            scheduleStartWatchdog(startID, beganAt, checkpoint + 1);
    });
}

void LiveAmbientListener::scheduleHardAbort(const QUuid &startID)
{
    // Never cancelled: a finished, stopped or superseded attempt is no longer the one in flight.
    const double seconds = AmbientListenerSettings::startHardAbortSeconds(m_settings);
    m_clock.schedule(qint64(seconds * 1000), this, [this, startID] {
        if (m_inflightStartID != startID || m_state.kind() == AmbientListenerState::Kind::listening)
            return;
        recoverFromWedgedStart(startID);
    });
}

void LiveAmbientListener::scheduleTransientRetry()
{
    // Kept, so that a stop within the delay cancels it instead of reopening the microphone.
    if (m_transientRetryTimer)
        m_clock.cancel(*m_transientRetryTimer);
    m_transientRetryTimer = m_clock.schedule(transientRetryDelayMs, this, [this] {
        m_transientRetryTimer.reset();
        start(0, true);
    });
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
    const int recovery = ++m_consecutiveHardAbortRecoveries;
    m_log.log(EventKind::error,
              u"Ambient listener start WEDGED past hard-abort deadline — force-recovering (attempt %1/3)"_s.arg(recovery), {},
              {{u"step"_s, u"ambient_start_hard_abort_recover"_s},
               {u"start_id"_s, shortStartID(startID)},
               {u"stage"_s, m_inflightStartStage},
               {u"attempt"_s, recovery},
               {u"max_attempts"_s, 3},
               {u"hard_abort_seconds"_s, AmbientListenerSettings::startHardAbortSeconds(m_settings)}});
    if (m_inflightStartTask)
        std::exchange(m_inflightStartTask, nullptr)->cancel();
    m_inflightStartID.reset();
    m_inflightStartStage = u"hard_abort_recovered"_s;
    if (m_startWatchdogTimer)
        m_clock.cancel(*std::exchange(m_startWatchdogTimer, std::nullopt));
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
