// The bookkeeping around each own-engine start attempt: which one is in flight and how far it got,
// the start log line, the checkpoints 3, 10 and 20 s in that report a start still warming, the
// hard-abort deadline that never gets cancelled, and the transient retry after a flap.
#include "Voice/Listening/Ambient/EngineStartAttempts.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/Ambient/EngineBringUp.h"
#include "Voice/Shared/VoiceLogging.h"

#include <array>

using namespace Qt::StringLiterals;

namespace
{
constexpr std::array<int, 3> watchdogCheckpointsSeconds{3, 10, 20};
}

void EngineStartAttempts::Attempt::cancel()
{
    cancelled = true;
    if (auto wake = std::exchange(wakeSleep, {}))
        wake();
}

EngineStartAttempts::Sleep::Sleep(Clock &clock, qint64 delayMs, QObject &context, Attempt &attempt)
    : m_clock(clock)
    , m_delayMs(delayMs)
    , m_context(&context)
    , m_attempt(attempt)
{
}

void EngineStartAttempts::Sleep::await_suspend(std::coroutine_handle<> handle)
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
        QMetaObject::invokeMethod(
            m_context, [handle] { handle.resume(); }, Qt::QueuedConnection);
    };
}

EngineStartAttempts::EngineStartAttempts(Host host, SettingsStore &settings, Clock &clock, EventLog &log,
                                         QObject *context)
    : m_host(std::move(host))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_context(context)
{
}

EngineStartAttempts::~EngineStartAttempts() = default;

QString EngineStartAttempts::shortID(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).left(8);
}

qint64 EngineStartAttempts::msSince(const std::optional<QDateTime> &at) const
{
    return at ? EngineBringUp::elapsedMs(*at, m_clock.now()) : 0;
}

AmbientListenerService::StartDebugSnapshot EngineStartAttempts::snapshot() const
{
    return {m_inflight != nullptr, m_inflightID ? shortID(*m_inflightID) : QString(), m_stage,
            msSince(m_inflightBeganAt)};
}

void EngineStartAttempts::log(const QString &message, EventKind kind, const QUuid &startID, int attempt,
                              const QString &stage, const std::optional<QDateTime> &beganAt, const QVariantMap &payload)
{
    QVariantMap entry{
        {u"step"_s, u"ambient_start"_s},
        {u"start_id"_s, shortID(startID)},
        {u"attempt"_s, attempt},
        {u"stage"_s, stage},
        {u"ambient_state"_s, m_host.stateLabel()},
        {u"is_start_in_flight"_s, m_inflight != nullptr},
    };
    if (beganAt)
        entry.insert(u"elapsed_ms"_s, msSince(beganAt));
    if (m_inflightBeganAt)
        entry.insert(u"inflight_age_ms"_s, msSince(m_inflightBeganAt));
    for (auto it = payload.cbegin(); it != payload.cend(); ++it) {
        // An absent value removes the key.
        if (it.value().isValid())
            entry.insert(it.key(), it.value());
        else
            entry.remove(it.key());
    }
    m_log.log(kind, message, {}, entry);
    if (m_settings.get(DiagnosticsSettings::perfConsoleLogging)) {
        qCInfo(lcVoice).noquote()
            << u"[NolvarAmbientStart] stage=%1 startID=%2 attempt=%3 state=%4 inflight=%5 message=%6"_s
                   .arg(stage, shortID(startID))
                   .arg(attempt)
                   .arg(m_host.stateLabel())
                   .arg(m_inflight ? 1 : 0)
                   .arg(message);
    }
}

void EngineStartAttempts::noteSkipped(const QDateTime &now)
{
    if (m_lastNoopLogAt.msecsTo(now) < startNoopLogSpacingMs && m_lastNoopLogAt.isValid())
        return;
    m_lastNoopLogAt = now;
    m_log.log(EventKind::perfStep, u"Ambient listener start skipped — startup already in flight"_s, {},
              {{u"step"_s, u"ambient_start_noop"_s},
               {u"ambient_state"_s, m_host.stateLabel()},
               {u"stage"_s, m_stage},
               {u"inflight_age_ms"_s, msSince(m_inflightBeganAt)}});
}

void EngineStartAttempts::supersede()
{
    m_log.log(EventKind::perfStep, u"Ambient start: forceLegacy bypasses inflight guard"_s, {},
              {{u"step"_s, u"ambient_start_forceLegacy_bypass_inflight"_s},
               {u"stage"_s, m_stage},
               {u"inflight_age_ms"_s, msSince(m_inflightBeganAt)},
               {u"cancelled_start_id"_s, m_inflightID ? shortID(*m_inflightID) : u"?"_s}});
    cancelWatchdog();
    if (m_inflight)
        std::exchange(m_inflight, nullptr)->cancel();
    m_inflightID.reset();
    m_inflightBeganAt.reset();
    m_stage = u"forceLegacy_bypass"_s;
}

std::shared_ptr<EngineStartAttempts::Attempt> EngineStartAttempts::begin(const QDateTime &now)
{
    auto attempt = std::make_shared<Attempt>();
    attempt->id = QUuid::createUuid();
    m_inflightID = attempt->id;
    m_inflightBeganAt = now;
    m_stage = u"created"_s;
    // The distant past: the next in-flight refusal logs again.
    m_lastNoopLogAt = QDateTime();
    log(u"Ambient listener startup began"_s, EventKind::perfStep, attempt->id, 0, u"created"_s, now);
    m_inflight = attempt;
    return attempt;
}

void EngineStartAttempts::supervise(const QUuid &startID, const QDateTime &beganAt)
{
    scheduleWatchdog(startID, beganAt, 0);
    scheduleHardAbort(startID);
}

bool EngineStartAttempts::isCurrent(const Attempt &attempt) const
{
    return !attempt.cancelled && m_inflightID == attempt.id;
}

void EngineStartAttempts::finish(const QUuid &startID)
{
    if (m_inflightID != startID)
        return;
    m_inflight.reset();
    m_inflightID.reset();
    m_inflightBeganAt.reset();
    m_stage = u"idle"_s;
    cancelWatchdog();
}

void EngineStartAttempts::abandon(const QString &stage)
{
    if (m_inflight)
        std::exchange(m_inflight, nullptr)->cancel();
    cancelWatchdog();
    m_inflightBeganAt.reset();
    m_stage = stage;
}

void EngineStartAttempts::stop()
{
    m_transientRetries = 0;
    m_consecutiveHardAbortRecoveries = 0;
    // A retry still waiting would reopen the microphone that was just closed.
    if (m_transientRetryTimer)
        m_clock.cancel(*std::exchange(m_transientRetryTimer, std::nullopt));
    if (m_inflight) {
        const AmbientListenerService::StartDebugSnapshot current = snapshot();
        m_log.log(EventKind::gateDrop, u"Ambient listener stop cancelled in-flight startup"_s, {},
                  {{u"step"_s, u"ambient_start_cancelled_by_stop"_s},
                   {u"start_id"_s, current.startID},
                   {u"stage"_s, current.stage},
                   {u"age_ms"_s, current.ageMs},
                   {u"ambient_state"_s, m_host.stateLabel()}});
        std::exchange(m_inflight, nullptr)->cancel();
    }
    m_inflightID.reset();
    cancelWatchdog();
    m_inflightBeganAt.reset();
    m_stage = u"stopped"_s;
}

void EngineStartAttempts::markInFlightCancelled()
{
    if (m_inflight)
        m_inflight->cancelled = true;
}

int EngineStartAttempts::recoverFromWedged(const QUuid &startID)
{
    const int recovery = ++m_consecutiveHardAbortRecoveries;
    m_log.log(
        EventKind::error,
        u"Ambient listener start WEDGED past hard-abort deadline — force-recovering (attempt %1/3)"_s.arg(recovery), {},
        {{u"step"_s, u"ambient_start_hard_abort_recover"_s},
         {u"start_id"_s, shortID(startID)},
         {u"stage"_s, m_stage},
         {u"attempt"_s, recovery},
         {u"max_attempts"_s, 3},
         {u"hard_abort_seconds"_s, AmbientListenerSettings::startHardAbortSeconds(m_settings)}});
    if (m_inflight)
        std::exchange(m_inflight, nullptr)->cancel();
    m_inflightID.reset();
    m_stage = u"hard_abort_recovered"_s;
    cancelWatchdog();
    return recovery;
}

bool EngineStartAttempts::takeTransientRetry()
{
    if (m_transientRetries >= maxTransientRetries)
        return false;
    ++m_transientRetries;
    return true;
}

void EngineStartAttempts::scheduleTransientRetry()
{
    // Kept, so that a stop within the delay cancels it instead of reopening the microphone.
    if (m_transientRetryTimer)
        m_clock.cancel(*m_transientRetryTimer);
    m_transientRetryTimer = m_clock.schedule(transientRetryDelayMs, m_context, [this] {
        m_transientRetryTimer.reset();
        m_host.retryStart();
    });
}

void EngineStartAttempts::committed()
{
    m_transientRetries = 0;
    m_consecutiveHardAbortRecoveries = 0;
}

void EngineStartAttempts::cancelWatchdog()
{
    if (m_watchdogTimer)
        m_clock.cancel(*std::exchange(m_watchdogTimer, std::nullopt));
}

void EngineStartAttempts::scheduleWatchdog(const QUuid &startID, const QDateTime &beganAt, int checkpoint)
{
    if (m_inflightID != startID)
        return;
    const int previous = checkpoint == 0 ? 0 : watchdogCheckpointsSeconds[size_t(checkpoint - 1)];
    const qint64 waitMs = qint64(watchdogCheckpointsSeconds[size_t(checkpoint)] - previous) * 1000;
    m_watchdogTimer = m_clock.schedule(waitMs, m_context, [this, startID, beganAt, checkpoint] {
        if (m_inflightID != startID || m_host.isListening())
            return;
        m_watchdogTimer.reset();
        const int seconds = watchdogCheckpointsSeconds[size_t(checkpoint)];
        log(u"Ambient listener startup still warming after %1s"_s.arg(seconds), EventKind::perfStep, startID, 0,
            m_stage, beganAt, {{u"checkpoint_seconds"_s, seconds}});
        if (checkpoint + 1 < int(watchdogCheckpointsSeconds.size()))
            scheduleWatchdog(startID, beganAt, checkpoint + 1);
    });
}

void EngineStartAttempts::scheduleHardAbort(const QUuid &startID)
{
    // Never cancelled: a finished, stopped or superseded attempt is no longer the one in flight.
    const double seconds = AmbientListenerSettings::startHardAbortSeconds(m_settings);
    m_clock.schedule(qint64(seconds * 1000), m_context, [this, startID] {
        if (m_inflightID != startID || m_host.isListening())
            return;
        m_host.recoverFromWedgedStart(startID);
    });
}
