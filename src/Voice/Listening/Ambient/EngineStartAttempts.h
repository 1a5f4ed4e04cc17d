// The ambient listener's own-engine start attempts as it keeps track of them: the one in flight with
// its id, stage and age, the start log line, the watchdog checkpoints, the hard-abort deadline, and
// the budgets of transient retries and hard-abort recoveries.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "Voice/Shared/AmbientListenerService.h"

#include <QDateTime>
#include <QPointer>
#include <QUuid>
#include <QVariantMap>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

class EventLog;
class SettingsStore;

class EngineStartAttempts final
{
public:
    static constexpr qint64 transientRetryDelayMs = 200;
    static constexpr int maxTransientRetries = 3;
    static constexpr qint64 startNoopLogSpacingMs = 10000;

    // One engine start in flight; cancelling it wakes a body that sleeps.
    struct Attempt {
        QUuid id;
        bool cancelled = false;
        std::function<void()> wakeSleep;
        void cancel();
    };

    // The startup delay: ends early, as cancelled, when the attempt is cancelled or `context` goes.
    class Sleep
    {
    public:
        Sleep(Clock &clock, qint64 delayMs, QObject &context, Attempt &attempt);
        [[nodiscard]] bool await_ready() const noexcept { return m_delayMs <= 0 || m_attempt.cancelled; }
        void await_suspend(std::coroutine_handle<> handle);
        // True when the whole delay passed.
        [[nodiscard]] bool await_resume() const noexcept { return !m_attempt.cancelled; }

    private:
        Clock &m_clock;
        qint64 m_delayMs;
        QObject *m_context;
        Attempt &m_attempt;
        QMetaObject::Connection m_destroyed;
        Clock::TimerId m_timer = 0;
    };

    // What the attempts ask of the listener that owns them.
    struct Host {
        std::function<bool()> isListening;
        std::function<QString()> stateLabel;
        // The attempt outlived the hard-abort deadline.
        std::function<void(const QUuid &startID)> recoverFromWedgedStart;
        // A start after a transient failure.
        std::function<void()> retryStart;
    };

    // `context` ends the attempts' timers when it goes.
    EngineStartAttempts(Host host, SettingsStore &settings, Clock &clock, EventLog &log, QObject *context);
    ~EngineStartAttempts();

    EngineStartAttempts(const EngineStartAttempts &) = delete;
    EngineStartAttempts &operator=(const EngineStartAttempts &) = delete;

    [[nodiscard]] bool inFlight() const { return m_inflight != nullptr; }
    [[nodiscard]] const QString &stage() const { return m_stage; }
    void setStage(const QString &stage) { m_stage = stage; }
    [[nodiscard]] AmbientListenerService::StartDebugSnapshot snapshot() const;
    [[nodiscard]] static QString shortID(const QUuid &id);
    [[nodiscard]] qint64 msSince(const std::optional<QDateTime> &at) const;

    // The start log line; an invalid value in `payload` removes its key.
    void log(const QString &message, EventKind kind, const QUuid &startID, int attempt, const QString &stage,
             const std::optional<QDateTime> &beganAt, const QVariantMap &payload = {});

    // A start refused because one is in flight; logged at most every 10 s.
    void noteSkipped(const QDateTime &now);
    // A forced start takes over from the one in flight.
    void supersede();
    // A new attempt, now the one in flight.
    [[nodiscard]] std::shared_ptr<Attempt> begin(const QDateTime &now);
    // The watchdog checkpoints and the hard-abort deadline of the attempt `startID`.
    void supervise(const QUuid &startID, const QDateTime &beganAt);
    [[nodiscard]] bool isCurrent(const Attempt &attempt) const;
    // The attempt `startID` ended; a newer attempt, a stop or a recovery owns the fields otherwise.
    void finish(const QUuid &startID);
    // The attempt in flight is cancelled for a restart; its id stays until the next begins.
    void abandon(const QString &stage);
    // The listener stopped: the attempt in flight, the retry and both budgets end.
    void stop();
    // The listener goes: the attempt in flight is only marked, since a body asleep in its delay is
    // woken by the listener's destruction and ends there.
    void markInFlightCancelled();
    // The attempt `startID` is given up past its deadline: its number among the consecutive
    // recoveries.
    int recoverFromWedged(const QUuid &startID);

    // The transient retries after a flap: whether one more may be taken, counted when it is.
    bool takeTransientRetry();
    [[nodiscard]] int transientRetries() const { return m_transientRetries; }
    void resetTransientRetries() { m_transientRetries = 0; }
    void scheduleTransientRetry();
    // An attempt committed: both budgets start over.
    void committed();

private:
    void cancelWatchdog();
    void scheduleWatchdog(const QUuid &startID, const QDateTime &beganAt, int checkpoint);
    void scheduleHardAbort(const QUuid &startID);

    Host m_host;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    QPointer<QObject> m_context;

    std::shared_ptr<Attempt> m_inflight;
    std::optional<QUuid> m_inflightID;
    std::optional<QDateTime> m_inflightBeganAt;
    QString m_stage = QStringLiteral("idle");
    std::optional<Clock::TimerId> m_watchdogTimer;
    QDateTime m_lastNoopLogAt;
    int m_transientRetries = 0;
    int m_consecutiveHardAbortRecoveries = 0;
    std::optional<Clock::TimerId> m_transientRetryTimer;
};
